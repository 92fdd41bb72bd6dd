// The table generator proves itself against the Hong Kong Observatory's
// Gregorian-lunar conversion tables and the engine's tables: from 1929, when the
// calendar began to be computed for UTC+8, it must give every month and term of
// the Observatory's and every byte of the engine's; before, the calendar was
// computed for Beijing's local mean time, and the few entries that differ are
// listed with their reasons.

#include "tools/calendar_tables/astronomy.h"
#include "tools/calendar_tables/table_generator.h"

#include "calendar/lunar_table.h"
#include "calendar/solar_term_table.h"

#include "tests/calendar/iso_date.h"
#include "tests/calendar/observatory/observatory_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace std::chrono;

namespace {

std::string hex(std::uint32_t value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// The tables of every covered year, generated once for all tests (the slow part).
class CalendarTablesTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        standard_time = new GeneratedTables(generate_tables(first_table_year, last_table_year, china_standard_time));
        beijing_time = new GeneratedTables(generate_tables(first_table_year, 1928, beijing_local_time));
    }
    static void TearDownTestSuite()
    {
        delete standard_time;
        delete beijing_time;
    }

    static std::uint32_t lunar_entry(const GeneratedTables& tables, int year)
    {
        return tables.lunar_years.at(static_cast<std::size_t>(year - tables.first_year));
    }
    static std::uint8_t term_byte(const GeneratedTables& tables, int year, int month)
    {
        return tables.solar_terms.at(static_cast<std::size_t>(year - tables.first_year)).at(static_cast<std::size_t>(month - 1));
    }
    static std::uint32_t engine_lunar_entry(int year)
    {
        return LunarYearTable.at(static_cast<std::size_t>(year - first_table_year));
    }
    static std::uint8_t engine_term_byte(int year, int month)
    {
        return SolarTermTable.at(static_cast<std::size_t>(year - first_table_year)).at(static_cast<std::size_t>(month - 1));
    }

    static GeneratedTables* standard_time;
    static GeneratedTables* beijing_time;
};

GeneratedTables* CalendarTablesTest::standard_time = nullptr;
GeneratedTables* CalendarTablesTest::beijing_time = nullptr;

TEST_F(CalendarTablesTest, FromStandardTimeEveryByteIsTheEngines)
{
    for (int y = 1929; y <= last_table_year; ++y) {
        EXPECT_EQ(hex(lunar_entry(*standard_time, y), 8), hex(engine_lunar_entry(y), 8)) << "lunar year " << y;
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(hex(term_byte(*standard_time, y, m), 2), hex(engine_term_byte(y, m), 2)) << "terms " << y << '-' << m;
    }
}

TEST_F(CalendarTablesTest, FromStandardTimeEveryMonthAndTermIsTheObservatorys)
{
    const sys_days from{1929y / 1 / 1};
    const sys_days to{2100y / 12 / 31};
    const auto month_text = [](sys_days first_day, int number, bool leap) {
        return iso(year_month_day{first_day}) + (leap ? " leap " : " month ") + std::to_string(number);
    };
    std::vector<std::string> expected_months;
    for (const observatory::Month& m : observatory::table().months)
        if (m.first_day >= from && m.first_day <= to) expected_months.push_back(month_text(m.first_day, m.number, m.leap));
    std::vector<std::string> months;
    for (const LunarMonth& m : lunar_months(from, to, china_standard_time))
        months.push_back(month_text(m.first_day, m.number, m.leap));
    EXPECT_EQ(months, expected_months);

    std::vector<std::string> expected_terms;
    for (const observatory::Term& t : observatory::table().terms)
        if (t.day >= from) expected_terms.push_back(iso(year_month_day{t.day}) + ' ' + std::to_string(t.number));
    std::vector<std::string> terms;
    for (int y = 1929; y <= last_table_year; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const std::uint8_t b = term_byte(*standard_time, y, m);
            const year_month first = year{y} / month{static_cast<unsigned>(m)};
            terms.push_back(iso(first / day{15u - (b >> 4)}) + ' ' + std::to_string(2 * m - 1));
            terms.push_back(iso(first / day{15u + (b & 0x0Fu)}) + ' ' + std::to_string(2 * m));
        }
    }
    EXPECT_EQ(terms, expected_terms);
}

