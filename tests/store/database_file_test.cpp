#include "store/database_file.h"
#include "store/statements.h"
#include "tasks/task_store.h"
#include "tests/store/temp_folder.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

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

    // Built aside and renamed: nothing but the data file is left behind.
    db.close_database();
    EXPECT_THAT(folder_entries(folder), testing::ElementsAre(data_file_name));
}

TEST(DatabaseFile, ExistingFilesAreOpenedUnchanged)
{
    TempFolder folder;
    const std::string path = folder.file(data_file_name);

    // A file of some other schema.
    {
        TSQLiteDatabase other;
        other.open_database(path);
        other.run_statement("CREATE TABLE something_else (x)");
        other.run_statement("INSERT INTO something_else VALUES (?)", {"kept"});
    }
    const std::string before = file_bytes(path);
    {
        TSQLiteDatabase db;
        open_or_create_database(db, path);
        EXPECT_FALSE(db.table_exists("zor_config"));
        EXPECT_EQ(db.run_query("SELECT x FROM something_else").field_text("x"), "kept");
    }
    EXPECT_EQ(file_bytes(path), before);
}

TEST(DatabaseFile, ZeroLengthFileOpensEmptyAndStatementsFailWithSQLitesMessage)
{
    TempFolder folder;
    const std::string path = folder.file(data_file_name);
    write_bytes(path, "");
    {
        TSQLiteDatabase db;
        open_or_create_database(db, path);
        EXPECT_FALSE(db.table_exists("zor_schedule"));
        try {
            day_has_tasks(db, "20240101");
            FAIL() << "expected a failure";
        } catch (const ESQLiteException& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr("no such table: zor_schedule"));
        }
    }
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST(DatabaseFile, LeftoverFromAnInterruptedCreationIsReplaced)
{
    TempFolder folder;
    const std::string path = folder.file(data_file_name);
    write_bytes(path + ".creating", "half a file");
    TSQLiteDatabase db;
    open_or_create_database(db, path);
    EXPECT_TRUE(db.table_exists("zor_jnr"));
    db.close_database();
    EXPECT_THAT(folder_entries(folder), testing::ElementsAre(data_file_name));
}

TEST(DatabaseFile, UnopenableFileNamesTheDataFile)
{
    TempFolder folder;
    const std::string path = folder.file("missing-folder/vkomtpn.db");
    TSQLiteDatabase db;
    try {
        open_or_create_database(db, path);
        FAIL() << "expected a failure";
    } catch (const ESQLiteException& e) {
        EXPECT_EQ(std::string(e.what()), "Failed to open database \"" + path + "\" : unable to open database file");
    }
    EXPECT_FALSE(db.is_open());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
