#include "store/sqlite_database.h"

#include "common/text.h"
#include "store/database_failure.h"
#include "store/statements.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

// Hash that lets the cache be searched with the caller's text without copying it.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace

// ---------------------------------------------------------------- TSQLiteTable

int TSQLiteTable::row_total() const
{
    return static_cast<int>(rows_);
}

bool TSQLiteTable::at_end() const
{
    return row_ >= rows_;
}

void TSQLiteTable::next_row()
{
    if (row_ < rows_)
        ++row_;
}

std::size_t TSQLiteTable::cell_index(std::string_view name) const
{
    if (columns_.empty())
        throw ESQLiteException("Field " + std::string(name) + " Not found. Empty dataset");
    auto column = std::find_if(columns_.begin(), columns_.end(),
                               [&](const std::string& c) { return equal_ignoring_ascii_case(c, name); });
    if (column == columns_.end())
        throw ESQLiteException("Field not found in dataset: " + std::string(name));
    if (at_end())
        throw ESQLiteException("Table is at End of File");
    return row_ * columns_.size() + std::size_t(column - columns_.begin());
}

std::string TSQLiteTable::field_text(std::string_view name) const
{
    return cells_[cell_index(name)];
}

bool TSQLiteTable::field_is_exact_text(std::string_view name) const
{
    return exact_[cell_index(name)];
}

// ------------------------------------------------------------- TSQLiteDatabase

struct TSQLiteDatabase::StatementCache {
    std::unordered_map<std::string, sqlite3_stmt*, TextHash, std::equal_to<>> by_text;
};

// A cached statement in use: values bound on construction, reset and unbound on
// destruction so that it is ready for its next use whatever happened.
class TSQLiteDatabase::Statement {
public:
    explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    Statement(Statement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}
    Statement& operator=(Statement&&) = delete;
    ~Statement() { release(); }

    sqlite3_stmt* get() const { return stmt_; }

    // Returns the statement to its idle state; the failure path calls it before rolling back.
    void release()
    {
        if (stmt_) {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
            stmt_ = nullptr;
        }
    }

private:
    sqlite3_stmt* stmt_;
};

TSQLiteDatabase::TSQLiteDatabase() : cache_(std::make_unique<StatementCache>()) {}

TSQLiteDatabase::~TSQLiteDatabase()
{
    try {
        close_database();
    } catch (...) {
        // Closing never fails loudly on destruction; the connection is released regardless.
    }
}

