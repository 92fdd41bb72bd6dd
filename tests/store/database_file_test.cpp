#include "store/database_file.h"
#include "store/statements.h"
#include "common/replace_file.h"
#include "tests/support/failure_of.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

std::string without_semicolon(std::string text)
{
    if (!text.empty() && text.back() == ';')
        text.pop_back();
    return text;
}

std::vector<std::string> folder_entries(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    return names;
}

std::string not_ours_message(const std::string& path)
{
    return "数据文件“" + path + "”不是Kelvara的数据文件，已保持原样未作改动。请将它移到别处，再启动Kelvara以新建数据文件。";
}

// The sentence a start-up that cannot open the data file begins with.
std::string cannot_open_message(const std::string& path)
{
    return "数据文件“" + path + "”无法打开，Kelvara无法启动。请确认它是一个可以读写的普通文件（不是文件夹），"
                                "它所在的文件夹存在并且可以进入，然后再启动Kelvara。";
}

TEST(DatabaseFile, NewFileHoldsExactlyTheSchemaAndTheVersionRow)
{
    TempFolder folder;
    const std::string path = folder.file(data_file_name);
    TSQLiteDatabase db;
    open_or_create_database(db, path);
    ASSERT_TRUE(db.is_open());

    // SQLite keeps each CREATE text as given, without the closing semicolon.
    struct Object {
        const char* type;
        const char* name;
        const char* sql;
    };
    const Object expected[] = {
        {"index", "note_date", statements::create_note_date_index},
        {"index", "schedule_date", statements::create_schedule_date_index},
        {"table", "zor_config", statements::create_zor_config},
        {"table", "zor_jnr", statements::create_zor_jnr},
        {"table", "zor_note", statements::create_zor_note},
        {"table", "zor_schedule", statements::create_zor_schedule},
    };
    TSQLiteTable schema = db.run_query("SELECT type, name, sql FROM sqlite_master ORDER BY name");
    ASSERT_EQ(schema.row_total(), 6);
    for (const Object& object : expected) {
        SCOPED_TRACE(object.name);
        EXPECT_EQ(schema.field_text("type"), object.type);
        EXPECT_EQ(schema.field_text("name"), object.name);
        EXPECT_EQ(schema.field_text("sql"), without_semicolon(object.sql));
        schema.next_row();
    }

    TSQLiteTable config = db.run_query("SELECT *, typeof(Code) AS code_type FROM zor_config");
    ASSERT_EQ(config.row_total(), 1);
    EXPECT_EQ(config.field_text("Code"), "1");
    EXPECT_EQ(config.field_text("code_type"), "integer");
    EXPECT_EQ(config.field_text("Name"), "1");
    EXPECT_EQ(config.field_text("Desc"), "数据库版本");

    for (const char* table : {"zor_schedule", "zor_note", "zor_jnr"})
        EXPECT_EQ(db.run_query((std::string("SELECT * FROM ") + table).c_str()).row_total(), 0) << table;

    // The creation's journal in memory stays with the creating connection: the
    // saves of the running program keep their rollback journal on the disk.
    EXPECT_EQ(db.run_query("PRAGMA journal_mode").field_text("journal_mode"), "delete");

    // Built aside and renamed: nothing but the data file is left behind.
    db.close_database();
    EXPECT_THAT(folder_entries(folder), testing::ElementsAre(data_file_name));
}

TEST(DatabaseFile, ExistingDataFileIsOpenedUnchanged)
{
    TempFolder folder;
    const std::string path = folder.file(data_file_name);
    {
        TSQLiteDatabase db;
        open_or_create_database(db, path);
        db.run_statement(statements::insert_task, {"20240101", "A", "进行中", "kept"});
    }
    const std::string before = file_bytes(path);
    {
        TSQLiteDatabase db;
        open_or_create_database(db, path);
        EXPECT_EQ(db.run_query(statements::day_tasks, {"20240101"}).field_text("sItem"), "kept");
    }
    EXPECT_EQ(file_bytes(path), before);
    EXPECT_THAT(folder_entries(folder), ElementsAre(data_file_name));
}

