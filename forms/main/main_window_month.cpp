// The main window's month view handlers: selecting a day, stepping months and
// years, going to today. DayModel saves the day being left first.

#include "forms/main/main_window.h"

#include "forms/main/month_view.h"
#include "models/main/clock.h"
#include "models/main/day_model.h"
#include "widgets/error_box.h"

void TFRM_Date::connect_month_view()
{
    // The click that follows a mouse-down is not handled: the mouse-down has
    // selected the day already, and by the release the cell under the mouse
    // may show another day of the refilled month.
    connect(month_view_, &MonthView::day_pressed, this, &TFRM_Date::CnDayMouseDown);
    connect(month_view_, &MonthView::previous_month_clicked, this, &TFRM_Date::sb_date_leftClick);
    connect(month_view_, &MonthView::next_month_clicked, this, &TFRM_Date::sb_date_rightClick);
    connect(month_view_, &MonthView::month_chosen, this, &TFRM_Date::MenuMonth_1Click);
    connect(month_view_, &MonthView::year_chosen, this, &TFRM_Date::MenuYearClick);
    connect(month_view_, &MonthView::today_clicked, this, &TFRM_Date::lb_todayClick);
}

void TFRM_Date::CnDayMouseDown(int day)
{
    run_action(this, [&] { day_.selection.select_day(day); });
}

void TFRM_Date::sb_date_leftClick()
{
    run_action(this, [&] { day_.selection.previous_month(); });
}

void TFRM_Date::sb_date_rightClick()
{
    run_action(this, [&] { day_.selection.next_month(); });
}

void TFRM_Date::MenuMonth_1Click(int month)
{
    run_action(this, [&] { day_.selection.choose_month(month); });
}

void TFRM_Date::MenuYearClick(int year)
{
    run_action(this, [&] { day_.selection.choose_year(year); });
}

void TFRM_Date::lb_todayClick()
{
    run_action(this, [&] { day_.selection.go_to_today(clock_.today()); });
}
