#include "models/main/day_tasks.h"

#include "models/main/day_selection.h"
#include "models/tasks/task_store.h"

DayTasks::DayTasks(AppState& state, DayView& view, MonthShown& month) : state_(state), view_(view), month_(month) {}

void DayTasks::load_tasks()
{
    tasks_readable_ = false;
    tasks_inexact_ = false;
    try {
        load_schedule(grid_, state_.sel_daykey);
        tasks_readable_ = true;
    } catch (const EInexactTasks&) {
        tasks_inexact_ = true;
        view_.show_tasks();
        throw;
    } catch (...) {
        view_.show_tasks();
        throw;
    }
    view_.show_tasks();
}

void DayTasks::load_schedule(TaskGrid& grid, const std::string& day_key)
{
    // Emptied first: a failed read must never leave another day's tasks on show.
    grid.load({});
    unread_task_days_.insert(day_key);
    const StoredDayTasks stored = read_day_tasks(state_.database, day_key);
    // Rows another program wrote that the list cannot hold exactly are shown
    // as far as they can be; the day stays unread, so that no save changes them.
    grid.load(stored.rows);
    if (!stored.exact)
        throw EInexactTasks();
    unread_task_days_.erase(day_key);
}

std::string_view DayTasks::tasks_refusal() const
{
    if (tasks_readable_)
        return {};
    return tasks_inexact_ ? inexact_tasks_refusal : unreadable_tasks_refusal;
}

void DayTasks::savedata2fx_schedule(TaskGrid& grid, const std::string& day_key)
{
    if (!state_.tasks_dirty)
        return;
    savedata2fx_schedule2(grid, day_key);
    month_.refill_month();
}

void DayTasks::savedata2fx_schedule2(TaskGrid& grid, const std::string& day_key)
{
    // A day whose tasks could not be read is never written over.
    const bool unread = (&grid == &grid_ && !tasks_readable_) || unread_task_days_.contains(day_key);
    if (!day_key.empty() && !unread)
        replace_day_tasks(state_.database, day_key, grid.rows_to_save());
    state_.tasks_dirty = false;
}

bool DayTasks::changed(bool change)
{
    if (change) {
        state_.tasks_dirty = true;
        view_.show_tasks();
    }
    return change;
}

bool DayTasks::add_task(const PlanTask& task)
{
    return tasks_readable_ && changed(grid_.add(task_row_of(task)));
}

bool DayTasks::remove_current_task()
{
    return tasks_readable_ && changed(grid_.remove_current());
}

bool DayTasks::edit_current_task(const PlanTask& task)
{
    return tasks_readable_ && changed(grid_.edit_current(task));
}

bool DayTasks::switch_current_task()
{
    return tasks_readable_ && changed(grid_.switch_state());
}

void DayTasks::stored_as(TaskGrid grid)
{
    grid_ = std::move(grid);
    state_.tasks_dirty = false;
    view_.show_tasks();
}

void DayTasks::set_open_task_list(TaskGrid* grid, const std::string* day_key)
{
    open_grid_ = grid;
    open_day_key_ = day_key;
}

void DayTasks::set_tasks_dirty(bool dirty)
{
    state_.tasks_dirty = dirty;
}

void DayTasks::store_pending_tasks()
{
    if (!state_.tasks_dirty)
        return;
    if (open_grid_)
        savedata2fx_schedule2(*open_grid_, *open_day_key_);
    else
        savedata2fx_schedule2(grid_, state_.sel_daykey);
}
