#include "calendar/lunar_names.h"

#include "tests/calendar/iso_date.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

struct NameCase {
    year_month_day date;
    const char* month_name;
    const char* day_name;
    const char* festival;
};

const NameCase name_cases[] = {
    {1901y / 1 / 1, "冬月", "十一", ""},
    {1901y / 2 / 18, "腊月", "三十", "除夕"},    // first in the table
    {2020y / 5 / 23, "闰四", "初一", ""},
    {2020y / 5 / 27, "闰四", "初五", ""},        // leap 4th month, no 端午节
    {2020y / 6 / 25, "五月", "初五", "端午节"},
    {2024y / 1 / 18, "腊月", "初八", "腊八节"},
    {2024y / 2 / 9, "腊月", "三十", "除夕"},
    {2024y / 2 / 10, "正月", "初一", "春节"},
    {2024y / 2 / 24, "正月", "十五", "元宵节"},
    {2024y / 8 / 10, "七月", "初七", "七夕节"},
    {2024y / 9 / 17, "八月", "十五", "中秋节"},
    {2024y / 10 / 11, "九月", "初九", "重阳节"},
    {2025y / 1 / 28, "腊月", "廿九", "除夕"},    // 29-day 12th month
    {2034y / 1 / 1, "闰冬", "十一", ""},
    {2050y / 1 / 22, "腊月", "廿九", "除夕"},    // last in the table
    {2024y / 3 / 10, "二月", "初一", ""},        // first day of another month
    {2024y / 3 / 24, "二月", "十五", ""},        // 15th of a month without festival
    {2024y / 12 / 1, "冬月", "初一", ""},
    {1900y / 12 / 31, "", "", ""},               // outside the table
    {2101y / 1 / 1, "", "", ""},
    {2050y / 12 / 31, "冬月", "十八", ""},
    {2051y / 1 / 1, "冬月", "十九", ""},
    {2100y / 12 / 31, "腊月", "初一", ""},       // the next day lies outside the table
};

TEST(LunarNames, KnownDates)
{
    for (const NameCase& c : name_cases) {
        SCOPED_TRACE(testing::Message() << iso(c.date));
        EXPECT_EQ(lunar_month_name(c.date), c.month_name);
        EXPECT_EQ(lunar_day_name(c.date), c.day_name);
        EXPECT_EQ(lunar_festival(c.date), c.festival);
    }
}

TEST(LunarNames, DateNameJoinsMonthAndDay)
{
    EXPECT_EQ(lunar_date_name(2024y / 12 / 25), "冬月廿五");
    EXPECT_EQ(lunar_date_name(2020y / 5 / 27), "闰四月初五");  // the leap month's name gains its "月"
    EXPECT_EQ(lunar_date_name(2034y / 1 / 1), "闰冬月十一");
    EXPECT_EQ(lunar_date_name(2025y / 1 / 28), "腊月廿九");
    EXPECT_EQ(lunar_date_name(1900y / 12 / 31), "");
    EXPECT_EQ(lunar_date_name(2101y / 1 / 1), "");
}

}  // namespace
