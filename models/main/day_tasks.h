#pragma once
// The selected day's task list in the main window, and the stored days' task
// lists as every window's list reaches them (TaskDays): loaded emptied first,
// stored only when changed, never written over a day that could not be read.

#include "models/main/app_state.h"
#include "models/main/day_view.h"
#include "models/tasks/task_days.h"
#include "models/tasks/task_grid.h"

#include <set>
#include <string>
#include <string_view>

class MonthShown;

// Refusal while the selected day's stored tasks could not be read: a change
// would store a list the user never saw over the real one.
inline constexpr std::string_view unreadable_tasks_refusal = "这一天的任务未能读出，请重新选择这一天后再修改！";

// A failed save leaves the unsaved list as it was; a failed load leaves the
// list empty (or, for rows the list cannot hold exactly, shown as far as it
// can be) and accepting no change until the day is loaded again. Nothing is
// stored under a day whose tasks failed to load, from any list, until a load
// of them succeeds.
class DayTasks : public TaskDays {
public:
    DayTasks(AppState& state, DayView& view, MonthShown& month);
    DayTasks(const DayTasks&) = delete;
    DayTasks& operator=(const DayTasks&) = delete;

    // Replaces the grid's rows with the day's stored tasks (emptied first).
    void load_schedule(TaskGrid& grid, const std::string& day_key) override;
    // Writes only when tasks_dirty is set, then refills the month.
    void savedata2fx_schedule(TaskGrid& grid, const std::string& day_key) override;
    // Writes the grid as the day's tasks in one transaction and clears tasks_dirty;
    // writes nothing for a day or a main list that could not be read.
    void savedata2fx_schedule2(TaskGrid& grid, const std::string& day_key);

    // Loads the selected day's tasks into the main list and has it redrawn;
    // a failure leaves the list unreadable, redrawn, and is rethrown.
    void load_tasks();

    // The main task list of the selected day.
    const TaskGrid& task_grid() const { return grid_; }
    // The same grid for the list view, which moves its current row on clicks
    // and keys (not a change); changes go through the functions below.
    TaskGrid& grid_for_view() { return grid_; }
    // False while the selected day's tasks could not be read, or were read
    // but are not exact (StoredDayTasks).
    bool tasks_readable() const { return tasks_readable_; }
    // Why the list takes no change: empty while it does.
    std::string_view tasks_refusal() const;
    // The changes of the list; each that changed something sets tasks_dirty
    // and has the list redrawn, and returns whether it did. All refuse
    // (false) while the tasks are unreadable.
    bool add_task(const PlanTask& task);
    bool remove_current_task();
    bool edit_current_task(const PlanTask& task);
    bool switch_current_task();
    // The list is `grid` as it now stands stored (a move took a task out of
    // it): tasks_dirty cleared, the list redrawn.
    void stored_as(TaskGrid grid);

    // While the task manager's list is open, tasks_dirty belongs to it and the
    // shutdown step stores that list under its day; nullptr: the main list again.
    void set_open_task_list(TaskGrid* grid, const std::string* day_key) override;
    // Another window's list changed, or its changes were given up: tasks_dirty.
    void set_tasks_dirty(bool dirty) override;
    bool closed() const override { return state_.closed; }
    // The shutdown step's store: when tasks_dirty, the open list (the task
    // manager's, or else the main one) under its day. The month is not
    // refilled: its window is closing.
    void store_pending_tasks();

private:
    bool changed(bool change);

    AppState& state_;
    DayView& view_;
    MonthShown& month_;
    TaskGrid grid_;
    bool tasks_readable_ = true;
    bool tasks_inexact_ = false;  // read, but not exact
    // The days whose last load of tasks, into whichever list, failed: nothing
    // is stored under them.
    std::set<std::string> unread_task_days_;
    TaskGrid* open_grid_ = nullptr;            // the task manager's list while it is open
    const std::string* open_day_key_ = nullptr;
};
