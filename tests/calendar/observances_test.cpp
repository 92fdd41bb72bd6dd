#include "calendar/observances.h"

#include "tests/calendar/iso_date.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

struct ObservanceCase {
    int year, month, day;
    const char* name;
};

const ObservanceCase observance_cases[] = {
    {2024, 1, 1, "元旦节"},
    {1901, 1, 1, "元旦节"},
    {2050, 1, 1, "元旦节"},
    {2024, 12, 24, "平安夜"},
    {2024, 12, 25, "圣诞节"},
    {2024, 3, 22, "水日"},
    {2024, 5, 12, "母亲节"},   // second Sunday wins over 护士节
    {2024, 5, 8, "红十字"},    // a Wednesday
    {2022, 5, 8, "母亲节"},    // second Sunday wins over 红十字
    {2022, 5, 12, "护士节"},
    {2024, 5, 5, ""},          // first Sunday
    {2024, 6, 16, "父亲节"},
    {2024, 6, 23, "体育日"},   // fourth Sunday
    {2024, 11, 28, "感恩节"},
    {2024, 11, 21, ""},        // third Thursday
    {2024, 1, 2, ""},
    {2024, 10, 31, "万圣节"},
    {2024, 2, 29, ""},
    {2024, 13, 1, ""},         // no such month
    {2024, 0, 1, ""},
};

TEST(GregorianObservance, KnownDays)
{
    for (const ObservanceCase& c : observance_cases)
        EXPECT_EQ(gregorian_observance(c.year, c.month, c.day), c.name) << c.year << '-' << c.month << '-' << c.day;
}

TEST(GregorianObservance, WeekdayRulesFallOnceInTheirWeek)
{
    // Each rule names exactly one day in every year, and that day has the rule's weekday.
    struct Rule {
        unsigned month;
        weekday day_of_week;
        const char* name;
        unsigned first, last;
    };
    for (const Rule& rule : {Rule{5, Sunday, "母亲节", 8, 14}, Rule{6, Sunday, "父亲节", 15, 21},
                             Rule{11, Thursday, "感恩节", 22, 28}}) {
        for (int y = 1990; y <= 2030; ++y) {
            int found = 0;
            for (unsigned d = 1; d <= 31; ++d) {
                if (gregorian_observance(y, static_cast<int>(rule.month), static_cast<int>(d)) != rule.name) continue;
                ++found;
                EXPECT_EQ(weekday{sys_days{year{y} / month{rule.month} / day{d}}}, rule.day_of_week);
                EXPECT_GE(d, rule.first);
                EXPECT_LE(d, rule.last);
            }
            EXPECT_EQ(found, 1) << rule.name << ' ' << y;
        }
    }
}

struct ConstellationCase {
    year_month_day date;
    const char* sign;
};

const ConstellationCase constellation_cases[] = {
    {2024y / 1 / 19, "摩羯座"}, {2024y / 1 / 20, "水瓶座"}, {2024y / 2 / 18, "水瓶座"}, {2024y / 2 / 19, "双鱼座"},
    {2024y / 3 / 20, "双鱼座"}, {2024y / 3 / 21, "白羊座"}, {2024y / 4 / 19, "白羊座"}, {2024y / 4 / 20, "金牛座"},
    {2024y / 5 / 20, "金牛座"}, {2024y / 5 / 21, "双子座"}, {2024y / 6 / 21, "双子座"}, {2024y / 6 / 22, "巨蟹座"},
    {2024y / 7 / 22, "巨蟹座"}, {2024y / 7 / 23, "狮子座"}, {2024y / 8 / 22, "狮子座"}, {2024y / 8 / 23, "处女座"},
    {2024y / 9 / 22, "处女座"}, {2024y / 9 / 23, "天秤座"}, {2024y / 10 / 23, "天秤座"}, {2024y / 10 / 24, "天蝎座"},
    {2024y / 11 / 21, "天蝎座"}, {2024y / 11 / 22, "射手座"}, {2024y / 12 / 21, "射手座"}, {2024y / 12 / 22, "摩羯座"},
    {2024y / 12 / 31, "摩羯座"}, {2024y / 1 / 1, "摩羯座"}, {1850y / 8 / 23, "处女座"},
};

TEST(Constellation, SplitDays)
{
    for (const ConstellationCase& c : constellation_cases) {
        EXPECT_EQ(constellation_of_date(c.date), c.sign) << iso(c.date);
        // The same day asked through another day of its month.
        EXPECT_EQ(constellation_of_day(static_cast<int>(unsigned{c.date.day()}), c.date.year() / c.date.month() / 1),
                  c.sign)
            << iso(c.date);
    }
}

}  // namespace
