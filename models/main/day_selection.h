#pragma once
// The selection and the month on show: which day the main window shows, the
// month view around it, and every way of choosing another day (the grid, the
// arrows, the header menus, "转到今天"). Choosing a day stores the day being
// left, selects the new one, refills the month and loads it.

#include "models/main/app_state.h"
#include "models/main/day_view.h"
#include "models/main/month_cells.h"

#include <chrono>

class DayNote;
class DayTasks;

// The month the month view shows, filled from the data file.
class MonthShown {
public:
    MonthShown(AppState& state, DayView& view);

    // The selected date: clamped_date(sel_year, sel_month, sel_day).
    std::chrono::year_month_day selected_date() const;
    // Redraws the month view for the month of `date` with that day framed;
    // changes no selection.
    void fill_month(std::chrono::year_month_day date);
    // The month of the selected date drawn again: its marks after a write.
    // Nothing once the shutdown step has run: its window is closing.
    void refill_month();
    // The month of the last fill_month; the arrows step from it.
    YearMonth shown() const { return shown_; }

private:
    AppState& state_;
    DayView& view_;
    YearMonth shown_;
};

// A failed save of the day being left ends the change with the selection and
// the unsaved list untouched; a failed load leaves the new day selected, the
// part that failed empty and unreadable (DayTasks, DayNote).
class DaySelection {
public:
    DaySelection(AppState& state, MonthShown& month, DayTasks& tasks, DayNote& note);

    // The first show: selects `start_date` and loads it, with no save before.
    void show_first_day(std::chrono::year_month_day start_date);
    // A day of the selected month chosen in the grid (the day as chosen, unclamped).
    void select_day(int day);
    // The arrows: the month before / after the one shown, sel_day kept.
    void previous_month();
    void next_month();
    // The header menus: another month of the selected year, another year of the selected month.
    void choose_month(int month);
    void choose_year(int year);
    // "转到今天".
    void go_to_today(std::chrono::year_month_day today);

private:
    // Saves the day being left, selects year-month-day, refills, loads.
    void change_selection(int year, int month, int day);
    // Selects year-month-day (the day kept as given, unclamped), then fills
    // the month of the selected date and loads that day.
    void select_and_load(int year, int month, int day);
    // Loads the selected day's tasks and note; each that fails leaves its part
    // empty and unreadable. Throws the first failure after trying both.
    void load_day();

    AppState& state_;
    MonthShown& month_;
    DayTasks& tasks_;
    DayNote& note_;
};
