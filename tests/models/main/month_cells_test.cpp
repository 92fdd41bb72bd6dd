#include "models/main/month_cells.h"

#include <gtest/gtest.h>

#include "calendar/holiday_files.h"
#include "calendar/observances.h"
#include "models/notes/note_store.h"
#include "models/tasks/task_store.h"
#include "store/database_file.h"
#include "tests/support/temp_folder.h"

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace std::chrono;

namespace {

bool never(const std::string&)
{
    return false;
}

MonthModel plain_model(year_month_day date)
{
    return month_model(date, never, never);
}

std::vector<int> used_cells(const MonthModel& model)
{
    std::vector<int> cells;
    for (int n = 1; n <= day_cell_count; ++n)
        if (model.cell(n).used)
            cells.push_back(n);
    return cells;
}

std::vector<int> cell_range(int first, int last)
{
    std::vector<int> cells;
    for (int n = first; n <= last; ++n)
        cells.push_back(n);
    return cells;
}

}  // namespace

TEST(DaysOfMonth, FollowsTheGregorianLeapRule)
{
    struct Case {
        int year, month, days;
    } const cases[] = {
        {2024, 2, 29}, {2023, 2, 28}, {2000, 2, 29}, {1900, 2, 28}, {2100, 2, 28},
        {2024, 1, 31}, {2024, 4, 30}, {2024, 12, 31}, {1900, 12, 31}, {2051, 1, 31},
    };
    for (const Case& c : cases)
        EXPECT_EQ(days_of_month(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(ClampedDate, ReducesTheDayToTheMonthsLength)
{
    struct Case {
        int year, month, day;
        year_month_day expected;
    } const cases[] = {
        {2024, 2, 31, 2024y / 2 / 29}, {2023, 2, 31, 2023y / 2 / 28}, {1900, 2, 29, 1900y / 2 / 28},
        {2000, 2, 30, 2000y / 2 / 29}, {2024, 4, 31, 2024y / 4 / 30}, {2024, 3, 31, 2024y / 3 / 31},
        {2024, 1, 15, 2024y / 1 / 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clamped_date(c.year, c.month, c.day), c.expected) << c.year << "-" << c.month << "-" << c.day;
}

TEST(MonthModel, ThirtyOneDaysFromSaturdayUseAllCells)
{
    // March 2025 begins on a Saturday: cells 7 to 37, the last two on the sixth row.
    const MonthModel model = plain_model(2025y / 3 / 15);
    EXPECT_EQ(used_cells(model), cell_range(7, 37));
    for (int d = 1; d <= 31; ++d) {
        EXPECT_EQ(model.cell(6 + d).day, d);
        EXPECT_EQ(model.cell(6 + d).day_text, std::to_string(d));
    }
    EXPECT_EQ(model.selected_cell, 21);
    EXPECT_FALSE(model.fill_failed);
    EXPECT_EQ(model.year_text, "2025");
    EXPECT_EQ(model.month_text, "3");
    EXPECT_EQ(model.star_text, "双鱼座");
}

TEST(MonthModel, FebruaryFromSundayUsesTheFirstFourRows)
{
    const MonthModel model = plain_model(2015y / 2 / 1);
    EXPECT_EQ(used_cells(model), cell_range(1, 28));
    EXPECT_EQ(model.selected_cell, 1);
    for (int n = 29; n <= day_cell_count; ++n) {
        EXPECT_EQ(model.cell(n).day, 0);
        EXPECT_TRUE(model.cell(n).lunar_text.empty());
    }
}

TEST(MonthModel, ColoursDayNumbersByColumnInEveryCell)
{
    const MonthModel model = plain_model(2015y / 2 / 1);
    for (int n = 1; n <= day_cell_count; ++n) {
        const bool weekend = n % 7 == 0 || n % 7 == 1;
        EXPECT_EQ(model.cell(n).day_colour, weekend ? month_colours::weekend : month_colours::day_number) << n;
    }
}

TEST(MonthModel, HeaderFollowsTheLunarYearOfTheSelectedDay)
{
    // The lunar new year 2024 falls on 10 February.
    EXPECT_EQ(plain_model(2024y / 2 / 9).china_text, "癸卯兔");
    EXPECT_EQ(plain_model(2024y / 2 / 10).china_text, "甲辰龙");
    EXPECT_EQ(plain_model(2024y / 2 / 10).star_text, "水瓶座");
}

TEST(MonthModel, LunarTextPrecedenceAndColours)
{
    struct Case {
        year_month_day date;
        const char* text;
        Rgb colour;
        const char* what;
    } const cases[] = {
        {2024y / 5 / 9, "初二", month_colours::lunar_text, "plain day, weekday column"},
        {2024y / 5 / 11, "初四", month_colours::weekend, "plain day, Saturday column"},
        {2024y / 4 / 9, "三月", month_colours::lunar_month, "first lunar day shows the month name"},
        {2024y / 3 / 10, "二月", month_colours::lunar_month, "month name in the Sunday column"},
        {2022y / 4 / 1, "愚人节", month_colours::observance, "observance over month name"},
        {2018y / 3 / 21, "春分", month_colours::solar_term, "solar term over observance"},
        {2019y / 4 / 5, "清明", month_colours::solar_term, "solar term over month name"},
        {2024y / 7 / 6, "小暑", month_colours::solar_term, "solar term in the Saturday column"},
        {2019y / 2 / 4, "除夕", month_colours::festival, "festival over solar term"},
        {2015y / 2 / 19, "春节", month_colours::festival, "new year over month name and solar term"},
        {2014y / 9 / 8, "中秋节", month_colours::festival, "festival over term and observance"},
    };
    for (const Case& c : cases) {
        const MonthModel model = plain_model(c.date);
        const DayCell& cell = model.cell(model.selected_cell);
        EXPECT_EQ(cell.lunar_text, c.text) << c.what;
        EXPECT_EQ(cell.lunar_colour, c.colour) << c.what;
    }
}

TEST(MonthModel, MarksFollowTheLookUps)
{
    // May 2024 begins on a Wednesday: day d lies in cell 3 + d.
    const std::set<std::string> task_days{"20240505", "20240507"};
    const std::set<std::string> note_days{"20240506", "20240507"};
    std::vector<std::string> asked;
    const MonthModel model = month_model(
        2024y / 5 / 1,
        [&](const std::string& key) {
            asked.push_back("task " + key);
            return task_days.count(key) > 0;
        },
        [&](const std::string& key) {
            asked.push_back("note " + key);
            return note_days.count(key) > 0;
        });

    struct Case {
        int day;
        bool task, note;
    } const cases[] = {{5, true, false}, {6, false, true}, {7, true, true}, {8, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(model.cell(3 + c.day).task_mark, c.task) << c.day;
        EXPECT_EQ(model.cell(3 + c.day).note_mark, c.note) << c.day;
    }
    ASSERT_EQ(asked.size(), 62u);
    EXPECT_EQ(asked[0], "task 20240501");
    EXPECT_EQ(asked[1], "note 20240501");
    EXPECT_EQ(asked[61], "note 20240531");
}

TEST(MonthModel, FailingLookUpStopsTheMarksButEveryDayShows)
{
    // May 2024: day d lies in cell 3 + d. The note look-up of the 10th fails.
    std::vector<std::string> asked;
    const auto failing_note = [&asked](const std::string& key) -> bool {
        asked.push_back("note " + key);
        if (key == "20240510")
            throw std::runtime_error("disk I/O error");
        return true;
    };
    const auto tasks = [&asked](const std::string& key) {
        asked.push_back("task " + key);
        return true;
    };

    const MonthModel later = month_model(2024y / 5 / 20, tasks, failing_note);
    EXPECT_TRUE(later.fill_failed);
    // Nothing is asked after the failure: each look-up would only fail again.
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), "note 20240510");
    // Every day shows, so that a day can be chosen again.
    EXPECT_EQ(used_cells(later), cell_range(4, 34));
    EXPECT_EQ(later.cell(12).lunar_text, "初二");
    EXPECT_TRUE(later.cell(12).note_mark);
    // The failing day keeps the task mark found before its note look-up.
    EXPECT_TRUE(later.cell(13).task_mark);
    EXPECT_FALSE(later.cell(13).note_mark);
    EXPECT_EQ(later.year_text, "2024");
    EXPECT_EQ(later.china_text, "甲辰龙");
    for (int n = 14; n <= 34; ++n) {
        EXPECT_EQ(later.cell(n).day, n - 3) << n;
        EXPECT_FALSE(later.cell(n).task_mark) << n;
        EXPECT_FALSE(later.cell(n).note_mark) << n;
        EXPECT_FALSE(later.cell(n).lunar_text.empty()) << n;
    }
    EXPECT_EQ(later.cell(24).lunar_text, plain_model(2024y / 5 / 20).cell(24).lunar_text);
    // The selected day is framed though its marks were never read.
    EXPECT_EQ(later.selected_cell, 23);
    EXPECT_EQ(later.star_text, "金牛座");

    const MonthModel earlier = month_model(2024y / 5 / 3, tasks, failing_note);
    EXPECT_EQ(earlier.selected_cell, 6);
    EXPECT_EQ(earlier.star_text, "金牛座");

    const auto failing_task = [](const std::string& key) -> bool {
        if (key == "20240501")
            throw std::runtime_error("no such table: zor_schedule");
        return true;
    };
    const MonthModel none_read = month_model(2024y / 5 / 3, failing_task, never);
    EXPECT_EQ(used_cells(none_read), cell_range(4, 34));
    EXPECT_EQ(none_read.selected_cell, 6);
    for (int n = 4; n <= 34; ++n)
        EXPECT_FALSE(none_read.cell(n).task_mark || none_read.cell(n).note_mark) << n;
}

TEST(MonthModel, DatesOutsideTheLunarTableFillWithoutFailing)
{
    for (const year_month_day date : {1900y / 12 / 31, 2101y / 1 / 1}) {
        const MonthModel model = plain_model(date);
        EXPECT_FALSE(model.fill_failed);
        EXPECT_EQ(used_cells(model).size(), 31u);
        EXPECT_NE(model.selected_cell, 0);
    }
    EXPECT_EQ(plain_model(1900y / 12 / 31).year_text, "1900");
    EXPECT_EQ(plain_model(2101y / 1 / 1).month_text, "1");
}

TEST(MonthModel, LunarTextsCoverTheTablesFrom1901To2100)
{
    // Every day of a month inside the tables carries a lunar text; outside them a
    // cell shows at most its Gregorian observance.
    struct Month {
        year_month_day date;
        bool lunar;
    };
    for (const Month& m : {Month{1901y / 1 / 1, true}, Month{2051y / 1 / 1, true}, Month{2100y / 12 / 31, true},
                           Month{1900y / 12 / 31, false}, Month{2101y / 1 / 1, false}}) {
        const MonthModel model = plain_model(m.date);
        for (int n = 1; n <= day_cell_count; ++n) {
            const DayCell& cell = model.cell(n);
            if (!cell.used) continue;
            SCOPED_TRACE(testing::Message() << int{m.date.year()} << '-' << unsigned{m.date.month()} << '-' << cell.day);
            const std::string observance =
                gregorian_observance(int{m.date.year()}, static_cast<int>(unsigned{m.date.month()}), cell.day);
            if (m.lunar)
                EXPECT_FALSE(cell.lunar_text.empty());
            else
                EXPECT_EQ(cell.lunar_text, observance);
        }
    }
    EXPECT_EQ(plain_model(2051y / 1 / 1).china_text, "庚午马");
}

TEST(MonthModel, ReadsTheMarksFromTheDataFile)
{
    TempFolder folder;
    TSQLiteDatabase db;
    open_or_create_database(db, folder.file("vkomtpn.db"));
    replace_day_tasks(db, "20240505", {{"A", "进行中", "交报告"}});
    replace_day_tasks(db, "20240507", {{"B", "已完成", "买菜"}, {"C", "进行中", "跑步"}});
    replace_day_note(db, "20240506", "记得带伞");
    replace_day_note(db, "20240507", "生日");

    const MonthModel model = month_model(2024y / 5 / 1, db);
    EXPECT_FALSE(model.fill_failed);
    EXPECT_TRUE(model.cell(8).task_mark && !model.cell(8).note_mark);
    EXPECT_TRUE(!model.cell(9).task_mark && model.cell(9).note_mark);
    EXPECT_TRUE(model.cell(10).task_mark && model.cell(10).note_mark);
    EXPECT_TRUE(!model.cell(11).task_mark && !model.cell(11).note_mark);

    // The connection is free for the next save.
    EXPECT_FALSE(db.in_transaction());
    replace_day_tasks(db, "20240508", {{"D", "进行中", "散步"}});
    EXPECT_TRUE(month_model(2024y / 5 / 1, db).cell(11).task_mark);

    // A failing query ends the look-ups quietly, shows the days without
    // marks from there on and leaves no transaction open.
    db.run_statement("DROP TABLE zor_note");
    const MonthModel failed = month_model(2024y / 5 / 1, db);
    EXPECT_TRUE(failed.fill_failed);
    EXPECT_EQ(used_cells(failed), cell_range(4, 34));
    EXPECT_FALSE(failed.cell(8).task_mark);
    EXPECT_FALSE(db.in_transaction());
    replace_day_tasks(db, "20240509", {{"A", "进行中", "开会"}});
}

TEST(MonthStep, ArrowsStepAcrossYearsAndTheTableRange)
{
    struct Case {
        YearMonth shown, before, after;
    } const cases[] = {
        {{2024, 1}, {2023, 12}, {2024, 2}},
        {{2024, 12}, {2024, 11}, {2025, 1}},
        {{2024, 6}, {2024, 5}, {2024, 7}},
        {{1901, 1}, {1900, 12}, {1901, 2}},
        {{2050, 12}, {2050, 11}, {2051, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(month_before(c.shown), c.before) << c.shown.year << "-" << c.shown.month;
        EXPECT_EQ(month_after(c.shown), c.after) << c.shown.year << "-" << c.shown.month;
    }
}

namespace {

// FNV-1a over the month view's texts, colours and marks.
class ModelFingerprint {
public:
    void add(std::string_view text)
    {
        for (const char c : text) mix(static_cast<unsigned char>(c));
        mix(0xFF);
    }
    void add(int number)
    {
        for (int i = 0; i < 4; ++i) mix(static_cast<unsigned char>(static_cast<unsigned>(number) >> (8 * i)));
        mix(0xFE);
    }
    void add(Rgb colour)
    {
        add(colour.r);
        add(colour.g);
        add(colour.b);
    }
    std::uint64_t value() const { return hash_; }

private:
    void mix(unsigned char byte)
    {
        hash_ ^= byte;
        hash_ *= 0x100000001B3ull;
    }
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

// Weeks from Monday: the first day lies in the column of its weekday counted
// from Monday; a 31-day month beginning on a Sunday then needs all 37 cells.
TEST(MonthModel, WeeksFromMonday)
{
    const struct {
        year_month_day date;
        int first_sunday;  // cell of day 1, weeks from Sunday
        int first_monday;  // the same, weeks from Monday
    } cases[] = {
        {2024y / 12 / 1, 1, 7},   // a Sunday, 31 days: cells 7 to 37
        {2025y / 3 / 1, 7, 6},    // a Saturday
        {2027y / 2 / 1, 2, 1},    // a Monday, 28 days: the first four rows
        {2027y / 1 / 1, 6, 5},    // a Friday
    };
    MonthOptions monday;
    monday.week_start = WeekStart::monday;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(unsigned(c.date.month())));
        EXPECT_EQ(cell_of_date(c.date), c.first_sunday);
        EXPECT_EQ(cell_of_date(c.date, WeekStart::monday), c.first_monday);
        const MonthModel model = month_model(c.date, never, never, monday);
        EXPECT_EQ(model.week_start, WeekStart::monday);
        const int days = days_of_month(int(c.date.year()), int(unsigned(c.date.month())));
        EXPECT_EQ(used_cells(model), cell_range(c.first_monday, c.first_monday + days - 1));
        EXPECT_EQ(model.selected_cell, c.first_monday);
        for (int n = 1; n <= day_cell_count; ++n) {
            const bool weekend = n % 7 == 6 || n % 7 == 0;  // Saturday and Sunday: the last two columns
            EXPECT_EQ(model.cell(n).day_colour, weekend ? month_colours::weekend : month_colours::day_number) << n;
        }
    }
    const MonthModel december = month_model(2024y / 12 / 31, never, never, monday);
    EXPECT_EQ(december.selected_cell, 37);
    EXPECT_EQ(december.cell(37).day, 31);
    EXPECT_EQ(weekday_names(WeekStart::monday)[0], std::string_view("星期一"));
    EXPECT_EQ(weekday_names(WeekStart::monday)[6], std::string_view("星期日"));
    EXPECT_EQ(weekday_names(WeekStart::sunday)[0], std::string_view("星期日"));
}

// The "休"/"班" marks and their tooltips come from the holiday calendar given;
// none without one, and the texts and colours stay as they are.
TEST(MonthModel, HolidayMarks)
{
    const HolidayCalendar holidays = built_in_holidays();
    MonthOptions options;
    options.holidays = &holidays;
    const MonthModel january = month_model(2027y / 1 / 15, never, never, options);
    const MonthModel plain = plain_model(2027y / 1 / 15);
    const int first = cell_of_date(2027y / 1 / 1);
    for (int d = 1; d <= 31; ++d) {
        const DayCell& cell = january.cell(first + d - 1);
        const HolidayKind expected = d <= 3 ? HolidayKind::off_day : d == 31 ? HolidayKind::work_day : HolidayKind::none;
        EXPECT_EQ(cell.holiday, expected) << d;
        EXPECT_EQ(cell.day_colour, plain.cell(first + d - 1).day_colour) << d;
        EXPECT_EQ(cell.lunar_text, plain.cell(first + d - 1).lunar_text) << d;
        EXPECT_EQ(plain.cell(first + d - 1).holiday, HolidayKind::none) << d;
    }
    EXPECT_EQ(january.cell(first).holiday_tip, "元旦 · 放假");
    EXPECT_EQ(january.cell(first + 30).holiday_tip, "春节 · 调休上班");

    const MonthModel later = month_model(2028y / 1 / 1, never, never, options);
    for (const DayCell& cell : later.cells)
        EXPECT_EQ(cell.holiday, HolidayKind::none);
}

TEST(MonthModel, EveryMonthOf1901To2050LooksAsBefore)
{
    // The month view of every month the 150-year tables covered must not change
    // when the tables grow: a fingerprint of all of them. Taken before they grew,
    // it was 0x221D931AA4F109B1; this is it with the solar terms of November 1912
    // and September 1913 on the Hong Kong Observatory's days (小雪 11-23, 秋分
    // 09-24), the only cells that changed.
    ModelFingerprint fingerprint;
    for (int y = 1901; y <= 2050; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const MonthModel model = plain_model(year{y} / month{static_cast<unsigned>(m)} / 15);
            fingerprint.add(model.year_text);
            fingerprint.add(model.month_text);
            fingerprint.add(model.china_text);
            fingerprint.add(model.star_text.value_or("-"));
            fingerprint.add(model.selected_cell);
            for (const DayCell& cell : model.cells) {
                fingerprint.add(cell.used ? 1 : 0);
                fingerprint.add(cell.day);
                fingerprint.add(cell.day_text);
                fingerprint.add(cell.lunar_text);
                fingerprint.add(cell.day_colour);
                fingerprint.add(cell.lunar_colour);
            }
        }
    }
    EXPECT_EQ(fingerprint.value(), 0x41E3642B6420D6E7ull);
}

}  // namespace