// A table entry of 1901-1928 that UTC+8 computes otherwise; month 0 = the lunar
// year's entry, else that month's byte of the term table.
struct LocalTimeDifference {
    int year;
    int month;
    std::uint32_t table;
    std::uint32_t utc8;
    bool beijing_time_gives_it;  // the generator on Beijing's clock gives the table's entry
    const char* reason;
};

// Most fall between 00:00 and 00:14:20 UTC+8, so on the day before in Beijing's
// local time (UTC+7:45:40), the clock the calendar of those years was computed
// for. Two terms the Observatory puts on the day after the computed one, which
// no clock of the time explains; the almanacs of those years still followed an
// older solar theory.
const LocalTimeDifference local_time_differences[] = {
    {1912, 11, 0x78, 0x77, false, "小雪 1912-11-22 23:48:14 UTC+8, 23:33:54 in Beijing: the Observatory 11-23"},
    {1913, 9, 0x79, 0x78, false, "秋分 1913-09-23 23:52:51 UTC+8, 23:38:31 in Beijing: the Observatory 09-24"},
    {1914, 0, 0x86EA9605, 0x86EAA605, true, "new moon 1914-11-18 00:01:49 UTC+8: 10th month from 11-17, 29 days"},
    {1916, 0, 0x1A35AA00, 0x1A55AA00, true, "new moon 1916-02-04 00:05:13 UTC+8: 1st month from 02-03"},
    {1917, 12, 0x87, 0x77, true, "大雪 1917-12-08 00:00:59 UTC+8: 12-07"},
    {1920, 0, 0x0BD25E00, 0x0BD26E00, true, "new moon 1920-11-11 00:04:48 UTC+8: 10th month from 11-10"},
    {1927, 9, 0x79, 0x69, true, "白露 1927-09-09 00:05:32 UTC+8: 09-08"},
    {1928, 6, 0x96, 0x97, true, "夏至 1928-06-22 00:06:31 UTC+8: 06-21"},
};

TEST_F(CalendarTablesTest, BeforeStandardTimeOnlyTheListedEntriesDiffer)
{
    const auto listed = [](int year, int month) -> const LocalTimeDifference* {
        for (const LocalTimeDifference& d : local_time_differences)
            if (d.year == year && d.month == month) return &d;
        return nullptr;
    };
    for (int y = first_table_year; y < 1929; ++y) {
        for (int m = 0; m <= 12; ++m) {
            const std::uint32_t engine = m == 0 ? engine_lunar_entry(y) : engine_term_byte(y, m);
            const std::uint32_t utc8 = m == 0 ? lunar_entry(*standard_time, y) : term_byte(*standard_time, y, m);
            const std::uint32_t beijing = m == 0 ? lunar_entry(*beijing_time, y) : term_byte(*beijing_time, y, m);
            SCOPED_TRACE(testing::Message() << y << " month " << m);
            if (const LocalTimeDifference* d = listed(y, m)) {
                SCOPED_TRACE(d->reason);
                EXPECT_EQ(hex(engine, 8), hex(d->table, 8));
                EXPECT_EQ(hex(utc8, 8), hex(d->utc8, 8));
                // The reason: on Beijing's clock the generator gives the table's entry.
                if (d->beijing_time_gives_it)
                    EXPECT_EQ(hex(beijing, 8), hex(engine, 8));
                else
                    EXPECT_EQ(hex(beijing, 8), hex(utc8, 8));
            } else {
                EXPECT_EQ(hex(utc8, 8), hex(engine, 8));
            }
        }
    }
}

struct Call {
    const char* moment;  // to the minute; the seconds depend on the theory's last digits
    const char* event;
    bool decided;        // the Observatory's day is taken
};

// Moments within 5 minutes of midnight, UTC+8, from 2051 to 2100.
const Call close_calls_2051_2100[] = {
    {"2051-03-20 23:58", "春分", false},  {"2055-06-05 23:55", "芒种", false},
    {"2057-09-28 23:59", "new moon", true}, {"2059-02-19 00:04", "雨水", false},
    {"2080-03-05 00:04", "惊蛰", false},  {"2083-02-03 23:57", "立春", false},
    {"2084-03-19 23:59", "春分", true},   {"2084-06-05 00:02", "芒种", false},
    {"2085-01-04 23:55", "小寒", false},  {"2089-09-04 23:57", "new moon", false},
    {"2093-11-06 23:55", "立冬", false},  {"2097-08-07 23:59", "new moon", true},
};

