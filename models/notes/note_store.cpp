#include "models/notes/note_store.h"

#include "common/text.h"

#include "store/statements.h"
#include "store/transaction.h"

std::string load_day_note(TSQLiteDatabase& db, std::string_view day_key)
{
    TSQLiteTable table = db.run_query(statements::day_note, {day_key});
    return table.at_end() ? std::string() : table.field_text("sNote");
}

std::string trim_note(std::string_view text)
{
    return std::string(trimmed(text));
}

void replace_day_note(TSQLiteDatabase& db, std::string_view day_key, std::string_view text)
{
    if (day_key.empty())
        return;
    const std::string note = trim_note(text);
    TransactionGuard transaction(db);
    db.run_statement(statements::delete_day_note, {day_key});
    if (!note.empty())
        db.run_statement(statements::insert_note, {day_key, note});
    transaction.commit();
}

std::string stored_note_text(std::string_view shown)
{
    return stored_line_breaks(shown);
}

std::string shown_note_text(std::string_view stored)
{
    return shown_line_breaks(stored);
}

bool day_has_note(TSQLiteDatabase& db, std::string_view day_key)
{
    return db.has_rows(statements::day_has_note, {day_key});
}

std::vector<DayTreeNode> note_day_tree(TSQLiteDatabase& db)
{
    return read_day_tree(db, statements::all_note_days);
}
