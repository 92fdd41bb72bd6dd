// The anniversary editor's working list: blank-row rules, add, change,
// remove and what a confirmation stores.

#include "models/anniversaries/anniversary_list.h"

#include <gtest/gtest.h>

namespace {

AnniversaryRow fields(const char* date, const char* days, const char* desc, const char* state = "开启")
{
    return {date, days, state, desc};
}

std::vector<std::string> descriptions(const AnniversaryList& list)
{
    std::vector<std::string> texts;
    for (int row = 1; row < list.row_count(); ++row)
        texts.push_back(list.row(row).Desc);
    return texts;
}

// A list of three rows "一", "二", "三" as the table would load them.
AnniversaryList three_rows()
{
    AnniversaryList list;
    list.load({fields("2024-01-01", "01", "一"), fields("2024-02-02", "02", "二"), fields("2024-03-03", "03", "三")});
    return list;
}

TEST(AnniversaryList, EmptyListIsOneBlankRowWithChangeAndRemoveDisabled)
{
    for (const AnniversaryList& list : {AnniversaryList(), [] { AnniversaryList l; l.load({}); return l; }()}) {
        EXPECT_EQ(list.row_count(), 2);
        EXPECT_TRUE(list.is_empty());
        EXPECT_EQ(list.row(1), AnniversaryRow {});
        EXPECT_FALSE(list.can_change());
        EXPECT_EQ(list.current_fields(), std::nullopt);
        EXPECT_TRUE(list.rows_to_save().empty());
    }
}

TEST(AnniversaryList, LoadKeepsTableOrderAndEnablesChange)
{
    const AnniversaryList list = three_rows();
    EXPECT_EQ(descriptions(list), (std::vector<std::string> {"一", "二", "三"}));
    EXPECT_TRUE(list.can_change());
    EXPECT_EQ(list.current_row(), 1);
    EXPECT_EQ(list.current_fields(), fields("2024-01-01", "01", "一"));
}

TEST(AnniversaryList, LoadFillsTheFirstRowAgainWhileItsDateIsBlank)
{
    AnniversaryList list;
    list.load({fields("", "01", "no date"), fields("2024-02-02", "02", "二"), fields("2024-03-03", "03", "三")});
    EXPECT_EQ(descriptions(list), (std::vector<std::string> {"二", "三"}));
}

TEST(AnniversaryList, AddFillsTheBlankRowThenAppendsWithoutMovingTheCurrentRow)
{
    AnniversaryList list;
    ASSERT_TRUE(list.add(fields("2024-06-10", "3", "  结婚纪念日\n")));
    EXPECT_EQ(list.row_count(), 2);
    EXPECT_EQ(list.row(1), fields("2024-06-10", "3", "结婚纪念日"));
    EXPECT_TRUE(list.can_change());
    ASSERT_TRUE(list.add(fields("2024-07-01", "12", "二", "关闭")));
    EXPECT_EQ(list.row_count(), 3);
    EXPECT_EQ(list.current_row(), 1);
}

TEST(AnniversaryList, BlankDescriptionIsRefusedAndChangesNothing)
{
    AnniversaryList list = three_rows();
    list.select(2);
    EXPECT_FALSE(list.add(fields("2024-06-10", "3", " \t\r\n")));
    EXPECT_FALSE(list.change_current(fields("2024-06-10", "3", "")));
    EXPECT_EQ(descriptions(list), (std::vector<std::string> {"一", "二", "三"}));
    EXPECT_EQ(list.row(2), fields("2024-02-02", "02", "二"));
}

TEST(AnniversaryList, ChangeOverwritesTheCurrentRowOnly)
{
    AnniversaryList list = three_rows();
    ASSERT_TRUE(list.select(2));
    ASSERT_TRUE(list.change_current(fields("2025-05-05", "9", " 改 ", "关闭")));
    EXPECT_EQ(list.row(2), fields("2025-05-05", "9", "改", "关闭"));
    EXPECT_EQ(descriptions(list), (std::vector<std::string> {"一", "改", "三"}));
}

TEST(AnniversaryList, SelectRefusesTheHeaderAndRowsPastTheEnd)
{
    AnniversaryList list = three_rows();
    EXPECT_FALSE(list.select(0));
    EXPECT_FALSE(list.select(4));
    EXPECT_TRUE(list.select(3));
    EXPECT_EQ(list.current_fields()->Desc, "三");
}

TEST(AnniversaryList, RemoveMovesTheRowsBelowUp)
{
    AnniversaryList list = three_rows();
    list.select(2);
    ASSERT_TRUE(list.remove_current());
    EXPECT_EQ(descriptions(list), (std::vector<std::string> {"一", "三"}));
    EXPECT_EQ(list.current_row(), 2);
    ASSERT_TRUE(list.remove_current());
    EXPECT_EQ(descriptions(list), (std::vector<std::string> {"一"}));
    EXPECT_EQ(list.current_row(), 1);
    EXPECT_TRUE(list.can_change());
}

TEST(AnniversaryList, RemovingTheOnlyRowLeavesOneBlankRowAndStoresNothing)
{
    AnniversaryList list;
    list.load({fields("2024-01-01", "01", "一")});
    ASSERT_TRUE(list.remove_current());
    EXPECT_EQ(list.row_count(), 2);
    EXPECT_TRUE(list.is_empty());
    EXPECT_FALSE(list.can_change());
    EXPECT_FALSE(list.remove_current());
    EXPECT_FALSE(list.change_current(fields("2024-01-01", "01", "x")));
    EXPECT_TRUE(list.rows_to_save().empty());
}

TEST(AnniversaryList, SavedDayCountsHaveTwoDigits)
{
    AnniversaryList list;
    for (const char* days : {"3", "12", "03", "99"})
        list.add(fields("2024-01-01", days, days));
    std::vector<std::string> stored;
    for (const AnniversaryRow& row : list.rows_to_save())
        stored.push_back(row.txDays);
    EXPECT_EQ(stored, (std::vector<std::string> {"03", "12", "03", "99"}));
    EXPECT_EQ(list.row(1).txDays, "3");  // the list shows what was entered
}

}  // namespace

namespace {

// A kind only a hand-edited table holds is stored again as it was read, until
// the user changes its row, which then takes the kind the fields chose.
TEST(AnniversaryList, KindKeptUntilTheRowIsChanged)
{
    AnniversaryRow odd = fields("2024-01-01", "01", "一");
    odd.sourcebz = "7";
    AnniversaryRow lunar = fields("2024-02-02", "02", "二");
    lunar.sourcebz = "2";
    AnniversaryList list;
    list.load({odd, lunar});
    EXPECT_EQ(list.rows_to_save(), (std::vector<AnniversaryRow> {odd, lunar}));

    AnniversaryRow changed = fields("2024-01-01", "01", "一");
    changed.sourcebz = "1";
    ASSERT_TRUE(list.change_current(changed));
    EXPECT_EQ(list.rows_to_save(), (std::vector<AnniversaryRow> {changed, lunar}));
}

}  // namespace
