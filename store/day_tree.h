#pragma once
// The managers' tree of the days that have stored rows: the years, their
// months and their days, each level in ascending order, read from the data
// file. Toolkit-free; the tree view only shows it.

#include <string>
#include <vector>

class TSQLiteDatabase;

// One node: a year (value 20240000), a month (20240300) or a day (20240315,
// the day key as a number). Its text and picture follow from these, worked
// out by the models: a tree holds tens of thousands of days, and the view
// asks only for those it shows.
struct DayTreeNode {
    enum class Level { year, month, day };

    Level level = Level::year;
    int value = 0;
    std::vector<DayTreeNode> children;
};

// The day key of a day node: its value as eight digits.
std::string day_key_of(const DayTreeNode& day);

// The tree of the days `keys` name, each day once however often its key
// appears. A key that is not the day key of a calendar day is left out.
std::vector<DayTreeNode> day_tree(const std::vector<std::string>& keys);

// The tree of the days that the first column of `days_query`'s rows names
// (the task manager's or the note manager's query, which name each day once;
// a day named twice is listed once all the same).
std::vector<DayTreeNode> read_day_tree(TSQLiteDatabase& db, const char* days_query);
