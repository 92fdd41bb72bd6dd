#include "models/tasks/task_store.h"

#include "store/statements.h"
#include "store/transaction.h"

StoredDayTasks read_day_tasks(TSQLiteDatabase& db, std::string_view day_key)
{
    StoredDayTasks tasks;
    TSQLiteTable table = db.run_query(statements::day_tasks, {day_key});
    tasks.rows.reserve(std::size_t(table.row_total()));
    for (; !table.at_end(); table.next_row()) {
        tasks.rows.push_back({table.field_text("lb"), table.field_text("sState"), table.field_text("sItem")});
        for (const char* column : {"lb", "sState", "sItem"})
            tasks.exact = tasks.exact && table.field_is_exact_text(column);
    }
    return tasks;
}

std::vector<TaskRow> load_day_tasks(TSQLiteDatabase& db, std::string_view day_key)
{
    return read_day_tasks(db, day_key).rows;
}

namespace {

// The day's stored tasks replaced by rows, inside the caller's transaction.
void write_day_tasks(TSQLiteDatabase& db, std::string_view day_key, const std::vector<TaskRow>& rows)
{
    db.run_statement(statements::delete_day_tasks, {day_key});
    for (const TaskRow& row : rows)
        db.run_statement(statements::insert_task, {day_key, row.lb, row.sState, row.sItem});
}

} // namespace

void replace_day_tasks(TSQLiteDatabase& db, std::string_view day_key, const std::vector<TaskRow>& rows)
{
    TransactionGuard transaction(db);
    write_day_tasks(db, day_key, rows);
    transaction.commit();
}

void insert_task(TSQLiteDatabase& db, std::string_view day_key, const TaskRow& row)
{
    TransactionGuard transaction(db);
    db.run_statement(statements::insert_carried_task, {day_key, row.lb, row.sState, row.sItem});
    transaction.commit();
}

void move_task(TSQLiteDatabase& db, std::string_view target_key, const TaskRow& copy,
               std::string_view source_key, const std::vector<TaskRow>& source_rows)
{
    TransactionGuard transaction(db);
    db.run_statement(statements::insert_carried_task, {target_key, copy.lb, copy.sState, copy.sItem});
    write_day_tasks(db, source_key, source_rows);
    transaction.commit();
}

bool day_has_tasks(TSQLiteDatabase& db, std::string_view day_key)
{
    return db.has_rows(statements::day_has_tasks, {day_key});
}

std::vector<DayTreeNode> task_day_tree(TSQLiteDatabase& db)
{
    return read_day_tree(db, statements::all_task_days);
}
