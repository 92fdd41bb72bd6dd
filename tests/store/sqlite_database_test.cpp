#include "store/database_file.h"
#include "store/sqlite_database.h"
#include "store/statements.h"
#include "tests/support/failure_of.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

// Another program holding a write lock on the data file, on a thread of its
// own: the lock is taken when the constructor returns and given back after
// `hold`, or at release(), whichever comes first.
class OtherProgramsLock {
public:
    OtherProgramsLock(const std::string& path, std::chrono::milliseconds hold)
    {
        std::promise<void> taken;
        std::future<void> taken_future = taken.get_future();
        thread_ = std::thread([this, path, hold, taken = std::move(taken)]() mutable {
            TSQLiteDatabase other;
            try {
                other.open_database(path);
                other.run_statement("BEGIN EXCLUSIVE");
            } catch (...) {
                taken.set_exception(std::current_exception());
                return;
            }
            taken.set_value();
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, hold, [this] { return release_; });
            other.rollback_transaction();
        });
        try {
            taken_future.get();
        } catch (...) {
            thread_.join();
            throw;
        }
    }
    ~OtherProgramsLock() { release(); }
    // Gives the lock back and returns once it is free.
    void release()
    {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool release_ = false;
    std::thread thread_;
};

class SQLiteDatabaseTest : public testing::Test {
protected:
    SQLiteDatabaseTest() { open_or_create_database(db, path); }

    int task_count(const std::string& key)
    {
        return db.run_query(statements::day_tasks, {key}).row_total();
    }

    TempFolder folder;
    std::string path = folder.file(data_file_name);
    TSQLiteDatabase db;
};

TEST_F(SQLiteDatabaseTest, OpenFailureTexts)
{
    const std::string missing = folder.file("no/such/folder.db");
    EXPECT_EQ(failure_of<ESQLiteException>([&] { db.open_database(missing); }),
              "Failed to open database \"" + missing + "\" : unable to open database file");
    EXPECT_FALSE(db.is_open());
    EXPECT_EQ(failure_of<ESQLiteException>([&] { db.run_statement(statements::delete_anniversaries); }), "Database is not open");
}

TEST_F(SQLiteDatabaseTest, FieldTextRules)
{
    db.run_statement("CREATE TABLE t (sNote, n, r, blank)");
    db.run_statement("INSERT INTO t VALUES (?, 42, 2.5, NULL)", {"first"});
    db.run_statement("INSERT INTO t VALUES (?, -7, 0.125, NULL)", {"second"});

    TSQLiteTable table = db.run_query("SELECT * FROM t ORDER BY rowid");
    EXPECT_EQ(table.row_total(), 2);
    ASSERT_FALSE(table.at_end());
    for (const char* name : {"sNote", "snote", "SNOTE", "SnOtE"})
        EXPECT_EQ(table.field_text(name), "first") << name;
    EXPECT_EQ(table.field_text("n"), "42");
    EXPECT_EQ(table.field_text("r"), "2.5");
    EXPECT_EQ(table.field_text("blank"), "");
    EXPECT_EQ(failure_of<ESQLiteException>([&] { table.field_text("sNotes"); }), "Field not found in dataset: sNotes");

    table.next_row();
    EXPECT_EQ(table.field_text("sNote"), "second");
    EXPECT_EQ(table.field_text("n"), "-7");
    EXPECT_EQ(table.field_text("r"), "0.125");
    table.next_row();
    EXPECT_TRUE(table.at_end());
    table.next_row();  // stays at the end
    EXPECT_TRUE(table.at_end());
    EXPECT_EQ(failure_of<ESQLiteException>([&] { table.field_text("sNote"); }), "Table is at End of File");

    TSQLiteTable empty = db.run_query("SELECT * FROM t WHERE sNote = ?", {"none"});
    EXPECT_EQ(empty.row_total(), 0);
    EXPECT_TRUE(empty.at_end());
    EXPECT_EQ(failure_of<ESQLiteException>([&] { empty.field_text("sNote"); }), "Field sNote Not found. Empty dataset");
}

