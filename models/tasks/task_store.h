#pragma once
// Reading and writing a day's tasks in the data file.

#include "store/day_tree.h"
#include "store/rows.h"
#include "store/sqlite_database.h"

#include <string>
#include <string_view>
#include <vector>

// What the user reads when a day's stored tasks are not exact (StoredDayTasks):
// the day is shown as far as it can be and takes no change.
inline constexpr std::string_view inexact_tasks_failure =
    "这一天的任务中有别的程序写入、Kelvara无法照原样显示的内容。为免改动或丢失这些内容，"
    "这一天的任务只能查看，不能修改。";
inline constexpr std::string_view inexact_tasks_refusal = "这一天的任务中有Kelvara无法照原样显示的内容，不能修改！";

// A day's tasks were read but are not exact; what() is inexact_tasks_failure.
class EInexactTasks : public ESQLiteException {
public:
    EInexactTasks() : ESQLiteException(std::string(inexact_tasks_failure)) {}
};

// A day's stored tasks as the lists hold them.
struct StoredDayTasks {
    std::vector<TaskRow> rows;  // in the order they were stored
    // False when a value is not held exactly as stored (NULL, a number, a
    // blob or a text with a NUL byte, which only another program writes):
    // storing the list would change or drop it.
    bool exact = true;
};

// The day's tasks in the order they were stored, and whether they are exact.
StoredDayTasks read_day_tasks(TSQLiteDatabase& db, std::string_view day_key);
// The day's tasks in the order they were stored (as far as they can be held).
std::vector<TaskRow> load_day_tasks(TSQLiteDatabase& db, std::string_view day_key);

// Replaces the day's stored tasks by rows, in one transaction: on failure the
// day keeps its previous rows and the error is rethrown.
void replace_day_tasks(TSQLiteDatabase& db, std::string_view day_key, const std::vector<TaskRow>& rows);

// Adds one task after the day's stored tasks (a carried-over copy), in its own transaction.
void insert_task(TSQLiteDatabase& db, std::string_view day_key, const TaskRow& row);

// A task moved to another day: `copy` added after the target day's tasks and the
// source day's tasks replaced by `source_rows`, in one transaction, so that the
// task is never on both days or on neither.
void move_task(TSQLiteDatabase& db, std::string_view target_key, const TaskRow& copy,
               std::string_view source_key, const std::vector<TaskRow>& source_rows);

// True when the day has at least one stored task (the month view's task mark).
bool day_has_tasks(TSQLiteDatabase& db, std::string_view day_key);

// The days that have tasks, as the task manager's tree.
std::vector<DayTreeNode> task_day_tree(TSQLiteDatabase& db);
