#include "store/database_file.h"

#include "common/gbk.h"
#include "store/statements.h"
#include "store/transaction.h"

#include <filesystem>
#include <system_error>

namespace {

// Builds the schema and the version row into an open, empty database.
void create_schema(TSQLiteDatabase& db)
{
    struct Table {
        const char* name;
        const char* drop;
        const char* create;
        const char* index;
        bool version_row;
    };
    static constexpr Table tables[] = {
        {"zor_config", statements::drop_zor_config, statements::create_zor_config, nullptr, true},
        {"zor_schedule", statements::drop_zor_schedule, statements::create_zor_schedule,
         statements::create_schedule_date_index, false},
        {"zor_note", statements::drop_zor_note, statements::create_zor_note, statements::create_note_date_index, false},
        {"zor_jnr", statements::drop_zor_jnr, statements::create_zor_jnr, nullptr, false},
    };
    for (const Table& table : tables) {
        if (db.table_exists(table.name))
            db.run_statement(table.drop);
        db.run_statement(table.create);
        if (table.index)
            db.run_statement(table.index);
        if (table.version_row) {
            TransactionGuard transaction(db);
            db.run_statement(statements::insert_config, {"1", "1", "数据库版本"});
            transaction.commit();
        }
    }
}

}  // namespace

void open_or_create_database(TSQLiteDatabase& db, const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path file = path_from_utf8(path);
    std::error_code error;
    if (!fs::exists(file, error)) {
        // Built aside and renamed when complete, so that no crash can leave a
        // half-built file that later starts would open unchanged.
        const std::string temporary = path + ".creating";
        const fs::path temporary_file = path_from_utf8(temporary);
        fs::remove(temporary_file, error);  // left by an earlier crash, if at all
        fs::remove(path_from_utf8(temporary + "-journal"), error);
        try {
            TSQLiteDatabase creating;
            try {
                creating.open_database(temporary);
            } catch (const ESQLiteException& e) {
                // Report the file the user knows of, not the temporary one.
                std::string text = e.what();
                const std::string quoted = "\"" + temporary + "\"";
                if (auto at = text.find(quoted); at != std::string::npos)
                    text.replace(at, quoted.size(), "\"" + path + "\"");
                throw ESQLiteException(text);
            }
            create_schema(creating);
            creating.close_database();
            fs::rename(temporary_file, file, error);
            if (error)
                throw ESQLiteException("Failed to open database \"" + path + "\" : " + error.message());
        } catch (...) {
            fs::remove(temporary_file, error);
            throw;
        }
    }
    db.open_database(path);
}
