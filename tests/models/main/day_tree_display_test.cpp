// How the managers' tree shows its nodes: the text and the picture of a
// year, a month and a day.

#include "models/main/day_tree_display.h"

#include <gtest/gtest.h>

namespace {

TEST(DayTreeDisplay, TextAndPictureOfEachLevel)
{
    using Level = DayTreeNode::Level;
    struct Case {
        Level level;
        int value;
        const char* text;
        int picture;
    };
    const Case cases[] = {
        {Level::year, 20240000, "2024年", 0},
        {Level::year, 9990000, "0999年", 0},
        {Level::month, 20240300, "03月", 3},
        {Level::month, 19991200, "12月", 12},
        {Level::day, 20240315, "15日", day_tree_day_picture},
        {Level::day, 19010101, "01日", day_tree_day_picture},
    };
    for (const Case& c : cases) {
        const DayTreeNode node {c.level, c.value, {}};
        SCOPED_TRACE(c.value);
        EXPECT_EQ(day_tree_text(node), c.text);
        EXPECT_EQ(day_tree_picture(node), c.picture);
        EXPECT_LT(day_tree_picture(node), day_tree_picture_count);
    }
}

// The nodes day_tree makes are shown as the managers show them.
TEST(DayTreeDisplay, TreeOfKeysShowsEveryLevel)
{
    const std::vector<DayTreeNode> tree = day_tree({"20240315", "20241101"});
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(day_tree_text(tree[0]), "2024年");
    ASSERT_EQ(tree[0].children.size(), 2u);
    EXPECT_EQ(day_tree_text(tree[0].children[1]), "11月");
    EXPECT_EQ(day_tree_picture(tree[0].children[1]), 11);
    EXPECT_EQ(day_tree_text(tree[0].children[0].children.at(0)), "15日");
}

} // namespace
