#include "models/main/day_tree_display.h"

#include <string_view>

namespace {

// The last `digits` decimal digits of `number`, zero-padded, then `unit`.
std::string node_text(int number, int digits, std::string_view unit)
{
    std::string text(std::size_t(digits), '0');
    for (int i = digits - 1; i >= 0 && number > 0; --i, number /= 10)
        text[std::size_t(i)] = char('0' + number % 10);
    text += unit;
    return text;
}

} // namespace

std::string day_tree_text(const DayTreeNode& node)
{
    switch (node.level) {
    case DayTreeNode::Level::year: return node_text(node.value / 10000, 4, "年");
    case DayTreeNode::Level::month: return node_text(node.value / 100 % 100, 2, "月");
    case DayTreeNode::Level::day: break;
    }
    return node_text(node.value % 100, 2, "日");
}

int day_tree_picture(const DayTreeNode& node)
{
    switch (node.level) {
    case DayTreeNode::Level::year: return 0;
    case DayTreeNode::Level::month: return node.value / 100 % 100;
    case DayTreeNode::Level::day: break;
    }
    return day_tree_day_picture;
}