// Rows read one by one, as the managers read their days: the first column as
// text like field_text gives it; a failure while stepping, or in the reader,
// leaves the statement ready for its next use.
TEST_F(SQLiteDatabaseTest, ReadEachTextHandsTheFirstColumnOfEachRow)
{
    db.run_statement("CREATE TABLE t (v, other)");
    for (const char* value : {"'20240315'", "42", "2.5", "NULL", "''"})
        db.run_statement((std::string("INSERT INTO t VALUES (") + value + ", 'x')").c_str());
    const char query[] = "SELECT v, other FROM t ORDER BY rowid";
    std::vector<std::string> read;
    db.read_each_text(query, [&](std::string_view text) { read.emplace_back(text); });
    EXPECT_EQ(read, (std::vector<std::string> {"20240315", "42", "2.5", "", ""}));

    EXPECT_THROW(db.read_each_text(query, [](std::string_view) { throw std::runtime_error("reader"); }),
                 std::runtime_error);
    const char overflow[] = "SELECT CASE WHEN v = 42 THEN abs(-9223372036854775807 - 1) ELSE v END FROM t ORDER BY rowid";
    read.clear();
    EXPECT_THAT(failure_of<ESQLiteException>(
                    [&] { db.read_each_text(overflow, [&](std::string_view text) { read.emplace_back(text); }); }),
                HasSubstr("read the rows of"));
    EXPECT_EQ(read, std::vector<std::string> {"20240315"});
    read.clear();
    db.read_each_text(query, [&](std::string_view text) { read.emplace_back(text); });
    EXPECT_EQ(read.size(), 5u);
}

TEST_F(SQLiteDatabaseTest, AnyTextRoundTripsByteForByte)
{
    const std::string values[] = {
        "",
        "say \"hi\"",
        "it's",
        "a; b; c",
        "'); DROP TABLE zor_schedule; --",
        "[brackets] (and) {braces} %_ \\",
        "line one\r\nline two\ttab",
        "emoji 😀👍🏽 and 中文 and \xC3\xA9",
        std::string(100000, 'x') + "end",
        "?",
    };
    for (const std::string& value : values)
        db.run_statement(statements::insert_task, {"20240101", value, value, value});

    TSQLiteTable table = db.run_query(statements::day_tasks, {"20240101"});
    ASSERT_EQ(table.row_total(), int(std::size(values)));
    for (const std::string& value : values) {
        SCOPED_TRACE(value.substr(0, 40));
        EXPECT_EQ(table.field_text("lb"), value);
        EXPECT_EQ(table.field_text("sState"), value);
        EXPECT_EQ(table.field_text("sItem"), value);
        table.next_row();
    }
    EXPECT_TRUE(db.table_exists("zor_schedule"));
    // Empty text is stored as text, never as NULL.
    EXPECT_EQ(db.run_query("SELECT typeof(sItem) AS t FROM zor_schedule ORDER BY ID").field_text("t"), "text");
}

TEST_F(SQLiteDatabaseTest, FailuresNameOperationStatementAndSQLitesMessage)
{
    const std::string compile = failure_of<ESQLiteException>([&] { db.run_query("SELECT * FROM missing_table"); });
    EXPECT_THAT(compile, HasSubstr("compile"));
    EXPECT_THAT(compile, HasSubstr("\"SELECT * FROM missing_table\""));
    EXPECT_THAT(compile, HasSubstr("error 1 (SQL logic error)"));
    EXPECT_THAT(compile, HasSubstr("no such table: missing_table"));

    const char insert[] = "INSERT INTO zor_config (ID, Name) VALUES (?, ?)";
    db.run_statement(insert, {"7", "a"});
    const std::string run = failure_of<ESQLiteException>([&] { db.run_statement(insert, {"7", "b"}); });
    EXPECT_THAT(run, HasSubstr("run"));
    EXPECT_THAT(run, HasSubstr(insert));
    EXPECT_THAT(run, HasSubstr("error 19 (constraint failed)"));
    EXPECT_THAT(run, HasSubstr("UNIQUE constraint failed: zor_config.ID"));

    EXPECT_THAT(failure_of<ESQLiteException>([&] { db.run_statement(insert, {"8", "c", "one too many"}); }), HasSubstr("bind"));
    // The statement that failed is ready for its next use.
    db.run_statement(insert, {"8", "c"});
    EXPECT_EQ(db.run_query("SELECT Name FROM zor_config WHERE ID = ?", {"8"}).field_text("Name"), "c");
}

