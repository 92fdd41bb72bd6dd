#pragma once
// The task manager: the list of the day chosen in the tree, the editing area
// under it and its buttons. Loads and stores its own list and day through the
// same operations as the main window's list (TaskDays).

#include "models/tasks/task_days.h"
#include "models/tasks/task_grid.h"
#include "store/day_tree.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TSQLiteDatabase;

inline constexpr std::string_view blank_task_refusal = "请填写计划任务的内容！";
// The first sentence of the question when the day shown cannot be stored as
// the window closes.
inline constexpr std::string_view unstored_tasks_on_close = "这一天的任务修改未能保存。";

// What the editing area holds.
struct TaskEditing {
    std::optional<int> category;  // 0 to 3 for "重要，急" to "不重要，不急"; none chosen
    TaskState state = TaskState::open;
    std::string text;             // kept as typed, line breaks as LF

    bool operator==(const TaskEditing&) const = default;
};

// What an editing button did.
enum class TaskEdit {
    changed,   // the list changed; tasks_dirty is set
    refused,   // the text is blank: blank_task_refusal
    disabled,  // the button is disabled: nothing happened
};

// While it exists, the shutdown step stores this list (TaskDays::set_open_task_list).
class TaskManagerModel {
public:
    // Reads and stores the days' lists through `days`; reads its tree from `db`.
    TaskManagerModel(TaskDays& days, TSQLiteDatabase& db);
    ~TaskManagerModel();
    TaskManagerModel(const TaskManagerModel&) = delete;
    TaskManagerModel& operator=(const TaskManagerModel&) = delete;

    // The days that have tasks, read from the data file, for the tree; the
    // nodes chosen are nodes of it.
    std::vector<DayTreeNode> read_tree() const;

    const TaskGrid& grid() const { return grid_; }
    // The same grid for the list view, which moves its current row on clicks.
    TaskGrid& grid_for_view() { return grid_; }
    // The day the list shows; empty until a day node is chosen.
    const std::string& manager_day() const { return manager_day_; }
    // The node last chosen; nullptr at first.
    const DayTreeNode* chosen() const { return chosen_; }

    const TaskEditing& editing() const { return editing_; }
    // The user changed the editing area.
    void set_editing(TaskEditing editing) { editing_ = std::move(editing); }

    bool add_enabled() const { return add_enabled_; }
    bool edit_enabled() const { return edit_enabled_; }
    bool delete_enabled() const { return delete_enabled_; }

    // A node chosen in the tree: the day shown is stored if changed, then a
    // day node's tasks are loaded, or a year or month node empties the list
    // and the text. A failed store changes nothing; a failed load leaves the
    // list empty with every button disabled.
    void choose(const DayTreeNode* node);
    // The list's current row was clicked: its task goes into the editing area.
    void row_clicked();
    // The buttons below store the text with its line breaks as CR LF, as the
    // note editor stores a note's.
    // "增加(&A)": the editing area as a new task at the end of the list.
    TaskEdit add();
    // "修改(&E)": the editing area written over the current row.
    TaskEdit edit();
    // "删除": the current row removed without asking.
    TaskEdit remove();
    // The window closes, in any way: the day shown is stored if changed.
    // After the shutdown step it stores nothing: that step tried the store
    // once, and the database is closed.
    void close();
    // The user chose to close although the store failed: the changes of the
    // day shown are dropped.
    void close_without_storing();

private:
    void enable(bool add, bool edit, bool remove);
    // The editing area as a row of the list.
    TaskRow stored_task() const;

    TaskDays& day_;
    TSQLiteDatabase& db_;
    TaskGrid grid_;
    std::string manager_day_;
    const DayTreeNode* chosen_ = nullptr;
    TaskEditing editing_ {0, TaskState::open, {}};
    bool add_enabled_ = false;
    bool edit_enabled_ = false;
    bool delete_enabled_ = false;
};
