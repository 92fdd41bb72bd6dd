// The sentence a failed statement's text begins with: which failure of the
// data file each SQLite result code is explained as, with SQLite's own text
// kept whole after it.

#include "store/database_failure.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ostream>
#include <string>

namespace {

constexpr std::string_view detail = "Failed to run SQL statement \"DELETE FROM zor_note WHERE sDate = ?\" : error";

struct FailureCase {
    const char* name;
    int code;
    const char* sentence;  // the explanation's first words; nullptr: none
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class ExplainedFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(ExplainedFailureTest, SentenceThenSQLitesText)
{
    const FailureCase& c = GetParam();
    const std::string text = explained_failure(c.code, detail);
    if (!c.sentence) {
        EXPECT_EQ(text, detail);
        return;
    }
    EXPECT_EQ(text.rfind(c.sentence, 0), 0u) << text;
    // One sentence, ended, then SQLite's text on a line of its own.
    const auto line_break = text.find('\n');
    ASSERT_NE(line_break, std::string::npos) << text;
    EXPECT_EQ(text.substr(line_break + 1), detail);
    EXPECT_EQ(text.substr(0, line_break).substr(line_break - 3), "。");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExplainedFailureTest,
    testing::Values(
        FailureCase {"ReadOnlyFile", SQLITE_READONLY, "数据文件是只读的"},
        FailureCase {"ReadOnlyFileCannotLock", SQLITE_READONLY_CANTLOCK, "数据文件是只读的"},
        FailureCase {"ReadOnlyFolder", SQLITE_READONLY_DIRECTORY, "数据文件所在的文件夹不允许写入"},
        // SQLite calls a file that was moved away or deleted while open read-only.
        FailureCase {"FileMovedAway", SQLITE_READONLY_DBMOVED, "数据文件已被移走或删除"},
        FailureCase {"Busy", SQLITE_BUSY, "数据文件正被另一个程序锁定"},
        FailureCase {"BusySnapshot", SQLITE_BUSY_SNAPSHOT, "数据文件正被另一个程序锁定"},
        FailureCase {"Locked", SQLITE_LOCKED, "数据文件正被另一个程序锁定"},
        FailureCase {"DiskFull", SQLITE_FULL, "磁盘已满"},
        FailureCase {"IoError", SQLITE_IOERR, "读写数据文件时磁盘出错"},
        FailureCase {"IoErrorOnWrite", SQLITE_IOERR_WRITE, "读写数据文件时磁盘出错"},
        FailureCase {"CannotOpen", SQLITE_CANTOPEN, "数据文件或它所在的文件夹无法打开"},
        FailureCase {"Damaged", SQLITE_CORRUPT, "数据文件已损坏"},
        FailureCase {"DamagedIndex", SQLITE_CORRUPT_INDEX, "数据文件已损坏"},
        FailureCase {"NotADatabase", SQLITE_NOTADB, "数据文件已损坏"},
        // The program's own mistakes and rules the user cannot act on keep SQLite's text alone.
        FailureCase {"SqlError", SQLITE_ERROR, nullptr},
        FailureCase {"Constraint", SQLITE_CONSTRAINT, nullptr},
        FailureCase {"Misuse", SQLITE_MISUSE, nullptr}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

} // namespace
