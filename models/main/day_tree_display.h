#pragma once
// How the managers' tree shows a node of the days' tree: its text and its picture.

#include "store/day_tree.h"

#include <string>

// The pictures of the tree's nodes: 0 for a year, the month number for a
// month, day_tree_day_picture for a day.
inline constexpr int day_tree_day_picture = 13;
inline constexpr int day_tree_picture_count = 14;

// The text the tree shows for a node: "2024年", "03月" or "15日".
std::string day_tree_text(const DayTreeNode& node);
// The picture of a node: 0 for a year, the month number for a month,
// day_tree_day_picture for a day.
int day_tree_picture(const DayTreeNode& node);
