#include "store/database_file.h"

#include "common/gbk.h"
#include "common/read_file_bytes.h"
#include "common/replace_file.h"
#include "store/statements.h"
#include "store/transaction.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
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

// What start-up says when the data file cannot be opened or read, by SQLite's
// result code; "%s" is where the file's path goes.
struct StartFailure {
    int code;  // a primary result code
    std::string_view sentence;
};
constexpr StartFailure start_failures[] = {
    {SQLITE_CANTOPEN,
     "数据文件“%s”无法打开，Kelvara无法启动。请确认它是一个可以读写的普通文件（不是文件夹），"
     "它所在的文件夹存在并且可以进入，然后再启动Kelvara。"},
    {SQLITE_PERM,
     "数据文件“%s”无法打开，Kelvara无法启动。请确认它是一个可以读写的普通文件（不是文件夹），"
     "它所在的文件夹存在并且可以进入，然后再启动Kelvara。"},
    {SQLITE_READONLY,
     "数据文件“%s”不能写入（文件是只读的，或它所在的磁盘只能读），Kelvara无法启动。"
     "请让它可以写入，然后再启动Kelvara。"},
    {SQLITE_IOERR,
     "读写数据文件“%s”时磁盘出错，Kelvara无法启动。请检查它所在的磁盘或设备是否仍然可用，然后再启动Kelvara。"},
    {SQLITE_CORRUPT,
     "数据文件“%s”已损坏，Kelvara无法启动，它已保持原样未作改动。"
     "请用备份替换它，或将它移到别处，再启动Kelvara以新建数据文件。"},
    {SQLITE_NOTADB,
     "数据文件“%s”已损坏，Kelvara无法启动，它已保持原样未作改动。"
     "请用备份替换它，或将它移到别处，再启动Kelvara以新建数据文件。"},
    {SQLITE_BUSY,
     "数据文件“%s”正被另一个程序锁定，Kelvara无法启动。请等那个程序用完数据文件（或关闭它），然后再启动Kelvara。"},
    {SQLITE_LOCKED,
     "数据文件“%s”正被另一个程序锁定，Kelvara无法启动。请等那个程序用完数据文件（或关闭它），然后再启动Kelvara。"},
    {SQLITE_FULL,
     "磁盘已满，数据文件“%s”未能建立，Kelvara无法启动。请在程序文件夹所在的磁盘上腾出空间，然后再启动Kelvara。"},
};
constexpr std::string_view other_start_failure =
    "数据文件“%s”无法打开，Kelvara无法启动。请检查数据文件和它所在的磁盘，然后再启动Kelvara。";

// A failed start: the sentence for `code` (an extended SQLite result code;
// SQLITE_CANTOPEN for what the file system refused), then the text
// "Failed to open database …" with `reason`.
ESQLiteException start_failure(const std::string& path, int code, const std::string& reason)
{
    std::string_view sentence = other_start_failure;
    for (const StartFailure& failure : start_failures)
        if (failure.code == (code & 0xff))
            sentence = failure.sentence;
    std::string text(sentence);
    text.replace(text.find("%s"), 2, path);
    return ESQLiteException(text + "\n" + open_failure(path, reason), code, reason);
}

ESQLiteException file_system_failure(const std::string& path, const std::error_code& error)
{
    return start_failure(path, SQLITE_CANTOPEN, error.message());
}

