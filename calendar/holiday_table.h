#pragma once
// The built-in holiday arrangements, one row a year. holiday_table.cpp is
// written by tools/holiday_table from the files in calendar/holiday_data/.

#include <span>

struct BuiltInHolidayDay {
    int date;          // yyyymmdd
    bool off_day;
    const char* name;  // UTF-8
};

struct BuiltInHolidayYear {
    int year;
    std::span<const char* const> papers;
    std::span<const BuiltInHolidayDay> days;
};

// Every built-in year, in ascending order.
std::span<const BuiltInHolidayYear> built_in_holiday_table();