void TSQLiteDatabase::open_database(const std::string& path)
{
    open_with(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void TSQLiteDatabase::open_new_database(const std::string& path)
{
    open_with(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW);
}

void TSQLiteDatabase::open_with(const std::string& path, int flags)
{
    close_database();
    sqlite3* handle = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    if (code != SQLITE_OK) {
        std::string reason = "unknown error";
        if (handle) {
            code = sqlite3_extended_errcode(handle);
            reason = sqlite3_errmsg(handle);
            sqlite3_close(handle);
        }
        throw ESQLiteException("Failed to open database \"" + path + "\" : " + reason, code, reason);
    }
    db_ = handle;
    waits_for_locks_ = true;
    sqlite3_busy_timeout(db_, lock_wait_ms_);
}

bool TSQLiteDatabase::is_open() const
{
    return db_ != nullptr;
}

sqlite3* TSQLiteDatabase::require_open() const
{
    if (!db_)
        throw ESQLiteException("Database is not open");
    return db_;
}

void TSQLiteDatabase::succeeded()
{
    if (!waits_for_locks_) {
        sqlite3_busy_timeout(db_, lock_wait_ms_);
        waits_for_locks_ = true;
    }
}

void TSQLiteDatabase::set_lock_wait(int ms)
{
    lock_wait_ms_ = ms;
    if (db_ && waits_for_locks_)
        sqlite3_busy_timeout(db_, ms);
}

void TSQLiteDatabase::fail(const char* operation, int code, const char* text)
{
    // Message first: the rollback below would replace SQLite's error text.
    // The extended code tells a file moved away from a read-only one.
    const int extended = sqlite3_errcode(db_) == code ? sqlite3_extended_errcode(db_) : code;
    const std::string reason = sqlite3_errmsg(db_);
    const std::string message = explained_failure(
        extended, std::string("Failed to ") + operation + " SQL statement \"" + text + "\" : error " +
                      std::to_string(code) + " (" + sqlite3_errstr(code) + ") : " + reason);
    if ((code & 0xff) == SQLITE_BUSY && waits_for_locks_) {
        sqlite3_busy_timeout(db_, 0);
        waits_for_locks_ = false;
    }
    // A failed statement ends the transaction it ran in, so that a later
    // begin_transaction is never refused and no half-done save stays pending.
    if (in_transaction_) {
        in_transaction_ = false;
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, statements::rollback_transaction, nullptr, nullptr, nullptr);
    }
    throw ESQLiteException(message, extended, reason);
}

TSQLiteDatabase::Statement TSQLiteDatabase::prepared(const char* text,
                                                      std::initializer_list<std::string_view> values)
{
    sqlite3* db = require_open();
    std::string_view key(text);
    auto found = cache_->by_text.find(key);
    sqlite3_stmt* stmt = nullptr;
    if (found != cache_->by_text.end()) {
        stmt = found->second;
    } else {
        int code = sqlite3_prepare_v3(db, key.data(), int(key.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
        if (code != SQLITE_OK) {
            sqlite3_finalize(stmt);
            fail("compile", code, text);
        }
        if (!stmt)  // nothing but blanks or comments
            fail("compile", SQLITE_MISUSE, text);
        cache_->by_text.emplace(std::string(key), stmt);
    }

    Statement statement(stmt);
    int index = 1;
    for (std::string_view value : values) {
        // An empty view may carry a null pointer, which SQLite would bind as NULL.
        const char* data = value.data() ? value.data() : "";
        int code = sqlite3_bind_text64(stmt, index++, data, value.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (code != SQLITE_OK) {
            statement.release();
            fail("bind the values of", code, text);
        }
    }
    return statement;
}

void TSQLiteDatabase::step_to_end(Statement& statement, const char* operation, const char* text,
                                  const std::function<void(sqlite3_stmt*)>& row)
{
    sqlite3_stmt* stmt = statement.get();
    int code;
    while ((code = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (row)
            row(stmt);
    }
    if (code != SQLITE_DONE) {
        statement.release();
        fail(operation, code, text);
    }
    succeeded();
}

void TSQLiteDatabase::run_statement(const char* text, std::initializer_list<std::string_view> values)
{
    Statement statement = prepared(text, values);
    step_to_end(statement, "run", text);
}

TSQLiteTable TSQLiteDatabase::run_query(const char* text, std::initializer_list<std::string_view> values)
{
    Statement statement = prepared(text, values);
    TSQLiteTable table;
    step_to_end(statement, "read the rows of", text, [&table](sqlite3_stmt* stmt) {
        int count = sqlite3_column_count(stmt);
        if (table.rows_ == 0) {
            for (int i = 0; i < count; ++i)
                table.columns_.emplace_back(sqlite3_column_name(stmt, i));
        }
        for (int i = 0; i < count; ++i) {
            // The type first: reading the text converts the value. Integers and
            // reals come back as their decimal text; NULL as empty text.
            const bool is_text = sqlite3_column_type(stmt, i) == SQLITE_TEXT;
            const auto* cell = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            table.cells_.emplace_back(cell ? std::string(cell, std::size_t(sqlite3_column_bytes(stmt, i)))
                                           : std::string());
            table.exact_.push_back(is_text && table.cells_.back().find('\0') == std::string::npos);
        }
        ++table.rows_;
    });
    return table;
}

void TSQLiteDatabase::read_each_text(const char* text, const std::function<void(std::string_view)>& row)
{
    Statement statement = prepared(text, {});
    step_to_end(statement, "read the rows of", text, [&row](sqlite3_stmt* stmt) {
        const auto* cell = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        row(cell ? std::string_view(cell, std::size_t(sqlite3_column_bytes(stmt, 0))) : std::string_view());
    });
}

bool TSQLiteDatabase::has_rows(const char* text, std::initializer_list<std::string_view> values)
{
    Statement statement = prepared(text, values);
    int code = sqlite3_step(statement.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        statement.release();
        fail("read the rows of", code, text);
    }
    succeeded();
    return code == SQLITE_ROW;
}

bool TSQLiteDatabase::table_exists(std::string_view name)
{
    return has_rows(statements::table_exists, {name});
}

void TSQLiteDatabase::begin_transaction()
{
    require_open();
    if (in_transaction_)
        throw ESQLiteException("Transaction already open");
    run_statement(statements::begin_transaction);
    in_transaction_ = true;
}

void TSQLiteDatabase::commit_transaction()
{
    run_statement(statements::commit_transaction);
    in_transaction_ = false;
}

void TSQLiteDatabase::rollback_transaction()
{
    sqlite3* db = require_open();
    in_transaction_ = false;
    // SQLite may already have rolled back on its own (for instance after a full disk).
    if (!sqlite3_get_autocommit(db))
        run_statement(statements::rollback_transaction);
}

bool TSQLiteDatabase::in_transaction() const
{
    return in_transaction_;
}

void TSQLiteDatabase::close_database()
{
    if (!db_)
        return;
    if (in_transaction_) {
        in_transaction_ = false;
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, statements::rollback_transaction, nullptr, nullptr, nullptr);
    }
    for (auto& entry : cache_->by_text)
        sqlite3_finalize(entry.second);
    cache_->by_text.clear();
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::size_t TSQLiteDatabase::cached_statement_count() const
{
    return cache_->by_text.size();
}
