// The main window's day task list: load, save, and the buttons under it.

#include "app/main_window.h"

#include "app/clock.h"
#include "app/error_box.h"
#include "tasks/carry_over.h"
#include "tasks/task_change_dialog.h"
#include "tasks/task_dialog.h"
#include "notes/note_area.h"
#include "tasks/task_grid_view.h"
#include "tasks/task_store.h"
#include "ui/controls.h"


void TFRM_Date::load_schedule(TaskGrid& grid, const std::string& day_key)
{
    grid.load(load_day_tasks(state_.database, day_key));
}

void TFRM_Date::savedata2fx_schedule(TaskGrid& grid, const std::string& day_key)
{
    if (!state_.tasks_dirty)
        return;
    savedata2fx_schedule2(grid, day_key);
    fill_month(selected_date());
}

void TFRM_Date::savedata2fx_schedule2(TaskGrid& grid, const std::string& day_key)
{
    // One transaction: a failed save leaves the stored day as it was, and the
    // flag stays set so the list is written again at the next save.
    if (!day_key.empty())
        replace_day_tasks(state_.database, day_key, grid.rows_to_save());
    state_.tasks_dirty = false;
}

void TFRM_Date::sg_mon_logDblClick()
{
    if (task_grid_.switch_state()) {
        state_.tasks_dirty = true;
        sg_mon_log->refresh();
    }
}

void TFRM_Date::bt_plan_addClick()
{
    const auto task = show_plan(this, std::nullopt);
    if (!task)
        return;
    task_grid_.add(task_row_of(*task));
    state_.tasks_dirty = true;
    sg_mon_log->refresh();
}

void TFRM_Date::bt_plan_delClick()
{
    if (task_grid_.remove_current()) {
        state_.tasks_dirty = true;
        sg_mon_log->refresh();
    }
}

void TFRM_Date::bt_plan_editClick()
{
    const auto current = task_grid_.current_task();
    if (!current)
        return;
    const auto task = show_plan(this, current);
    if (!task)
        return;
    task_grid_.edit_current(*task);
    state_.tasks_dirty = true;
    sg_mon_log->refresh();
}

// Carries the current task over to another day: the copy is stored at once,
// the removal from this day waits for the day's next save.
void TFRM_Date::Button2Click()
{
    const CarryOver start = carry_over_start(task_grid_);
    if (start.kind == CarryOver::Kind::refused)
        show_refusal(this, QString::fromStdString(start.message));
    if (start.kind != CarryOver::Kind::ask)
        return;
    const auto answer = show_taskchange(this, clock_.today());
    const CarryOver step = carry_over_finish(task_grid_, state_.sel_daykey, answer);
    if (step.kind == CarryOver::Kind::refused)
        show_refusal(this, QString::fromStdString(step.message));
    if (step.kind != CarryOver::Kind::insert)
        return;
    const bool stored = run_action(this, [&] {
        insert_task(state_.database, step.target_key, step.copy);
        fill_month(answer->date);
    });
    if (stored && step.remove_source)
        bt_plan_delClick();
}
