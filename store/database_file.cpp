#include "store/database_file.h"

#include "common/gbk.h"
#include "common/read_file_bytes.h"
#include "store/statements.h"
#include "store/transaction.h"

#include <optional>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

struct Table {
    const char* name;
    const char* drop;
    const char* create;
    const char* index;
    bool version_row;
};
constexpr Table tables[] = {
    {"zor_config", statements::drop_zor_config, statements::create_zor_config, nullptr, true},
    {"zor_schedule", statements::drop_zor_schedule, statements::create_zor_schedule,
     statements::create_schedule_date_index, false},
    {"zor_note", statements::drop_zor_note, statements::create_zor_note, statements::create_note_date_index, false},
    {"zor_jnr", statements::drop_zor_jnr, statements::create_zor_jnr, nullptr, false},
};

// Builds the schema and the version row into an open, empty database, in one
// transaction: the file is flushed to the disk once, at its commit, instead of
// once per statement.
void create_schema(TSQLiteDatabase& db)
{
    db.run_statement(statements::journal_in_memory);
    TransactionGuard transaction(db);
    for (const Table& table : tables) {
        if (db.table_exists(table.name))
            db.run_statement(table.drop);
        db.run_statement(table.create);
        if (table.index)
            db.run_statement(table.index);
        if (table.version_row)
            db.run_statement(statements::insert_config, {"1", "1", "数据库版本"});
    }
    transaction.commit();
}

std::string open_failure(const std::string& path, const std::string& reason)
{
    return "Failed to open database \"" + path + "\" : " + reason;
}

// Builds a new data file at path aside and moves it into place when complete,
// so that no crash can leave a half-built file that later starts would open.
void create_database_file(const std::string& path, const MoveIntoPlace& move)
{
    const std::string temporary = path + ".creating";
    const fs::path temporary_file = path_from_utf8(temporary);
    std::error_code error;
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
        move(temporary_file, path_from_utf8(path), error);
        if (error)
            throw ESQLiteException(open_failure(path, error.message()));
    } catch (...) {
        fs::remove(temporary_file, error);
        throw;
    }
}

// The first bytes of every SQLite 3 database file.
constexpr std::string_view sqlite_header {"SQLite format 3\0", 16};

// False for a readable file that cannot be a SQLite database: empty, or some
// other header. Files that cannot be read are left to SQLite to report.
bool may_be_sqlite(const fs::path& file)
{
    const std::optional<std::string> head = read_file_bytes(file, sqlite_header.size());
    return !head || *head == sqlite_header;
}

bool holds_our_tables(TSQLiteDatabase& db)
{
    for (const Table& table : tables)
        if (!db.table_exists(table.name))
            return false;
    return true;
}

ESQLiteException not_our_file(const std::string& path)
{
    return ESQLiteException("数据文件“" + path + "”不是Kelvara的数据文件，已保持原样未作改动。"
                            "请将它移到别处，再启动Kelvara以新建数据文件。");
}

}  // namespace

void rename_into_place(const fs::path& from, const fs::path& to, std::error_code& error)
{
    fs::rename(from, to, error);
}

void open_or_create_database(TSQLiteDatabase& db, const std::string& path, const MoveIntoPlace& move)
{
    const fs::path file = path_from_utf8(path);
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found)
        create_database_file(path, move);
    else if (error)
        throw ESQLiteException(open_failure(path, error.message()));
    else if (fs::is_regular_file(status) && !may_be_sqlite(file))
        throw not_our_file(path);

    db.open_database(path);
    try {
        // Reading the schema writes nothing; a file without our tables is
        // closed again untouched rather than run with every save failing.
        if (!holds_our_tables(db))
            throw not_our_file(path);
    } catch (...) {
        db.close_database();
        throw;
    }
}