TEST_F(CalendarTablesTest, NamesTheCloseCallsOf2051To2100)
{
    std::vector<std::string> found;
    for (const CloseCall& call : standard_time->close_calls) {
        if (call.moment.day < sys_days{2051y / 1 / 1}) continue;
        found.push_back(format_moment(call.moment).substr(0, 16) + ' ' + call.event + (call.decided_by ? " *" : ""));
    }
    std::vector<std::string> expected;
    for (const Call& call : close_calls_2051_2100)
        expected.push_back(std::string{call.moment} + ' ' + call.event + (call.decided ? " *" : ""));
    EXPECT_EQ(found, expected);
}

TEST_F(CalendarTablesTest, TheObservatoryDecidesEveryMomentTheAstronomyCannot)
{
    // Each moment the astronomy cannot place is one of the list's, and each of the
    // list's is such a moment, on a day next to the computed one.
    std::vector<const ObservatoryDay*> deciding;
    for (const CloseCall& call : standard_time->close_calls) {
        SCOPED_TRACE(format_moment(call.moment) + ' ' + call.event);
        EXPECT_EQ(call.decided_by != nullptr, call.undecided);
        if (!call.decided_by) continue;
        deciding.push_back(call.decided_by);
        EXPECT_EQ(call.decided_by->event, call.event);
        EXPECT_LE(std::abs((call.decided_by->day - call.moment.day).count()), 1);
    }
    std::vector<const ObservatoryDay*> listed;
    for (const ObservatoryDay& day : observatory_days) listed.push_back(&day);
    EXPECT_EQ(deciding, listed);
}

TEST(ObservatoryDays, AreTheObservatorys)
{
    for (const ObservatoryDay& decided : observatory_days) {
        SCOPED_TRACE(std::string{decided.event} + ' ' + iso(year_month_day{decided.day}));
        bool found = false;
        if (std::string{decided.event} == "new moon") {
            for (const observatory::Month& m : observatory::table().months) found = found || m.first_day == decided.day;
        } else {
            for (const observatory::Term& t : observatory::table().terms)
                found = found || (t.day == decided.day && solar_term_title(t.number) == decided.event);
        }
        EXPECT_TRUE(found);
    }
}

// The theories reproduce the worked examples of J. Meeus, "Astronomical
// Algorithms", 2nd ed.: 25.b (the Sun with VSOP87), 47.a (the Moon), 22.a (nutation).
TEST(Astronomy, ReproducesMeeusWorkedExamples)
{
    const EclipticPosition sun = sun_geometric(2448908.5);  // 1992-10-13 0h TD
    EXPECT_NEAR(sun.longitude, 199.907347, 0.000002);          // FK5
    EXPECT_NEAR(sun.latitude * 3600, 0.644, 0.002);
    EXPECT_NEAR(sun.distance, 0.99760775, 0.00000002);
    const EclipticPosition moon = moon_geometric(2448724.5);  // 1992-04-12 0h TD
    EXPECT_NEAR(moon.longitude, 133.162655, 0.000002);
    EXPECT_NEAR(moon.latitude, -3.229126, 0.000002);
    EXPECT_NEAR(moon.distance, 368409.7, 0.1);
    EXPECT_NEAR(nutation_in_longitude(2446895.5) * 3600, -3.788, 0.001);  // 1987-04-10 0h TD
}

TEST(Astronomy, DeltaTFollowsTheObservedValues)
{
    // Observed TT - UT1: about 23.9 s in 1935, 33.2 s in 1960, 56.9 s in 1990, 63.8 s in 2000.
    EXPECT_NEAR(delta_t_seconds(1935.0), 23.9, 0.6);
    EXPECT_NEAR(delta_t_seconds(1960.0), 33.2, 1.2);
    EXPECT_NEAR(delta_t_seconds(1990.0), 56.9, 0.5);
    EXPECT_NEAR(delta_t_seconds(2000.0), 63.86, 0.01);
}

}  // namespace