// Builds a new data file at path aside and moves it into place when complete,
// so that no crash can leave a half-built file that later starts would open.
// The file is made new under a name of its own, never through a link at that
// name, and only that file is renamed into place.
void create_database_file(const std::string& path, const MoveIntoPlace& move)
{
    std::string temporary;
    try {
        temporary = create_temporary_file(path);
    } catch (const std::runtime_error& e) {
        // The system's reason ends the writer's text, after the file's name.
        const std::string text = e.what();
        const std::size_t reason = text.rfind(" : ");
        throw start_failure(path, SQLITE_CANTOPEN, reason == std::string::npos ? text : text.substr(reason + 3));
    }
    const fs::path temporary_file = path_from_utf8(temporary);
    std::error_code error;
    try {
        TSQLiteDatabase creating;
        // SQLite refuses a link anywhere in the name it opens: the folder is
        // named the way the system resolves it, the file is the one just made.
        const fs::path folder =
            fs::canonical(temporary_file.has_parent_path() ? temporary_file.parent_path() : fs::path("."), error);
        if (error)
            throw file_system_failure(path, error);
        const std::u8string resolved = (folder / temporary_file.filename()).u8string();
        try {
            creating.open_new_database(std::string(resolved.begin(), resolved.end()));
            create_schema(creating);
            creating.close_database();
        } catch (const ESQLiteException& e) {
            throw start_failure(path, e.code(), e.reason().empty() ? e.what() : e.reason());
        }
        move(temporary_file, path_from_utf8(path), error);
        if (error)
            throw file_system_failure(path, error);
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

// A link at the data file's name whose target is missing: the data may be on
// a drive or share that is not there yet, so nothing is made in its place.
ESQLiteException dangling_link(const std::string& path, const fs::path& target)
{
    const std::u8string name = target.u8string();
    return ESQLiteException("数据文件“" + path + "”是一个链接，它指向的“" + std::string(name.begin(), name.end()) +
                            "”不存在（也许在尚未接入的磁盘或网络位置上），已保持原样未作改动。"
                            "请接入那个位置，或将这个链接移到别处，再启动Kelvara。");
}

// SQLite's files beside the data file: the rollback journal, the write-ahead
// log and its shared memory.
constexpr const char* companion_suffixes[] = {"-journal", "-wal", "-shm"};

// Refuses anything but a regular file (or nothing) at a companion's name
// beside `base`, the data file `path` as SQLite names it: SQLite would read a
// FIFO there for good, write through a link, or fail on a folder.
void refuse_odd_companions(const std::string& path, const std::string& base)
{
    for (const char* suffix : companion_suffixes) {
        const std::string companion = base + suffix;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path_from_utf8(companion), error);
        if (status.type() == fs::file_type::not_found || fs::is_regular_file(status))
            continue;
        if (error)
            throw file_system_failure(path, error);
        throw ESQLiteException("“" + companion + "”不是普通文件，Kelvara不能安全地使用数据文件“" + path +
                               "”，两者都已保持原样未作改动。请将“" + companion + "”移到别处，再启动Kelvara。");
    }
}

// Opens an existing data file or creates it; the refusals of a file that is
// not ours are thrown as they are, every other failure as it comes.
void open_data_file(TSQLiteDatabase& db, const std::string& path, const MoveIntoPlace& move)
{
    const fs::path file = path_from_utf8(path);
    std::error_code error;
    const fs::file_status own = fs::symlink_status(file, error);
    if (error && own.type() != fs::file_type::not_found)
        throw file_system_failure(path, error);
    refuse_odd_companions(path, path);
    if (own.type() == fs::file_type::not_found) {
        create_database_file(path, move);
    } else {
        const fs::file_status status = fs::is_symlink(own) ? fs::status(file, error) : own;
        if (status.type() == fs::file_type::not_found)
            throw dangling_link(path, fs::read_symlink(file, error));
        if (error)
            throw file_system_failure(path, error);
        if (fs::is_directory(status))
            throw file_system_failure(path, std::make_error_code(std::errc::is_a_directory));
        if (!fs::is_regular_file(status))
            throw start_failure(path, SQLITE_CANTOPEN, "not a regular file");
        if (!may_be_sqlite(file))
            throw not_our_file(path);
        // SQLite keeps the companions of a linked data file beside its target.
        if (fs::is_symlink(own)) {
            const std::u8string target = fs::canonical(file, error).u8string();
            if (error)
                throw file_system_failure(path, error);
            refuse_odd_companions(path, std::string(target.begin(), target.end()));
        }
    }

    // Reading the schema writes nothing; a file without our tables is
    // closed again untouched rather than run with every save failing.
    // Start-up waits longer for another program's lock than a statement of the
    // running program does, then every statement waits as long as before.
    bool ours = false;
    const int lock_wait = db.lock_wait();
    try {
        db.set_lock_wait(std::max(lock_wait, start_lock_wait_ms));
        db.open_database(path);
        ours = holds_our_tables(db);
        db.set_lock_wait(lock_wait);
    } catch (const ESQLiteException& e) {
        db.set_lock_wait(lock_wait);
        db.close_database();
        throw start_failure(path, e.code(), e.reason().empty() ? e.what() : e.reason());
    }
    if (!ours) {
        db.close_database();
        throw not_our_file(path);
    }
}

}  // namespace

void rename_into_place(const fs::path& from, const fs::path& to, std::error_code& error)
{
    fs::rename(from, to, error);
}

void open_or_create_database(TSQLiteDatabase& db, const std::string& path, const MoveIntoPlace& move)
{
    open_data_file(db, path, move);
}
