// Known dates of the years 2051-2100, the extension of the tables: the names and
// festivals the engine derives from them on the days of the Hong Kong
// Observatory's Gregorian-lunar conversion tables (T2051c.txt ... T2100c.txt;
// tests/calendar/observatory/, where observatory_test.cpp checks every day).

#include "calendar/calendar.h"

#include "tests/calendar/iso_date.h"

#include <gtest/gtest.h>

#include <map>

using namespace std::chrono;

namespace {

struct LunarDay {
    year_month_day date;
    LunarCode code;
    const char* month_name;
    const char* festival;
};

const LunarDay lunar_days[] = {
    {2051y / 1 / 1, 1119, "冬月", ""},        // first day of the extension
    {2051y / 2 / 10, 1229, "腊月", "除夕"},   // 29-day 12th month
    {2051y / 2 / 11, 101, "正月", "春节"},
    {2052y / 1 / 31, 1230, "腊月", "除夕"},   // 30-day 12th month
    {2052y / 2 / 1, 101, "正月", "春节"},
    {2052y / 9 / 23, -801, "闰八", ""},       // leap 8th month
    {2052y / 10 / 1, -809, "闰八", ""},       // no 重阳节 in it
    {2057y / 2 / 4, 101, "正月", "春节"},
    {2057y / 9 / 27, 829, "八月", ""},        // a 29-day 8th month
    {2057y / 9 / 28, 901, "九月", ""},        // new moon 23:59:58 computed: the Observatory's day
    {2057y / 10 / 6, 909, "九月", "重阳节"},
    {2061y / 1 / 20, 1229, "腊月", "除夕"},
    {2061y / 1 / 21, 101, "正月", "春节"},    // the earliest New Year of the range
    {2061y / 4 / 20, -301, "闰三", ""},       // leap 3rd month
    {2072y / 2 / 18, 1230, "腊月", "除夕"},
    {2072y / 2 / 19, 101, "正月", "春节"},    // the latest New Year of the range
    {2097y / 8 / 6, 629, "六月", ""},
    {2097y / 8 / 7, 701, "七月", ""},         // new moon 23:59:34 computed: the Observatory's day
    {2099y / 3 / 22, -201, "闰二", ""},       // leap 2nd month, the last of the range
    {2100y / 2 / 9, 101, "正月", "春节"},     // the last New Year of the table
    {2100y / 12 / 31, 1201, "腊月", ""},      // the last day of the table
};

TEST(Years2051To2100, LunarDates)
{
    for (const LunarDay& c : lunar_days) {
        SCOPED_TRACE(iso(c.date));
        EXPECT_EQ(lunar_code(c.date), c.code);
        EXPECT_EQ(lunar_month_name(c.date), c.month_name);
        EXPECT_EQ(lunar_festival(c.date), c.festival);
    }
}

TEST(Years2051To2100, YearNamesFollowTheLunarNewYear)
{
    EXPECT_EQ(year_stem_branch(2051y / 2 / 10), "庚午");
    EXPECT_EQ(year_animal(2051y / 2 / 10), "午马");
    EXPECT_EQ(year_stem_branch(2051y / 2 / 11), "辛未");
    EXPECT_EQ(year_animal(2051y / 2 / 11), "未羊");
    EXPECT_EQ(year_stem_branch(2100y / 2 / 8), "己未");
    EXPECT_EQ(year_stem_branch(2100y / 2 / 9), "庚申");
    EXPECT_EQ(year_animal(2100y / 2 / 9), "申猴");
}

struct TermDay {
    unsigned month;
    unsigned day;
    const char* name;
};

const TermDay terms_2059[] = {
    {1, 5, "小寒"},  {1, 20, "大寒"},  {2, 4, "立春"},  {2, 19, "雨水"},  {3, 5, "惊蛰"},  {3, 20, "春分"},
    {4, 5, "清明"},  {4, 20, "谷雨"},  {5, 5, "立夏"},  {5, 21, "小满"},  {6, 5, "芒种"},  {6, 21, "夏至"},
    {7, 7, "小暑"},  {7, 23, "大暑"},  {8, 7, "立秋"},  {8, 23, "处暑"},  {9, 7, "白露"},  {9, 23, "秋分"},
    {10, 8, "寒露"}, {10, 23, "霜降"}, {11, 7, "立冬"}, {11, 22, "小雪"}, {12, 7, "大雪"}, {12, 22, "冬至"},
};

TEST(Years2051To2100, EveryDayOf2059)
{
    std::map<sys_days, const TermDay*> expected;
    for (const TermDay& t : terms_2059) expected[sys_days{2059y / month{t.month} / day{t.day}}] = &t;
    for (sys_days d{2059y / 1 / 1}; d <= sys_days{2059y / 12 / 31}; d += days{1}) {
        const year_month_day date{d};
        const auto it = expected.find(d);
        EXPECT_EQ(solar_term_name(date), it == expected.end() ? "" : it->second->name) << iso(date);
    }
}

}  // namespace
