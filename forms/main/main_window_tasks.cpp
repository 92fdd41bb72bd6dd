// The main window's day task list: the buttons under it and the double-click.

#include "forms/main/main_window.h"

#include "forms/tasks/task_change_dialog.h"
#include "forms/tasks/task_dialog.h"
#include "forms/tasks/task_manager.h"
#include "models/main/clock.h"
#include "models/main/day_model.h"
#include "widgets/controls.h"
#include "widgets/conversions.h"
#include "widgets/error_box.h"

// Shows the refusal when the day's tasks could not be read exactly.
bool TFRM_Date::tasks_refused()
{
    const std::string_view refusal = day_.tasks.tasks_refusal();
    if (refusal.empty())
        return false;
    show_refusal(this, qt_text(refusal));
    return true;
}

void TFRM_Date::sg_mon_logDblClick()
{
    day_.tasks.switch_current_task();
}

void TFRM_Date::bt_plan_addClick()
{
    if (tasks_refused())
        return;
    const auto task = show_plan(this, std::nullopt);
    if (task)
        day_.tasks.add_task(*task);
}

void TFRM_Date::bt_plan_delClick()
{
    day_.tasks.remove_current_task();
}

void TFRM_Date::bt_plan_editClick()
{
    const auto current = day_.tasks.task_grid().current_task();
    if (!current || tasks_refused())
        return;
    const auto task = show_plan(this, current);
    if (task)
        day_.tasks.edit_current_task(*task);
}

// Carries the current task over to another day. A move stores the copy and
// this day without the task together; a copy stores the copy alone.
void TFRM_Date::Button2Click()
{
    const CarryOver start = day_.carry_over.carry_over_start();
    if (start.kind == CarryOver::Kind::refused)
        show_refusal(this, QString::fromStdString(start.message));
    if (start.kind != CarryOver::Kind::ask)
        return;
    const auto answer = show_taskchange(this, clock_.today());
    run_action(this, [&] {
        const CarryOver step = day_.carry_over.carry_over_finish(answer);
        if (step.kind == CarryOver::Kind::refused)
            show_refusal(this, QString::fromStdString(step.message));
    });
}

// The task manager: the list stored first, then, once the manager has closed,
// the month refilled and the list loaded with what the manager left.
void TFRM_Date::Button8Click()
{
    run_action(this, [this] {
        day_.managers.open_task_manager([this] { show_schedule_manage(day_.tasks, state_.database, this); });
    });
}
