#include "models/main/day_selection.h"

#include "models/main/day_note.h"
#include "models/main/day_tasks.h"
#include "store/day_key.h"

#include <exception>

using namespace std::chrono;

MonthShown::MonthShown(AppState& state, DayView& view) : state_(state), view_(view) {}

year_month_day MonthShown::selected_date() const
{
    return clamped_date(state_.sel_year, state_.sel_month, state_.sel_day);
}

void MonthShown::fill_month(year_month_day date)
{
    const MonthOptions options{week_starts_monday(state_.settings) ? WeekStart::monday : WeekStart::sunday,
                               holiday_marks_shown(state_.settings) ? &state_.holidays : nullptr};
    view_.show_month(month_model(date, state_.database, options));
    shown_ = {int(date.year()), int(unsigned(date.month()))};
}

void MonthShown::refill_month()
{
    // A store of the shutdown step (an open manager's) redraws nothing: the
    // window is closing.
    if (!state_.closed)
        fill_month(selected_date());
}

DaySelection::DaySelection(AppState& state, MonthShown& month, DayTasks& tasks, DayNote& note)
    : state_(state), month_(month), tasks_(tasks), note_(note)
{
}

void DaySelection::show_first_day(year_month_day start_date)
{
    select_and_load(int(start_date.year()), int(unsigned(start_date.month())), int(unsigned(start_date.day())));
}

void DaySelection::change_selection(int year, int month, int day)
{
    // When the day being left cannot be written, the action ends here with
    // the selection and the unsaved list untouched.
    tasks_.savedata2fx_schedule(tasks_.grid_for_view(), state_.sel_daykey);
    select_and_load(year, month, day);
}

void DaySelection::select_and_load(int year, int month, int day)
{
    state_.sel_year = static_cast<std::uint16_t>(year);
    state_.sel_month = static_cast<std::uint16_t>(month);
    state_.sel_day = static_cast<std::uint16_t>(day);
    const year_month_day date = month_.selected_date();
    state_.sel_daykey = day_key(date);
    month_.fill_month(date);
    load_day();
}

void DaySelection::select_day(int day)
{
    change_selection(state_.sel_year, state_.sel_month, day);
}

void DaySelection::previous_month()
{
    const YearMonth to = month_before(month_.shown());
    change_selection(to.year, to.month, state_.sel_day);
}

void DaySelection::next_month()
{
    const YearMonth to = month_after(month_.shown());
    change_selection(to.year, to.month, state_.sel_day);
}

void DaySelection::choose_month(int month)
{
    change_selection(state_.sel_year, month, state_.sel_day);
}

void DaySelection::choose_year(int year)
{
    change_selection(year, state_.sel_month, state_.sel_day);
}

void DaySelection::go_to_today(year_month_day today)
{
    change_selection(int(today.year()), int(unsigned(today.month())), int(unsigned(today.day())));
}

void DaySelection::load_day()
{
    std::exception_ptr failure;
    const auto attempt = [&failure](const auto& load) {
        try {
            load();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    };
    attempt([this] { tasks_.load_tasks(); });
    attempt([this] { note_.load_shown_note(); });
    if (failure)
        std::rethrow_exception(failure);
}
