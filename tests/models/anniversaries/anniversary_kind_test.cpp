// The days an anniversary falls on, by its kind, and the days and texts of
// its announcements.

#include "models/anniversaries/anniversary_check.h"
#include "models/anniversaries/anniversary_kind.h"

#include "calendar/lunar_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

using namespace std::chrono;

namespace {

// Short names for the three kinds, so that a case in the tables below fits on a line.
constexpr AnniversaryKind once = AnniversaryKind::once;
constexpr AnniversaryKind yearly = AnniversaryKind::yearly;
constexpr AnniversaryKind lunar = AnniversaryKind::lunar_yearly;

TEST(AnniversaryKind, ReadFromSourcebzAndWrittenBack)
{
    // Only the exact codes count. The text is not trimmed or parsed as a number, so "01" and " 1"
    // fall back to the kind that does not repeat, as unknown codes do.
    EXPECT_EQ(anniversary_kind("0"), once);
    EXPECT_EQ(anniversary_kind("1"), yearly);
    EXPECT_EQ(anniversary_kind("2"), lunar);
    for (const char* other : {"", "3", "01", " 1", "1 ", "yearly", "\xE4\xB8\x80"})
        EXPECT_EQ(anniversary_kind(other), once) << testing::PrintToString(std::string(other));
    // Runs over the choices themselves, so a kind added there without a matching code fails here.
    for (AnniversaryKind kind : anniversary_kind_choices)
        EXPECT_EQ(anniversary_kind(kind_code(kind)), kind);
    EXPECT_EQ(kind_text(once), "不重复");
    EXPECT_EQ(kind_text(yearly), "每年（公历）");
    EXPECT_EQ(kind_text(lunar), "每年（农历）");
}

struct OccurrenceCase {
    const char* name;
    AnniversaryDate anniversary;
    int year;  // a lunar year for a lunar one
    // Nothing when the anniversary has no day in that year.
    std::optional<year_month_day> day;
};

// CTest lists a row by its name, not by its bytes, which change from build to build.
void PrintTo(const OccurrenceCase& c, std::ostream* out) { *out << c.name; }

class OccurrenceTest : public testing::TestWithParam<OccurrenceCase> {};

TEST_P(OccurrenceTest, FallsOn)
{
    EXPECT_EQ(occurrence_in(GetParam().anniversary, GetParam().year), GetParam().day);
}

// A yearly 29 February moves back to the 28th in common years, 2100 among them, and never on to 1
// March. A lunar date returns by month and day of the lunar year: a leap month's day goes to the
// ordinary month of the same number, and a 30th to the 29th where the month is short. Both shifts
// start from the stored date each time, so a later year with a 30th gets it back, as 2023 does.
// The end of the lunar table limits lunar anniversaries only; a yearly one still has its day in
// 2101.
INSTANTIATE_TEST_SUITE_P(
    Table, OccurrenceTest,
    testing::Values(
        OccurrenceCase {"OnceInItsYear", {2024y / 6 / 10, once}, 2024, 2024y / 6 / 10},
        OccurrenceCase {"OnceNeverAgain", {2024y / 6 / 10, once}, 2025, std::nullopt},
        OccurrenceCase {"YearlyOnItsMonthAndDay", {1990y / 6 / 10, yearly}, 2024, 2024y / 6 / 10},
        OccurrenceCase {"YearlyNotBeforeItsYear", {2024y / 6 / 10, yearly}, 2023, std::nullopt},
        OccurrenceCase {"LeapDayInACommonYear", {2020y / 2 / 29, yearly}, 2021, 2021y / 2 / 28},
        OccurrenceCase {"LeapDayInALeapYear", {2020y / 2 / 29, yearly}, 2024, 2024y / 2 / 29},
        OccurrenceCase {"LeapDayIn2100", {2020y / 2 / 29, yearly}, 2100, 2100y / 2 / 28},
        OccurrenceCase {"YearlyPastTheLunarTable", {2024y / 6 / 10, yearly}, 2101, 2101y / 6 / 10},
        // 冬月廿五 of lunar 2025 lies in January 2026.
        OccurrenceCase {"LunarInTheNextGregorianYear", {2024y / 12 / 25, lunar}, 2025, 2026y / 1 / 13},
        // Its own lunar year keeps the stored day, the leap month's.
        OccurrenceCase {"LeapFourth2020ItsOwnYear", {2020y / 5 / 23, lunar}, 2020, 2020y / 5 / 23},
        OccurrenceCase {"LeapFourth2020InTheOrdinaryFourth", {2020y / 5 / 23, lunar}, 2021, 2021y / 5 / 12},
        OccurrenceCase {"LeapSecond2023InTheOrdinarySecond", {2023y / 3 / 22, lunar}, 2024, 2024y / 3 / 10},
        OccurrenceCase {"LeapSixth2025InTheOrdinarySixth", {2025y / 7 / 25, lunar}, 2026, 2026y / 7 / 14},
        // 四月三十 of 2020; the fourth month of 2021 has 29 days.
        OccurrenceCase {"ThirtiethOnTheTwentyNinth", {2020y / 5 / 22, lunar}, 2021, 2021y / 6 / 9},
        OccurrenceCase {"ThirtiethWhereTheMonthHasIt", {2020y / 5 / 22, lunar}, 2023, 2023y / 6 / 17},
        // 腊月三十 of lunar 2023; lunar 2024's 腊月 ends on its 廿九.
        OccurrenceCase {"TwelfthThirtiethOnNewYearsEve", {2024y / 2 / 9, lunar}, 2024, 2025y / 1 / 28},
        OccurrenceCase {"LunarIn2100", {2024y / 2 / 10, lunar}, 2100, 2100y / 2 / 9},
        OccurrenceCase {"LunarNotIn2101", {2024y / 2 / 10, lunar}, 2101, std::nullopt},
        // 腊月初二 of lunar 2100 would be 1 January 2101.
        OccurrenceCase {"LunarPastTheTableEnd", {2025y / 1 / 1, lunar}, 2100, std::nullopt},
        OccurrenceCase {"LunarDateBeforeTheTable", {1900y / 6 / 10, lunar}, 1901, std::nullopt},
        OccurrenceCase {"LunarDateAfterTheTable", {2101y / 6 / 10, lunar}, 2101, std::nullopt}),
    [](const testing::TestParamInfo<OccurrenceCase>& info) { return std::string(info.param.name); });

TEST(AnniversaryKind, TwelfthThirtiethKeptOnNewYearsEve)
{
    // The stored day is the last of its lunar year. Its return on a 29th must still be the eve of
    // the new year, which the festival lookup confirms independently of the date in the table
    // above.
    EXPECT_EQ(lunar_festival(*occurrence_in({2024y / 2 / 9, lunar}, 2024)), "除夕");
}

TEST(AnniversaryKind, NextOccurrenceFromADay)
{
    const AnniversaryDate wedding {2021y / 6 / 10, yearly};
    EXPECT_EQ(next_occurrence(wedding, 2020y / 1 / 1), 2021y / 6 / 10);  // the first one
    // The starting day itself counts, so an anniversary falling on it is returned; from the day
    // after, the search moves on to the next year.
    EXPECT_EQ(next_occurrence(wedding, 2024y / 6 / 10), 2024y / 6 / 10);
    EXPECT_EQ(next_occurrence(wedding, 2024y / 6 / 11), 2025y / 6 / 10);
    const AnniversaryDate birthday {2024y / 12 / 25, lunar};  // 冬月廿五
    // No day of the Gregorian year 2025 is an answer here: the return in lunar 2025 falls in
    // January 2026. A search that tried only the starting year and the next by Gregorian number
    // could miss it.
    EXPECT_EQ(next_occurrence(birthday, 2024y / 12 / 26), 2026y / 1 / 13);
    const std::optional<year_month_day> third = next_occurrence(birthday, 2026y / 1 / 14);
    // Stops the test before the dereference two lines down.
    ASSERT_TRUE(third);
    EXPECT_EQ(third, occurrence_in(birthday, 2026));
    EXPECT_EQ(lunar_date_name(*third), "冬月廿五");
    // A date that does not repeat has no next occurrence once it is past.
    EXPECT_EQ(next_occurrence({2024y / 6 / 10, once}, 2024y / 6 / 11), std::nullopt);
    EXPECT_EQ(next_occurrence({2024y / 2 / 10, lunar}, 2100y / 2 / 10), std::nullopt);  // 2101 is past the table
}

struct ReminderCase {
    const char* name;
    AnniversaryRow row;
    year_month_day today;
    const char* message;  // nothing due: empty
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReminderCase.
void PrintTo(const ReminderCase& c, std::ostream* out) { *out << c.name; }

// The state is fixed to on and the description to one text, so a case differs only in date, count
// and kind, and a silent row is never silent because of its state.
AnniversaryRow row(const char* date, const char* days, const char* kind)
{
    return {date, days, "开启", "生日", kind};
}

class ReminderTest : public testing::TestWithParam<ReminderCase> {};

// The row is announced on `today` with the message, and its reminder day as of
// `today` is `today` exactly then.
TEST_P(ReminderTest, AnnouncedOnTheDay)
{
    const ReminderCase& c = GetParam();
    const std::vector<std::string> messages = due_anniversary_messages({c.row}, c.today);
    if (*c.message == '\0') {
        // The message after the macro is evaluated only when the check fails, so front() is never
        // called on an empty vector.
        EXPECT_TRUE(messages.empty()) << messages.front();
        // An optional without a value also differs from today, so this passes both for a row with
        // no reminder day and for one whose day is another.
        EXPECT_NE(reminder_day(c.row, c.today), c.today);
    } else {
        EXPECT_EQ(messages, std::vector<std::string> {c.message});
        EXPECT_EQ(reminder_day(c.row, c.today), c.today);
    }
}

// The year count is the occurrence's year less the stored one, not today's: 28 December 2026 plus
// five days is 2 January 2027, which makes 27 for a date of 2000. In the first year the difference
// is 0 and the count is left out. Lunar kinds subtract lunar years, so 13 January 2026 is still
// year 1 of a day in lunar 2024. The lunar date in the message is that of the day it falls on, so
// a stored 30th can read 廿九 and a leap month's day carries no 闰.
INSTANTIATE_TEST_SUITE_P(
    Table, ReminderTest,
    testing::Values(
        ReminderCase {"OnceAsBefore", row("2024-06-10", "03", "0"), 2024y / 6 / 7, "今天距离【生日】还有3天！"},
        ReminderCase {"OnceNotAYearLater", row("2024-06-10", "03", "0"), 2025y / 6 / 7, ""},
        ReminderCase {"OtherKindReadsAsOnce", row("2024-06-10", "03", "7"), 2025y / 6 / 7, ""},
        ReminderCase {"OtherKindOnItsDay", row("2024-06-10", "03", "7"), 2024y / 6 / 7, "今天距离【生日】还有3天！"},
        ReminderCase {"YearlyItsFirstYearUncounted", row("2024-06-10", "03", "1"), 2024y / 6 / 7,
                      "今天距离【生日】还有3天！"},
        ReminderCase {"YearlyThirdYear", row("2021-06-10", "03", "1"), 2024y / 6 / 7,
                      "今天距离【生日】还有3天！（第3年）"},
        ReminderCase {"YearlyNotTheDayAfter", row("2021-06-10", "03", "1"), 2024y / 6 / 8, ""},
        ReminderCase {"YearlyNotBeforeItsFirstYear", row("2025-06-10", "03", "1"), 2024y / 6 / 7, ""},
        ReminderCase {"LeapDayInACommonYear", row("2020-02-29", "03", "1"), 2021y / 2 / 25,
                      "今天距离【生日】还有3天！（第1年）"},
        ReminderCase {"LeapDayNotADayLate", row("2020-02-29", "03", "1"), 2021y / 2 / 26, ""},
        ReminderCase {"YearlyAcrossTheYearEnd", row("2000-01-02", "05", "1"), 2026y / 12 / 28,
                      "今天距离【生日】还有5天！（第27年）"},
        ReminderCase {"YearlyNinetyNineDaysAhead", row("2000-03-01", "99", "1"), 2025y / 11 / 22,
                      "今天距离【生日】还有99天！（第26年）"},
        ReminderCase {"LunarItsOwnDay", row("2024-12-25", "03", "2"), 2024y / 12 / 22,
                      "今天距离【生日】还有3天！（农历冬月廿五）"},
        // Lunar years count: January 2026 is the first return of 冬月廿五 2024.
        ReminderCase {"LunarFirstReturn", row("2024-12-25", "03", "2"), 2026y / 1 / 10,
                      "今天距离【生日】还有3天！（农历冬月廿五，第1年）"},
        ReminderCase {"LunarNotOnTheGregorianDate", row("2024-12-25", "03", "2"), 2025y / 12 / 22, ""},
        ReminderCase {"LeapFourth2020", row("2020-05-23", "05", "2"), 2021y / 5 / 7,
                      "今天距离【生日】还有5天！（农历四月初一，第1年）"},
        ReminderCase {"LeapFourth2020NotInItsYearsOrdinaryMonth", row("2020-05-23", "05", "2"), 2020y / 4 / 18, ""},
        ReminderCase {"LeapSecond2023", row("2023-03-22", "01", "2"), 2024y / 3 / 9,
                      "今天距离【生日】还有1天！（农历二月初一，第1年）"},
        ReminderCase {"LeapSixth2025", row("2025-07-25", "10", "2"), 2026y / 7 / 4,
                      "今天距离【生日】还有10天！（农历六月初一，第1年）"},
        ReminderCase {"ThirtiethInAShortMonth", row("2020-05-22", "03", "2"), 2021y / 6 / 6,
                      "今天距离【生日】还有3天！（农历四月廿九，第1年）"},
        ReminderCase {"TwelfthThirtiethOnNewYearsEve", row("2024-02-09", "01", "2"), 2025y / 1 / 27,
                      "今天距离【生日】还有1天！（农历腊月廿九，第1年）"},
        // 腊月初十 of lunar 2024 is 9 January 2025.
        ReminderCase {"LunarAcrossTheYearEnd", row("2024-01-20", "20", "2"), 2024y / 12 / 20,
                      "今天距离【生日】还有20天！（农历腊月初十，第1年）"},
        ReminderCase {"LunarIn2100", row("2024-02-10", "03", "2"), 2100y / 2 / 6,
                      "今天距离【生日】还有3天！（农历正月初一，第76年）"},
        ReminderCase {"LunarNotPastTheTable", row("2025-01-01", "03", "2"), 2100y / 12 / 29, ""},
        ReminderCase {"LunarOutsideTheTableNever", row("2101-03-01", "03", "2"), 2101y / 2 / 26, ""},
        ReminderCase {"UnreadableDateNever", row("2024-02-30", "03", "1"), 2024y / 2 / 27, ""},
        ReminderCase {"UnreadableDaysNever", row("2024-06-10", "3天", "1"), 2024y / 6 / 7, ""}),
    [](const testing::TestParamInfo<ReminderCase>& info) { return std::string(info.param.name); });

TEST(AnniversaryNote, SaysWhyARowIsNeverAnnouncedOrWhereALeapDayGoes)
{
    EXPECT_EQ(anniversary_note(row("2024-06-10", "03", "2")), "");
    EXPECT_EQ(anniversary_note(row("2024-06-10", "03", "0")), "");
    // The note for a leap month is information, not a refusal: the row is still announced, in the
    // ordinary month.
    EXPECT_EQ(anniversary_note(row("2020-05-23", "03", "2")), "闰四月的日子每年在四月纪念。");
    EXPECT_EQ(anniversary_note(row("2020-05-23", "03", "1")), "");  // Gregorian: no leap month
    EXPECT_EQ(anniversary_note(row("2033-12-22", "03", "2")), "闰冬月的日子每年在冬月纪念。");
    EXPECT_EQ(anniversary_note(row("2024/06/10", "03", "1")), "日期无法识别，不会提醒。");
    // The date is fine here, so an unreadable count is enough on its own to silence the row.
    EXPECT_EQ(anniversary_note(row("2024-06-10", "x", "1")), "提前天数无法识别，不会提醒。");
    // The days just outside both ends of the lunar range. The same date as a Gregorian yearly one
    // gets no note, as the last line shows.
    EXPECT_EQ(anniversary_note(row("1900-12-31", "03", "2")), "超出农历范围，不会提醒。");
    EXPECT_EQ(anniversary_note(row("2101-01-01", "03", "2")), "超出农历范围，不会提醒。");
    EXPECT_EQ(anniversary_note(row("2101-01-01", "03", "1")), "");
}

}  // namespace
