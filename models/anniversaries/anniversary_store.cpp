#include "models/anniversaries/anniversary_store.h"

#include "store/statements.h"
#include "store/transaction.h"

std::vector<AnniversaryRow> load_anniversaries(TSQLiteDatabase& db)
{
    std::vector<AnniversaryRow> rows;
    TSQLiteTable table = db.run_query(statements::all_anniversaries);
    rows.reserve(std::size_t(table.row_total()));
    for (; !table.at_end(); table.next_row())
        rows.push_back({table.field_text("sDate"), table.field_text("txDays"), table.field_text("sState"),
                        table.field_text("Desc"), table.field_text("sourcebz")});
    return rows;
}

void replace_anniversaries(TSQLiteDatabase& db, const std::vector<AnniversaryRow>& rows)
{
    TransactionGuard transaction(db);
    db.run_statement(statements::delete_anniversaries);
    for (const AnniversaryRow& row : rows)
        db.run_statement(statements::insert_anniversary, {row.sDate, row.sourcebz, row.txDays, row.sState, row.Desc});
    transaction.commit();
}
