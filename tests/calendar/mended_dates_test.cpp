// Days on which the calendar tables were corrected to the official calendar.

#include "calendar/calendar.h"

#include "tests/calendar/iso_date.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

struct LunarDay {
    year_month_day date;
    LunarCode code;
    const char* festival;
};

const LunarDay mended_lunar_days[] = {
    {1989y / 7 / 3, 601, ""},
    {1989y / 8 / 1, 630, ""},       // the 6th month has 30 days
    {1989y / 8 / 2, 701, ""},
    {1989y / 8 / 8, 707, "七夕节"},
    {1989y / 8 / 30, 729, ""},      // the 7th month has 29 days
    {1989y / 8 / 31, 801, ""},
    {2013y / 6 / 7, 429, ""},       // the 4th month has 29 days
    {2013y / 6 / 8, 501, ""},
    {2013y / 6 / 12, 505, "端午节"},
    {2013y / 7 / 7, 530, ""},       // the 5th month has 30 days
    {2013y / 7 / 8, 601, ""},
};

TEST(MendedDates, LunarMonths)
{
    for (const LunarDay& c : mended_lunar_days) {
        EXPECT_EQ(lunar_code(c.date), c.code) << iso(c.date);
        EXPECT_EQ(lunar_festival(c.date), c.festival) << iso(c.date);
    }
}

struct TermMend {
    int year, month, former_day, day;
    const char* name;
};

// The days of the Hong Kong Observatory's tables (tests/calendar/observatory/). Its
// 小雪 of 1912 (11-23) and 秋分 of 1913 (09-24) are the day table's own days.
const TermMend mended_terms[] = {
    {1904, 10, 8, 9, "寒露"},   {1929, 10, 8, 9, "寒露"},
    {1929, 11, 22, 23, "小雪"}, {1949, 8, 24, 23, "处暑"},  {1954, 10, 23, 24, "霜降"}, {1962, 1, 21, 20, "大寒"},
    {1973, 2, 20, 19, "雨水"}, {1976, 8, 24, 23, "处暑"},  {1977, 5, 6, 5, "立夏"},    {1981, 11, 8, 7, "立冬"},
    {1991, 5, 7, 6, "立夏"},   {1995, 8, 21, 23, "处暑"},  {2033, 7, 23, 22, "大暑"},  {2034, 8, 8, 7, "立秋"},
    {2049, 4, 5, 4, "清明"},   {2049, 4, 20, 19, "谷雨"},  {2050, 9, 8, 7, "白露"},
};

TEST(MendedDates, SolarTerms)
{
    for (const TermMend& c : mended_terms) {
        SCOPED_TRACE(testing::Message() << c.name << ' ' << c.year << '-' << c.month << '-' << c.day);
        const year_month_day date = year{c.year} / c.month / c.day;
        EXPECT_EQ(solar_term_name(date), c.name);
        EXPECT_EQ(solar_term_code(c.year, c.month, c.former_day), 0);
    }
}

}  // namespace
