// The calendar gives the Hong Kong Observatory's Gregorian-lunar conversion
// tables on every day of 1901-2100: the lunar month and day, the leap months
// and the day of every solar term (tests/calendar/observatory/SOURCE.md).

#include "calendar/calendar.h"

#include "tests/calendar/iso_date.h"
#include "tests/calendar/observatory/observatory_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace std::chrono;

namespace {

const sys_days first_day{1901y / 1 / 1};
const sys_days last_day{2100y / 12 / 31};

// Every disagreement in one failure, the first few spelled out, so that a wrong
// table shows its extent instead of 73,049 lines.
class Disagreements {
public:
    void add(const std::string& text)
    {
        if (texts_.size() < 20) texts_.push_back(text);
        ++count_;
    }
    void expect_none() const
    {
        std::string listed;
        for (const std::string& t : texts_) listed += "\n  " + t;
        EXPECT_EQ(count_, 0) << "first ones:" << listed;
    }

private:
    std::vector<std::string> texts_;
    int count_ = 0;
};

TEST(Observatory, TheTableCoversTheRange)
{
    const observatory::Table& t = observatory::table();
    ASSERT_FALSE(t.months.empty());
    EXPECT_LE(t.months.front().first_day, first_day);
    EXPECT_GT(t.months.back().first_day + days{29}, last_day);
    EXPECT_EQ(t.terms.size(), 24u * 200u);
}

TEST(Observatory, EveryLunarDayIsTheObservatorys)
{
    const std::vector<observatory::Month>& months = observatory::table().months;
    Disagreements wrong;
    std::size_t m = 0;
    for (sys_days d = first_day; d <= last_day; d += days{1}) {
        while (m + 1 < months.size() && months[m + 1].first_day <= d) ++m;
        const int day = static_cast<int>((d - months[m].first_day).count()) + 1;
        const LunarCode expected = (months[m].leap ? -1 : 1) * (months[m].number * 100 + day);
        const LunarCode code = lunar_code(year_month_day{d});
        if (code != expected)
            wrong.add(iso(year_month_day{d}) + ": " + std::to_string(code) + ", the Observatory " + std::to_string(expected));
    }
    wrong.expect_none();
}

TEST(Observatory, TheLeapMonthsAreTheObservatorys)
{
    std::vector<std::string> expected;
    for (const observatory::Month& m : observatory::table().months)
        if (m.leap) expected.push_back(iso(year_month_day{m.first_day}) + " 闰" + std::to_string(m.number));
    std::vector<std::string> found;
    for (sys_days d = first_day; d <= last_day; d += days{1}) {
        const LunarCode code = lunar_code(year_month_day{d});
        if (code < 0 && -code % 100 == 1) found.push_back(iso(year_month_day{d}) + " 闰" + std::to_string(-code / 100));
    }
    EXPECT_EQ(found, expected);
}

TEST(Observatory, EverySolarTermIsOnTheObservatorysDay)
{
    std::map<sys_days, int> expected;
    for (const observatory::Term& t : observatory::table().terms) expected[t.day] = t.number;
    Disagreements wrong;
    for (sys_days d = first_day; d <= last_day; d += days{1}) {
        const year_month_day date{d};
        const auto it = expected.find(d);
        const int number = it == expected.end() ? 0 : it->second;
        const int code = solar_term_code(static_cast<int>(date.year()), static_cast<int>(unsigned{date.month()}),
                                         static_cast<int>(unsigned{date.day()}));
        if (code != number)
            wrong.add(iso(date) + ": term " + std::to_string(code) + ", the Observatory " + std::to_string(number));
    }
    wrong.expect_none();
}

}  // namespace
