// A data file that leaves its place while the program runs is reported as
// gone, with what to do, not as a read-only file (SQLite's own words).

#include "store/database_file.h"
#include "store/statements.h"
#include "tests/support/failure_of.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(DatabaseFailure, AFileMovedAwayOrDeletedIsReportedAsGone)
{
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted" : "folder moved away");
        TempFolder folder;
        const std::filesystem::path program_folder = folder.path() / "app";
        std::filesystem::create_directory(program_folder);
        TSQLiteDatabase db;
        open_or_create_database(db, (program_folder / data_file_name).string());
        if (deleted)
            std::filesystem::remove(program_folder / data_file_name);
        else
            std::filesystem::rename(program_folder, folder.path() / "moved");

        const std::string text = failure_of<ESQLiteException>(
            [&] { db.run_statement(statements::insert_task, {"20240101", "A", "进行中", "x"}); });
        EXPECT_THAT(text, StartsWith("数据文件已被移走或删除，这次修改未能保存。"));
        EXPECT_THAT(text, HasSubstr("attempt to write a readonly database"));
    }
}

// A data file emptied by another program while this one runs lacks its
// tables: the user is told so and what to do, SQLite's text after it.
TEST(DatabaseFailure, AFileEmptiedWhileRunningIsReportedAsLackingItsTables)
{
    TempFolder folder;
    const std::string path = folder.file(data_file_name);
    TSQLiteDatabase db;
    open_or_create_database(db, path);
    std::filesystem::resize_file(path, 0);

    const std::string text =
        failure_of<ESQLiteException>([&] { db.run_query(statements::day_tasks, {"20240101"}); });
    EXPECT_THAT(text, StartsWith("数据文件中缺少Kelvara的表（它可能被别的程序清空或替换了），这次操作未能完成。"));
    EXPECT_THAT(text, HasSubstr("no such table: zor_schedule"));
}

} // namespace
