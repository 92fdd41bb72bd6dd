#pragma once
// The selected day as the main window shows it: the selection, the day's task
// list and note, and every sequence that changes them (save the day being left,
// select, refill the month, load). Toolkit-free: the window forwards what the
// user does and redraws through DayView.

#include "models/anniversaries/task_reminder.h"
#include "models/main/app_state.h"
#include "models/main/day_view.h"
#include "models/main/month_cells.h"
#include "models/notes/note_days.h"
#include "models/tasks/carry_over.h"
#include "models/tasks/task_days.h"
#include "models/tasks/task_grid.h"

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Refusals while the selected day's stored tasks or note could not be read:
// a change would store a list or a note the user never saw over the real one.
inline constexpr std::string_view unreadable_tasks_refusal = "这一天的任务未能读出，请重新选择这一天后再修改！";
inline constexpr std::string_view unreadable_note_refusal = "这一天的便笺未能读出，请重新选择这一天后再编辑！";

// Operations that throw (a database failure, an unwritable file) leave the
// model consistent: a failed save leaves the selection and the unsaved list as
// they were; a failed load leaves the new day selected with an empty list that
// accepts no change until the day is loaded again. Nothing is stored under a
// day whose tasks (or note) failed to load, from any list (or note area),
// until a load of them succeeds.
class DayModel : public TaskDays, public NoteDays {
public:
    DayModel(AppState& state, DayView& view);
    DayModel(const DayModel&) = delete;
    DayModel& operator=(const DayModel&) = delete;

    // The selected date: clamped_date(sel_year, sel_month, sel_day).
    std::chrono::year_month_day selected_date() const;
    // The month the month view shows (the last fill_month); the arrows step from it.
    YearMonth shown_month() const { return shown_; }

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

    // Redraws the month view for the month of `date` with that day framed;
    // changes no selection.
    void fill_month(std::chrono::year_month_day date);

    // The day task list. The grid and the key are arguments so that another
    // window's list can use the same operations.
    // Replaces the grid's rows with the day's stored tasks (emptied first).
    void load_schedule(TaskGrid& grid, const std::string& day_key) override;
    // Writes only when tasks_dirty is set, then refills the month.
    void savedata2fx_schedule(TaskGrid& grid, const std::string& day_key) override;
    // Writes the grid as the day's tasks in one transaction and clears tasks_dirty;
    // writes nothing for a day or a main list that could not be read.
    void savedata2fx_schedule2(TaskGrid& grid, const std::string& day_key);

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
    // The changes of the list; each sets tasks_dirty when it changed something
    // and returns whether it did. All refuse (false) while the tasks are unreadable.
    bool add_task(const PlanTask& task);
    bool remove_current_task();
    bool edit_current_task(const PlanTask& task);
    bool switch_current_task();

    // Carry-over of the current task: what to do before the dialog, and after
    // it. A move stores the copy and the day without the task in one
    // transaction before the list changes; a copy stores the copy alone. Then
    // the month of the target date is shown.
    CarryOver carry_over_start() const;
    CarryOver carry_over_finish(const std::optional<TaskChangeResult>& answer);

    // The selected day's note as shown (line breaks as LF).
    const std::string& note() const { return note_; }
    // False while the selected day's note could not be read.
    bool note_readable() const { return note_readable_; }
    // The day note. The text and the key are arguments so that another
    // window's note area can use the same operations; line breaks are LF.
    // Replaces `area` with the day's stored note (emptied first).
    void load_note(std::string& area, const std::string& day_key) override;
    // Stores `area` as the day's note (trimmed; empty removes it), then refills the month.
    void savedata2fx_note(const std::string& area, const std::string& day_key) override;
    // Stores `area` as the day's note; an empty key, a day whose note could
    // not be read, or the unread note area of the main window stores nothing.
    void savedata2fx_note2(const std::string& area, const std::string& day_key);
    // The note editor confirmed `text` for the selected day: the note area
    // shows it and it is stored. Refused (false) while the note is unreadable.
    bool confirm_note(const std::string& text);

    // The task manager opened from the main window: the main list stored if
    // changed, `show_manager` run, then the month refilled and the selected
    // day's tasks loaded again, so that the list shows what the manager left.
    void open_task_manager(const std::function<void()>& show_manager);
    // The note manager likewise: `show_manager`, then the month refilled and
    // the selected day's note loaded again.
    void open_note_manager(const std::function<void()>& show_manager);
    // While the task manager's list is open, tasks_dirty belongs to it and the
    // shutdown step stores that list under its day; nullptr: the main list again.
    void set_open_task_list(TaskGrid* grid, const std::string* day_key) override;
    // Another window's list changed, or its changes were given up: tasks_dirty.
    void set_tasks_dirty(bool dirty) override;
    // While the note manager is open, the shutdown step stores its note
    // through `store` (which stores only a changed note); empty: none open.
    void set_open_note_store(std::function<void()> store) override;

    // The task reminder's count of today's tasks: the list on show when today
    // is selected (unsaved changes included), otherwise today's stored tasks.
    TaskCount taskcheck(std::chrono::year_month_day today);

    // The shutdown step: `save_settings`, the pending task changes, an open
    // note manager's changed note, the database closed. Runs at most once;
    // every step runs even when one before it failed. Returns the failures' texts.
    std::vector<std::string> doformclose(const std::function<void()>& save_settings);
    bool closed() const override { return closed_; }

private:
    // Saves the day being left, selects year-month-day, refills, loads.
    void change_selection(int year, int month, int day);
    // Loads the selected day's tasks and note; each that fails leaves its part
    // empty and unreadable. Throws the first failure after trying both.
    void load_day();
    // Loads and shows one part of the selected day; a failure leaves it empty
    // and unreadable, shown, and is rethrown.
    void load_tasks();
    void load_shown_note();
    bool changed(bool change);

    AppState& state_;
    DayView& view_;
    TaskGrid grid_;
    std::string note_;
    YearMonth shown_;
    bool tasks_readable_ = true;
    bool tasks_inexact_ = false;  // read, but not exact
    bool note_readable_ = true;
    // The days whose last load of tasks (of a note), into whichever list
    // (area), failed: nothing is stored under them.
    std::set<std::string> unread_task_days_;
    std::set<std::string> unread_note_days_;
    bool closed_ = false;
    TaskGrid* open_grid_ = nullptr;            // the task manager's list while it is open
    const std::string* open_day_key_ = nullptr;
    std::function<void()> open_note_store_;    // the note manager's while it is open
};