// A file that is not ours is refused with a message naming it, and left
// exactly as it was: same bytes, no journal or other file beside it.
TEST(DatabaseFile, FileThatIsNotOursIsRefusedAndLeftUntouched)
{
    const auto sqlite_file = [](const std::string& path, std::initializer_list<const char*> statements) {
        TSQLiteDatabase db;
        db.open_database(path);
        for (const char* statement : statements)
            db.run_statement(statement);
    };
    const struct {
        const char* name;
        std::function<void(const std::string& path)> make;
    } cases[] = {
        {"zero length", [](const std::string& path) { write_bytes(path, ""); }},
        {"garbage", [](const std::string& path) { write_bytes(path, std::string("not a database\0\x01\xFF", 17) + std::string(4096, 'x')); }},
        {"text shorter than a header", [](const std::string& path) { write_bytes(path, "SQLite"); }},
        {"foreign schema",
         [&](const std::string& path) { sqlite_file(path, {"CREATE TABLE something_else (x)", "INSERT INTO something_else VALUES ('kept')"}); }},
        {"foreign schema, write-ahead log",
         [&](const std::string& path) { sqlite_file(path, {"PRAGMA journal_mode=WAL", "CREATE TABLE something_else (x)"}); }},
        {"three of the four tables",
         [](const std::string& path) {
             TSQLiteDatabase db;
             open_or_create_database(db, path);
             db.run_statement("DROP TABLE zor_jnr");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.file(data_file_name);
        c.make(path);
        ASSERT_THAT(folder_entries(folder), ElementsAre(data_file_name));
        const std::string before = file_bytes(path);

        TSQLiteDatabase db;
        EXPECT_EQ(failure_of<ESQLiteException>([&] { open_or_create_database(db, path); }), not_ours_message(path));
        EXPECT_FALSE(db.is_open());
        EXPECT_EQ(file_bytes(path), before);
        EXPECT_THAT(folder_entries(folder), ElementsAre(data_file_name));
    }
}

// A temporary file that a creation killed earlier left behind is removed by
// the next creation; the fixed name creations once used is left alone.
TEST(DatabaseFile, LeftoverFromAnInterruptedCreationIsRemoved)
{
    TempFolder folder;
    const std::string path = folder.file(data_file_name);
    const std::string left = folder.file(temporary_file_name(data_file_name, 999999999ul, 7));
    write_bytes(left, "half a file");
    write_bytes(path + ".creating", "half a file");
    TSQLiteDatabase db;
    open_or_create_database(db, path);
    EXPECT_TRUE(db.table_exists("zor_jnr"));
    db.close_database();
    EXPECT_THAT(folder_entries(folder), testing::UnorderedElementsAre(data_file_name, std::string(data_file_name) + ".creating"));
}

// A crash before the finished file is moved into place leaves no data file at
// all, so the next start builds a whole one instead of opening a partial one.
// The process ends on the spot, as when killed: no destructor, handler or exit
// function runs (std::_Exit; Windows has no SIGKILL).
TEST(DatabaseFileDeathTest, CreationKilledBeforeTheMoveLeavesNoDataFile)
{
    TempFolder folder;
    const std::string path = folder.file(data_file_name);
    constexpr int killed = 9;
    const auto killed_at_move = [](const std::filesystem::path&, const std::filesystem::path&, std::error_code&) {
        std::_Exit(killed);
    };
    EXPECT_EXIT(
        {
            TSQLiteDatabase db;
            open_or_create_database(db, path, killed_at_move);
        },
        testing::ExitedWithCode(killed), "");
    EXPECT_FALSE(std::filesystem::exists(path));

    TSQLiteDatabase db;
    open_or_create_database(db, path);
    EXPECT_EQ(db.run_query("SELECT * FROM zor_config").row_total(), 1);
    db.close_database();
    EXPECT_THAT(folder_entries(folder), ElementsAre(data_file_name));
}

TEST(DatabaseFile, FailedMoveOpensNothingAndLeavesNothing)
{
    TempFolder folder;
    const std::string path = folder.file(data_file_name);
    std::vector<std::string> moves;
    const auto refused = [&](const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error) {
        moves.push_back(from.filename().string() + " -> " + to.string());
        error = std::make_error_code(std::errc::permission_denied);
    };
    TSQLiteDatabase db;
    EXPECT_EQ(failure_of<ESQLiteException>([&] { open_or_create_database(db, path, refused); }),
              cannot_open_message(path) + "\nFailed to open database \"" + path + "\" : Permission denied");
    // The file moved is the one made for this creation, under a name of its own.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_TRUE(temporary_file_owner(data_file_name, moves[0].substr(0, moves[0].find(" -> ")))) << moves[0];
    EXPECT_THAT(moves[0], testing::EndsWith(" -> " + path));
    EXPECT_FALSE(db.is_open());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(DatabaseFile, MissingFolderIsNamedAndNothingIsCreated)
{
    TempFolder folder;
    const std::string missing_folder = folder.file("missing-folder/vkomtpn.db");

    TSQLiteDatabase db;
    // The system's reason follows, in the system's words.
    EXPECT_THAT(failure_of<ESQLiteException>([&] { open_or_create_database(db, missing_folder); }),
                testing::StartsWith(cannot_open_message(missing_folder) + "\nFailed to open database \"" +
                                    missing_folder + "\" : "));
    EXPECT_FALSE(db.is_open());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// A lock another program holds at start-up for longer than a statement
// waits (a backup at login) is waited for; start-up goes on once it passes,
// and the statements after it wait as long as ever.
TEST(DatabaseFile, StartUpWaitsForALockThatPasses)
{
    TempFolder folder;
    const std::string path = folder.file(data_file_name);
    {
        TSQLiteDatabase db;
        open_or_create_database(db, path);
    }
    TSQLiteDatabase locker;
    locker.open_database(path);
    locker.run_statement("BEGIN EXCLUSIVE");

    TSQLiteDatabase db;
    auto opened = std::async(std::launch::async, [&] { open_or_create_database(db, path); });
    EXPECT_EQ(opened.wait_for(std::chrono::milliseconds(lock_wait_ms + 1000)), std::future_status::timeout)
        << "start-up gave up as soon as a statement does";
    locker.run_statement("ROLLBACK");
    ASSERT_EQ(opened.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    opened.get();
    EXPECT_TRUE(db.table_exists("zor_schedule"));
    EXPECT_EQ(db.lock_wait(), lock_wait_ms);
}

}  // namespace
