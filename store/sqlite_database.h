#pragma once
// The program's one way into SQLite: a connection with a statement cache and
// query results held whole in memory.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Any failure of the database layer; what() is the text shown to the user.
class ESQLiteException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // A failure SQLite reported: its extended result code and its own message.
    ESQLiteException(const std::string& text, int code, std::string reason)
        : std::runtime_error(text), code_(code), reason_(std::move(reason))
    {
    }
    // SQLite's extended result code; 0 for a failure of the program's own.
    int code() const { return code_; }
    // SQLite's own message (empty for a failure of the program's own).
    const std::string& reason() const { return reason_; }

private:
    int code_ = 0;
    std::string reason_;
};

// The complete result of one query, with a cursor that starts on the first row.
class TSQLiteTable {
public:
    // Number of rows in the result.
    int row_total() const;
    // True once the cursor has passed the last row (at once for an empty result).
    bool at_end() const;
    // Moves the cursor to the following row; does nothing at the end.
    void next_row();
    // The named column of the cursor's row as text; names match without regard to case.
    std::string field_text(std::string_view name) const;
    // True when field_text gives the named cell exactly as stored: a text
    // value without a NUL byte (not NULL, a number or a blob, which it converts).
    bool field_is_exact_text(std::string_view name) const;

private:
    friend class TSQLiteDatabase;
    std::size_t cell_index(std::string_view name) const;

    std::vector<std::string> columns_;  // empty when the result has no rows
    std::vector<std::string> cells_;    // row after row, columns_.size() cells each
    std::vector<bool> exact_;           // per cell: field_is_exact_text
    std::size_t row_ = 0;
    std::size_t rows_ = 0;
};

// How long a statement waits for a lock that another program holds on the
// file (a backup, a database tool) before it fails: long enough for a
// moment's lock to pass, short enough not to freeze the window for long.
inline constexpr int lock_wait_ms = 1500;
// How long start-up waits for such a lock before any window is shown: a
// backup or a sync at login may hold the file for a few seconds.
inline constexpr int start_lock_wait_ms = 10000;

// One connection to a database file. Values are always bound as text parameters;
// each statement text is compiled once per connection and reused. A failure's
// text explains the common failures in a sentence before SQLite's own text.
class TSQLiteDatabase {
public:
    TSQLiteDatabase();
    ~TSQLiteDatabase();
    TSQLiteDatabase(const TSQLiteDatabase&) = delete;
    TSQLiteDatabase& operator=(const TSQLiteDatabase&) = delete;

    // Opens (or creates, when missing) the file at the UTF-8 path; closes any earlier connection.
    void open_database(const std::string& path);
    // Opens the existing file at the UTF-8 path, which the caller has just
    // created empty, refusing a link at that name (or in the folders above
    // it); nothing is created. Closes any earlier connection.
    void open_new_database(const std::string& path);
    // True while a connection is open.
    bool is_open() const;
    // False once a wait for another program's lock has run out, until a
    // statement succeeds again: the statements that follow in the same action
    // fail at once instead of each freezing the window for lock_wait_ms.
    bool waits_for_locks() const { return waits_for_locks_; }
    // How long each statement waits for another program's lock; lock_wait_ms
    // unless set. Takes effect at once and lasts for later connections.
    int lock_wait() const { return lock_wait_ms_; }
    void set_lock_wait(int ms);

    // Runs the first statement of text to completion, values bound in order.
    void run_statement(const char* text, std::initializer_list<std::string_view> values = {});
    // Runs the first statement of text and returns all its rows.
    TSQLiteTable run_query(const char* text, std::initializer_list<std::string_view> values = {});
    // Runs the first statement of text and hands the first column of each row
    // to `row` as text (NULL as empty text) while stepping, holding no rows:
    // for a large result read once, which run_query would copy whole first.
    // The text lasts until `row` returns.
    void read_each_text(const char* text, const std::function<void(std::string_view)>& row);
    // True when the query yields at least one row; steps once (for cheap existence tests).
    bool has_rows(const char* text, std::initializer_list<std::string_view> values = {});
    // True when the schema lists a table of that name, compared without regard to case.
    bool table_exists(std::string_view name);

    // Begins a transaction; fails with "Transaction already open" while one is open.
    void begin_transaction();
    // Commits the open transaction.
    void commit_transaction();
    // Rolls the open transaction back.
    void rollback_transaction();
    // True between begin_transaction and the matching commit or rollback.
    bool in_transaction() const;

    // Rolls back an open transaction, then closes the connection.
    void close_database();

    // Number of compiled statements held for reuse.
    std::size_t cached_statement_count() const;

private:
    struct StatementCache;
    class Statement;

    void open_with(const std::string& path, int flags);
    Statement prepared(const char* text, std::initializer_list<std::string_view> values);
    [[noreturn]] void fail(const char* operation, int code, const char* text);
    // Steps `statement` to its end, `row` given each row on the way (none:
    // the rows are passed over); a failure is reported as `operation` of `text`.
    void step_to_end(Statement& statement, const char* operation, const char* text,
                     const std::function<void(sqlite3_stmt*)>& row = {});
    // A statement ran to completion: locks are waited for again.
    void succeeded();
    sqlite3* require_open() const;

    sqlite3* db_ = nullptr;
    bool in_transaction_ = false;
    bool waits_for_locks_ = true;
    int lock_wait_ms_ = lock_wait_ms;
    std::unique_ptr<StatementCache> cache_;
};
