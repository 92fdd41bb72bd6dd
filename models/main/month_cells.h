#pragma once
// What the month view shows for one date: header texts, the 37 day cells and
// the place of the selection box. Toolkit-free; the widget only applies it.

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
}  // namespace month_colours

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

    // Cell n, 1 to 37.
    const DayCell& cell(int n) const { return cells.at(n - 1); }
};

// Whether the day with the given "yyyymmdd" key has tasks, or a note.
using DayMarkLookup = std::function<bool(const std::string& day_key)>;

// Length of a month, 28 to 31.
int days_of_month(int year, int month);

// The date year-month-day with the day reduced to the month's length.
std::chrono::year_month_day clamped_date(int year, int month, int day);

// Cell (1 to 37) that shows `date` in its month's grid; weeks start on Sunday.
int cell_of_date(std::chrono::year_month_day date);

// The month view's contents for `date`. A look-up that throws ends the look-ups
// silently: every day of the month is still shown with its texts and the
// selection, with the marks found before the failure (a task mark found just
// before the same day's note look-up failed stays) and none after it.
MonthModel month_model(std::chrono::year_month_day date, const DayMarkLookup& has_tasks,
                       const DayMarkLookup& has_note);

// The same with the marks read from the database.
MonthModel month_model(std::chrono::year_month_day date, TSQLiteDatabase& database);

// A year and a month.
struct YearMonth {
    int year = 0;
    int month = 0;

    bool operator==(const YearMonth&) const = default;
};

// The month before / after `shown`; unbounded, so 1901-01 steps back to 1900-12.
YearMonth month_before(YearMonth shown);
YearMonth month_after(YearMonth shown);
