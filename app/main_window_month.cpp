// The main window's month view handlers: selecting a day, stepping months and
// years, going to today. Every change saves the day being left first.

#include "app/main_window.h"

#include "app/clock.h"
#include "app/error_box.h"
#include "app/month_view.h"
#include "notes/note_area.h"
#include "store/day_key.h"
#include "tasks/task_grid_view.h"

std::chrono::year_month_day TFRM_Date::selected_date() const
{
    return clamped_date(state_.sel_year, state_.sel_month, state_.sel_day);
}

void TFRM_Date::fill_month(std::chrono::year_month_day date)
{
    month_view_->show_month(month_model(date, state_.database));
}

void TFRM_Date::connect_month_view()
{
    connect(month_view_, &MonthView::day_pressed, this, &TFRM_Date::CnDayMouseDown);
    connect(month_view_, &MonthView::day_clicked, this, &TFRM_Date::CnDayClick);
    connect(month_view_, &MonthView::previous_month_clicked, this, &TFRM_Date::sb_date_leftClick);
    connect(month_view_, &MonthView::next_month_clicked, this, &TFRM_Date::sb_date_rightClick);
    connect(month_view_, &MonthView::month_chosen, this, &TFRM_Date::MenuMonth_1Click);
    connect(month_view_, &MonthView::year_chosen, this, &TFRM_Date::MenuYearClick);
    connect(month_view_, &MonthView::today_clicked, this, &TFRM_Date::lb_todayClick);
}

void TFRM_Date::change_selection(int year, int month, int day)
{
    run_action(this, [&] {
        // The day being left is written first; when that fails the action
        // ends with the selection and the unsaved list untouched.
        savedata2fx_schedule(task_grid_, state_.sel_daykey);
        state_.sel_year = static_cast<std::uint16_t>(year);
        state_.sel_month = static_cast<std::uint16_t>(month);
        state_.sel_day = static_cast<std::uint16_t>(day);
        const auto date = selected_date();
        state_.sel_daykey = day_key(date);
        fill_month(date);
        load_schedule(task_grid_, state_.sel_daykey);
        sg_mon_log->refresh();
        load_note(Memo_note, state_.sel_daykey);
    });
}

void TFRM_Date::CnDayMouseDown(int day)
{
    change_selection(state_.sel_year, state_.sel_month, day);
}

void TFRM_Date::CnDayClick(int day)
{
    state_.sel_day = static_cast<std::uint16_t>(day);
}

// The arrows step from the month the header shows; sel_day stays as chosen.
void TFRM_Date::sb_date_leftClick()
{
    const YearMonth ym = month_before(month_view_->year_text().toStdString(),
                                      month_view_->month_text().toStdString());
    change_selection(ym.year, ym.month, state_.sel_day);
}

void TFRM_Date::sb_date_rightClick()
{
    const YearMonth ym = month_after(month_view_->year_text().toStdString(),
                                     month_view_->month_text().toStdString());
    change_selection(ym.year, ym.month, state_.sel_day);
}

void TFRM_Date::MenuMonth_1Click(int month)
{
    change_selection(state_.sel_year, month, state_.sel_day);
}

void TFRM_Date::MenuYearClick(int year)
{
    change_selection(year, state_.sel_month, state_.sel_day);
}

void TFRM_Date::lb_todayClick()
{
    const auto today = clock_.today();
    change_selection(int(today.year()), int(unsigned(today.month())), int(unsigned(today.day())));
}
