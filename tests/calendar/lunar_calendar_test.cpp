#include "calendar/lunar_calendar.h"

#include "tests/calendar/iso_date.h"

#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono;

namespace {

struct CodeCase {
    year_month_day date;
    LunarCode code;
};

const CodeCase code_cases[] = {
    {1901y / 1 / 1, 1111},      // first day of the table
    {1901y / 2 / 18, 1230},     // last day of a 30-day 12th month
    {1901y / 2 / 19, 101},      // then New Year
    {2000y / 1 / 1, 1125},
    {2000y / 2 / 5, 101},
    {2020y / 5 / 22, 430},      // entry into a leap 4th month
    {2020y / 5 / 23, -401},
    {2020y / 6 / 20, -429},     // a 29-day leap month ends
    {2020y / 6 / 21, 501},
    {2023y / 3 / 22, -201},     // leap 2nd month
    {2023y / 4 / 20, 301},      // and the month after it
    {2024y / 2 / 9, 1230},
    {2024y / 2 / 10, 101},
    {2024y / 9 / 17, 815},
    {2033y / 12 / 22, -1101},   // leap 11th month begins
    {2033y / 12 / 31, -1110},
    {2034y / 1 / 1, -1111},     // leap month known only through the year before
    {2034y / 1 / 19, -1129},    // the carried-over leap month ends
    {2034y / 1 / 20, 1201},     // the ordinary 12th month, not a second leap month
    {2050y / 1 / 22, 1229},
    {2050y / 1 / 23, 101},      // last New Year in the table
    {2050y / 12 / 31, 1118},    // last day of the 150-year table
    {2051y / 1 / 1, 1119},      // first day of its extension
    {2100y / 12 / 31, 1201},    // last day of the table
    {1900y / 12 / 31, 0},       // outside the table
    {2101y / 1 / 1, 0},
    {2024y / 2 / 30, 0},        // not a date
};

TEST(LunarCode, KnownDates)
{
    for (const CodeCase& c : code_cases)
        EXPECT_EQ(lunar_code(c.date), c.code) << iso(c.date);
}

// Every covered day is found again from its lunar year and lunar date, which
// also shows that a lunar date falls on one day of its lunar year only.
TEST(GregorianDay, FindsEveryCoveredDayFromItsLunarDate)
{
    for (sys_days d = sys_days{1901y / 1 / 1}; d <= sys_days{2100y / 12 / 31}; d += days{1}) {
        const year_month_day date{d};
        ASSERT_EQ(gregorian_day(lunar_year(date), lunar_code(date)), date) << iso(date);
    }
}

TEST(GregorianDay, DatesAYearLacks)
{
    struct Case {
        int year;
        LunarCode code;
        std::optional<year_month_day> day;
    };
    const Case cases[] = {
        {2020, -401, 2020y / 5 / 23},   // the leap 4th month of 2020
        {2021, -401, std::nullopt},     // 2021 has no leap month
        {2023, -230, std::nullopt},     // a 29-day leap month has no 30th
        {2023, -229, 2023y / 4 / 19},
        {2024, 1230, std::nullopt},     // its 12th month has 29 days
        {2024, 1229, 2025y / 1 / 28},
        {1900, 1111, 1901y / 1 / 1},    // lunar 1900 reaches into the table
        {1900, 1001, std::nullopt},     // but its 10th month lies before it
        {2100, 1201, 2100y / 12 / 31},
        {2100, 1202, std::nullopt},     // the first of January 2101 lies outside the table
        {2101, 101, std::nullopt},
        {2024, 1301, std::nullopt},
        {2024, 100, std::nullopt},
        {2024, 131, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gregorian_day(c.year, c.code), c.day) << c.year << " " << c.code;
}

TEST(LunarYear, EarlyDaysOfTheEleventhAndTwelfthMonthsBelongToTheYearBefore)
{
    EXPECT_EQ(lunar_year(2024y / 2 / 9), 2023);    // 除夕
    EXPECT_EQ(lunar_year(2024y / 2 / 10), 2024);   // 春节
    EXPECT_EQ(lunar_year(2024y / 12 / 31), 2024);  // 腊月 in December
    EXPECT_EQ(lunar_year(2034y / 1 / 1), 2033);    // the leap 11th month
    EXPECT_EQ(lunar_year(1900y / 12 / 31), 1900);  // outside the table: the Gregorian year
    EXPECT_EQ(lunar_year(2101y / 1 / 1), 2101);
}

TEST(DayOfYear, CountsFromFirstJanuary)
{
    EXPECT_EQ(day_of_year(2023y / 1 / 1), 1);
    EXPECT_EQ(day_of_year(2023y / 3 / 1), 60);
    EXPECT_EQ(day_of_year(2024y / 3 / 1), 61);
    EXPECT_EQ(day_of_year(2023y / 12 / 31), 365);
    EXPECT_EQ(day_of_year(2024y / 12 / 31), 366);
    EXPECT_EQ(day_of_year(1900y / 12 / 31), 365);  // 1900 is no leap year
    EXPECT_EQ(day_of_year(2000y / 12 / 31), 366);
}

}  // namespace
