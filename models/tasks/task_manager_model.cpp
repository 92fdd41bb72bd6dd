#include "models/tasks/task_manager_model.h"

#include "common/text.h"
#include "models/tasks/task_store.h"

TaskManagerModel::TaskManagerModel(TaskDays& days, TSQLiteDatabase& db) : day_(days), db_(db)
{
    day_.set_open_task_list(&grid_, &manager_day_);
}

std::vector<DayTreeNode> TaskManagerModel::read_tree() const
{
    return task_day_tree(db_);
}

TaskManagerModel::~TaskManagerModel()
{
    day_.set_open_task_list(nullptr, nullptr);
}

void TaskManagerModel::enable(bool add, bool edit, bool remove)
{
    add_enabled_ = add;
    edit_enabled_ = edit;
    delete_enabled_ = remove;
}

void TaskManagerModel::choose(const DayTreeNode* node)
{
    day_.savedata2fx_schedule(grid_, manager_day_);
    chosen_ = node;
    if (node && node->level == DayTreeNode::Level::day) {
        manager_day_ = day_key_of(*node);
        enable(false, false, false);
        try {
            day_.load_schedule(grid_, manager_day_);
        } catch (...) {
            // A day that could not be read takes no change, and nothing is
            // ever stored under it from this list.
            manager_day_.clear();
            throw;
        }
        enable(true, true, true);
    } else {
        grid_.load({});
        editing_.text.clear();
        enable(false, false, false);
    }
}

TaskRow TaskManagerModel::stored_task() const
{
    return task_row_of({editing_.category.value_or(0), editing_.state, stored_line_breaks(editing_.text)});
}

void TaskManagerModel::row_clicked()
{
    const TaskRow& row = grid_.row(grid_.current_row());
    editing_.state = task_state_of(row.sState);
    editing_.category = task_category_index(row.lb);
    editing_.text = shown_line_breaks(row.sItem);
}

TaskEdit TaskManagerModel::add()
{
    if (!add_enabled_)
        return TaskEdit::disabled;
    if (is_blank(editing_.text))
        return TaskEdit::refused;
    grid_.add(stored_task());
    editing_.text.clear();
    day_.set_tasks_dirty(true);
    edit_enabled_ = true;
    delete_enabled_ = true;
    return TaskEdit::changed;
}

TaskEdit TaskManagerModel::edit()
{
    if (!edit_enabled_)
        return TaskEdit::disabled;
    if (is_blank(editing_.text))
        return TaskEdit::refused;
    grid_.put_current(stored_task());
    day_.set_tasks_dirty(true);
    return TaskEdit::changed;
}

TaskEdit TaskManagerModel::remove()
{
    if (!delete_enabled_)
        return TaskEdit::disabled;
    const bool last = grid_.row_count() == 2;
    grid_.remove_current();
    if (last) {
        edit_enabled_ = false;
        delete_enabled_ = false;
    }
    day_.set_tasks_dirty(true);
    return TaskEdit::changed;
}

void TaskManagerModel::close()
{
    if (!day_.closed())
        day_.savedata2fx_schedule(grid_, manager_day_);
}

void TaskManagerModel::close_without_storing()
{
    day_.set_tasks_dirty(false);
}
