#pragma once
// What the month view shows for one date: header texts, the 37 day cells and
// the place of the selection box. Toolkit-free; the widget only applies it.

#include "calendar/holidays.h"
#include "common/rgb.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

class TSQLiteDatabase;

// Number of day cells of the month view: a 31-day month starting on a Saturday.
inline constexpr int day_cell_count = 37;


// Colours of the day cells.
namespace month_colours {
inline constexpr Rgb weekend{255, 0, 0};          // day number and lunar text, Sunday/Saturday
inline constexpr Rgb day_number{0, 0, 0};         // day number, other columns
inline constexpr Rgb lunar_text{0, 64, 0};        // lunar text, other columns
inline constexpr Rgb lunar_month{255, 0, 0};      // month name on the first lunar day
inline constexpr Rgb observance{255, 0, 255};     // Gregorian observance
inline constexpr Rgb solar_term{83, 83, 255};     // solar term
inline constexpr Rgb festival{255, 0, 255};       // lunar festival
inline constexpr Rgb holiday_off{224, 0, 0};      // the "休" mark's ground
inline constexpr Rgb holiday_work{80, 80, 80};    // the "班" mark's ground
inline constexpr Rgb holiday_text{255, 255, 255}; // the "休" and "班" marks' character
}  // namespace month_colours

// The weekday of the grid's first column.
enum class WeekStart { sunday, monday };

// A day off or a make-up working day of the holiday arrangements.
enum class HolidayKind { none, off_day, work_day };

// One day cell: its day label, lunar label and the two marks.
struct DayCell {
    bool used = false;         // day label and lunar label are shown
    int day = 0;               // day of month (the labels' tag); 0 while never filled
    std::string day_text;      // the day number, decimal
    std::string lunar_text;    // lunar day, month name, observance, solar term or festival
    Rgb day_colour;            // colour of the day number
    Rgb lunar_colour;          // colour of the lunar text
    bool task_mark = false;    // the day has tasks
    bool note_mark = false;    // the day has a note
    HolidayKind holiday = HolidayKind::none;  // the "休" or "班" mark
    std::string holiday_tip;   // "春节 · 放假", "春节 · 调休上班"; empty without a mark

    bool operator==(const DayCell&) const = default;
};

// Everything the month view shows after filling it for one date.
struct MonthModel {
    std::string year_text;    // label_year
    std::string month_text;   // Label_month
    std::string china_text;   // Label_china: year stem and animal
    // Label_star: the selected day's constellation; empty optional = left unchanged.
    std::optional<std::string> star_text;
    std::array<DayCell, day_cell_count> cells;  // cells[n - 1] is cell n
    int selected_cell = 0;    // cell framed by the selection box; 0 = box left where it was
    bool fill_failed = false; // a mark look-up failed: the marks from that day on are not shown
    WeekStart week_start = WeekStart::sunday;  // the weekday of the first column

    // Cell n, 1 to 37.
    const DayCell& cell(int n) const { return cells.at(n - 1); }
};

// Whether the day with the given "yyyymmdd" key has tasks, or a note.
using DayMarkLookup = std::function<bool(const std::string& day_key)>;

// How the grid is laid out and what it marks besides tasks and notes.
struct MonthOptions {
    WeekStart week_start = WeekStart::sunday;
    const HolidayCalendar* holidays = nullptr;  // nullptr: no "休"/"班" marks
};

// The weekday names of the seven columns, from the first: "星期日" ... "星期六",
// or "星期一" ... "星期日".
std::array<const char*, 7> weekday_names(WeekStart start);

// Whether column `column` (0 to 6) holds Saturdays or Sundays: painted red.
bool weekend_column_of(int column, WeekStart start);

// Length of a month, 28 to 31.
int days_of_month(int year, int month);

// The date year-month-day with the day reduced to the month's length.
std::chrono::year_month_day clamped_date(int year, int month, int day);

// Cell (1 to 37) that shows `date` in its month's grid: the first day lies in
// the column of its weekday counted from the first day of the week.
int cell_of_date(std::chrono::year_month_day date, WeekStart start = WeekStart::sunday);

// The month view's contents for `date`. A look-up that throws ends the look-ups
// silently: every day of the month is still shown with its texts and the
// selection, with the marks found before the failure (a task mark found just
// before the same day's note look-up failed stays) and none after it.
MonthModel month_model(std::chrono::year_month_day date, const DayMarkLookup& has_tasks,
                       const DayMarkLookup& has_note, const MonthOptions& options = {});

// The same with the marks read from the database.
MonthModel month_model(std::chrono::year_month_day date, TSQLiteDatabase& database,
                       const MonthOptions& options = {});

// A year and a month.
struct YearMonth {
    int year = 0;
    int month = 0;

    bool operator==(const YearMonth&) const = default;
};

// The month before / after `shown`; unbounded, so 1901-01 steps back to 1900-12.
YearMonth month_before(YearMonth shown);
YearMonth month_after(YearMonth shown);
