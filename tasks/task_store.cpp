#include "tasks/task_store.h"

#include "store/statements.h"
#include "store/transaction.h"

std::vector<TaskRow> load_day_tasks(TSQLiteDatabase& db, std::string_view day_key)
{
    std::vector<TaskRow> rows;
    TSQLiteTable table = db.run_query(statements::day_tasks, {day_key});
    rows.reserve(std::size_t(table.row_total()));
    for (; !table.at_end(); table.next_row())
        rows.push_back({table.field_text("lb"), table.field_text("sState"), table.field_text("sItem")});
    return rows;
}

void replace_day_tasks(TSQLiteDatabase& db, std::string_view day_key, const std::vector<TaskRow>& rows)
{
    TransactionGuard transaction(db);
    db.run_statement(statements::delete_day_tasks, {day_key});
    for (const TaskRow& row : rows)
        db.run_statement(statements::insert_task, {day_key, row.lb, row.sState, row.sItem});
    transaction.commit();
}

void insert_task(TSQLiteDatabase& db, std::string_view day_key, const TaskRow& row)
{
    TransactionGuard transaction(db);
    db.run_statement(statements::insert_carried_task, {day_key, row.lb, row.sState, row.sItem});
    transaction.commit();
}

bool day_has_tasks(TSQLiteDatabase& db, std::string_view day_key)
{
    return db.has_rows(statements::day_has_tasks, {day_key});
}