TEST_F(SQLiteDatabaseTest, StatementsAreCompiledOnceAndOnlyTheFirstRuns)
{
    const std::size_t before = db.cached_statement_count();
    for (const char* key : {"20240101", "20240102", "20240103"})
        db.has_rows(statements::day_has_tasks, {key});
    EXPECT_EQ(db.cached_statement_count(), before + 1);
    failure_of<ESQLiteException>([&] { db.run_query("SELECT nonsense FROM"); });
    EXPECT_EQ(db.cached_statement_count(), before + 1);

    db.run_statement("CREATE TABLE a (x); CREATE TABLE b (x)");
    EXPECT_TRUE(db.table_exists("a"));
    EXPECT_FALSE(db.table_exists("b"));
}

TEST_F(SQLiteDatabaseTest, TableExistsIgnoresCaseAndOnlyCountsTables)
{
    EXPECT_TRUE(db.table_exists("zor_note"));
    EXPECT_TRUE(db.table_exists("ZOR_Note"));
    EXPECT_FALSE(db.table_exists("note_date"));  // an index
    EXPECT_FALSE(db.table_exists("zor_notes"));
}

TEST_F(SQLiteDatabaseTest, TransactionMarkAndSecondBegin)
{
    db.begin_transaction();
    EXPECT_TRUE(db.in_transaction());
    EXPECT_EQ(failure_of<ESQLiteException>([&] { db.begin_transaction(); }), "Transaction already open");
    db.run_statement(statements::insert_task, {"20240101", "A", "进行中", "kept"});
    db.commit_transaction();
    EXPECT_FALSE(db.in_transaction());

    db.begin_transaction();
    db.run_statement(statements::insert_task, {"20240101", "A", "进行中", "dropped"});
    db.rollback_transaction();
    EXPECT_FALSE(db.in_transaction());
    EXPECT_EQ(task_count("20240101"), 1);
}

TEST_F(SQLiteDatabaseTest, FailedStatementEndsItsTransactionAndTheNextOneWorks)
{
    db.begin_transaction();
    db.run_statement(statements::insert_task, {"20240101", "A", "进行中", "lost with the failure"});
    failure_of<ESQLiteException>([&] { db.run_statement("INSERT INTO zor_nothing VALUES (?)", {"x"}); });
    EXPECT_FALSE(db.in_transaction());
    EXPECT_EQ(task_count("20240101"), 0);

    db.begin_transaction();
    db.run_statement(statements::insert_task, {"20240101", "A", "进行中", "saved"});
    db.commit_transaction();
    EXPECT_EQ(task_count("20240101"), 1);
}

TEST_F(SQLiteDatabaseTest, CloseRollsBackAnOpenTransaction)
{
    db.begin_transaction();
    db.run_statement(statements::insert_task, {"20240101", "A", "进行中", "never committed"});
    db.close_database();
    EXPECT_FALSE(db.is_open());
    EXPECT_FALSE(db.in_transaction());

    db.open_database(path);
    EXPECT_EQ(task_count("20240101"), 0);
}

// A backup or a database tool holding the file for a moment does not make
// the user's action fail: the statement waits until the lock is given back.
TEST_F(SQLiteDatabaseTest, AMomentsLockIsWaitedFor)
{
    OtherProgramsLock lock(path, 200ms);
    db.run_statement(statements::insert_task, {"20240101", "A", "进行中", "saved"});
    EXPECT_EQ(task_count("20240101"), 1);
}

// A lock that outlasts the wait fails with the explanation before SQLite's
// text; the statements after it fail without waiting again until one succeeds.
// (The wait, shortened on the open connection, is waited out once.)
TEST_F(SQLiteDatabaseTest, ALongLockFailsExplainedAndIsWaitedForOncePerRun)
{
    db.set_lock_wait(100);
    OtherProgramsLock lock(path, 1h);
    const std::string text = failure_of<ESQLiteException>(
        [&] { db.run_statement(statements::insert_task, {"20240101", "A", "进行中", "not saved"}); });
    EXPECT_THAT(text, StartsWith("数据文件正被另一个程序锁定，这次操作未能完成。"));
    EXPECT_THAT(text, HasSubstr("error 5 (database is locked)"));
    EXPECT_FALSE(db.waits_for_locks());
    EXPECT_THAT(failure_of<ESQLiteException>([&] { task_count("20240101"); }), StartsWith("数据文件正被另一个程序锁定"));
    EXPECT_FALSE(db.waits_for_locks());

    lock.release();
    EXPECT_EQ(task_count("20240101"), 0);
    EXPECT_TRUE(db.waits_for_locks());
}

}  // namespace
