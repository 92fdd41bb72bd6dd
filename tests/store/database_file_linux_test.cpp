// The data file's name on Linux: links, FIFOs and folders at the data file's
// name and at the names of SQLite's files beside it, and what start-up says
// when the file cannot be opened.

#include "common/replace_file.h"
#include "store/database_file.h"
#include "store/statements.h"
#include "tests/common/fifo.h"
#include "tests/support/failure_of.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using testing::StartsWith;

std::size_t entry_count(const TempFolder& folder)
{
    return std::size_t(std::distance(fs::directory_iterator(folder.path()), {}));
}

// A data file name that resolves to no file is named with the system's reason,
// and the link stays as it was with nothing created beside it.
TEST(DatabaseFile, LoopingLinkIsNamedAndLeftAlone)
{
    TempFolder folder;
    const std::string looping_link = folder.file(data_file_name);
    fs::create_symlink(looping_link, looping_link);

    TSQLiteDatabase db;
    const std::string text = failure_of<ESQLiteException>([&] { open_or_create_database(db, looping_link); });
    EXPECT_THAT(text, StartsWith("数据文件“" + looping_link + "”无法打开，Kelvara无法启动。"));
    EXPECT_THAT(text, testing::EndsWith("\nFailed to open database \"" + looping_link +
                                        "\" : Too many levels of symbolic links"));
    EXPECT_FALSE(db.is_open());
    EXPECT_TRUE(fs::is_symlink(looping_link));
    EXPECT_EQ(entry_count(folder), 1u);
}

// Links planted where a new data file could be made (the fixed name creations
// once used, this process's temporary names) never lead the creation to
// another file: that file keeps its tasks, and the data file is a file of its own.
TEST(DatabaseFile, NewFileIsNeverMadeThroughAPlantedLink)
{
    TempFolder folder;
    const std::string other = folder.file("other.db");
    {
        TSQLiteDatabase db;
        open_or_create_database(db, other);
        db.run_statement(statements::insert_task, {"20240101", "A", "进行中", "另一个数据文件的任务"});
    }
    const std::string other_bytes = file_bytes(other);
    fs::create_directory(folder.file("app"));
    const std::string path = folder.file("app/" + std::string(data_file_name));
    std::vector<std::string> planted = {path + ".creating", folder.file("app/missing-target")};
    for (unsigned tag = 0; tag < 64; ++tag)
        planted.push_back(folder.file("app/" + temporary_file_name(data_file_name, (unsigned long)::getpid(), tag)));
    for (const std::string& link : planted)
        fs::create_symlink(link == planted[1] ? folder.file("nowhere.db") : other, link);

    TSQLiteDatabase db;
    open_or_create_database(db, path);
    EXPECT_TRUE(db.table_exists("zor_schedule"));
    EXPECT_FALSE(db.has_rows(statements::day_tasks, {"20240101"}));
    db.close_database();
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(file_bytes(other), other_bytes);
    EXPECT_FALSE(fs::exists(folder.file("nowhere.db")));

    // SQLite itself refuses a link as the new file.
    TSQLiteDatabase through_link;
    EXPECT_THROW(through_link.open_new_database(path + ".creating"), ESQLiteException);
    EXPECT_EQ(file_bytes(other), other_bytes);
}

// A link whose target is missing (data on a drive not mounted yet) is refused
// with both names: no empty data file is made in its place.
TEST(DatabaseFile, DanglingLinkIsRefusedAndLeftAlone)
{
    TempFolder folder;
    const std::string path = folder.file(data_file_name);
    const std::string target = folder.file("drive/vkomtpn.db");
    fs::create_symlink(target, path);

    TSQLiteDatabase db;
    EXPECT_EQ(failure_of<ESQLiteException>([&] { open_or_create_database(db, path); }),
              "数据文件“" + path + "”是一个链接，它指向的“" + target +
                  "”不存在（也许在尚未接入的磁盘或网络位置上），已保持原样未作改动。"
                  "请接入那个位置，或将这个链接移到别处，再启动Kelvara。");
    EXPECT_FALSE(db.is_open());
    EXPECT_EQ(fs::read_symlink(path), target);
    EXPECT_EQ(entry_count(folder), 1u);
}

// Anything but a regular file at the names of the rollback journal, the
// write-ahead log or its shared memory is refused before SQLite looks at it
// (a FIFO there would keep start-up waiting for good), with or without a data
// file; nothing is created or changed.
TEST(DatabaseFile, OddFilesBesideTheDataFileAreRefused)
{
    struct Odd {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    const Odd odds[] = {
        {"FIFO", [](const std::string& at) { make_fifo(at); }},
        {"folder", [](const std::string& at) { fs::create_directory(at); }},
        {"link to a file", [](const std::string& at) { fs::create_symlink(fs::path(at).parent_path() / "victim", at); }},
        {"dangling link", [](const std::string& at) { fs::create_symlink("/nowhere/at/all", at); }},
    };
    enum class DataFile { none, present, linked };
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        for (const Odd& odd : odds) {
            for (const DataFile data : {DataFile::none, DataFile::present, DataFile::linked}) {
                const bool existing = data != DataFile::none;
                SCOPED_TRACE(std::string(suffix) + ", " + odd.name +
                             (data == DataFile::none      ? ", no data file"
                              : data == DataFile::present ? ", data file present"
                                                          : ", data file a link, odd file beside its target"));
                TempFolder folder;
                const std::string path = folder.file(data_file_name);
                std::string target = path;  // where SQLite looks for the companions
                if (data == DataFile::linked) {
                    target = fs::canonical(folder.path()).string() + "/real.db";
                    fs::create_symlink(target, path);
                }
                if (existing) {
                    TSQLiteDatabase db;
                    open_or_create_database(db, target);
                }
                write_bytes(folder.file("victim"), "victim");
                const std::string odd_path = target + suffix;
                odd.make(odd_path);
                const std::size_t entries = entry_count(folder);
                const std::string before = existing ? file_bytes(path) : "";

                TSQLiteDatabase db;
                const std::string text = read_without_waiting(odd_path, [&] {
                    return failure_of<ESQLiteException>([&] { open_or_create_database(db, path); });
                });
                EXPECT_EQ(text, "“" + odd_path + "”不是普通文件，Kelvara不能安全地使用数据文件“" + path +
                                    "”，两者都已保持原样未作改动。请将“" + odd_path + "”移到别处，再启动Kelvara。");
                EXPECT_FALSE(db.is_open());
                EXPECT_EQ(entry_count(folder), entries);
                EXPECT_EQ(fs::exists(path), existing);
                if (existing)
                    EXPECT_EQ(file_bytes(path), before);
                EXPECT_EQ(fs::is_symlink(path), data == DataFile::linked);
                EXPECT_EQ(file_bytes(folder.file("victim")), "victim");
            }
        }
    }
}

// A data file that cannot be opened or read at start-up: a sentence of what
// happened and what to do, then "Failed to open database …" with the
// system's or SQLite's reason; the file stays as it was.
TEST(DatabaseFile, StartUpExplainsAFileThatCannotBeOpened)
{
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* sentence_start;  // after "数据文件“<path>”"
        const char* reason;
    };
    const auto damaged = [](const std::string& path) {
        {
            TSQLiteDatabase db;
            open_or_create_database(db, path);
        }
        // The header stays, the schema page behind it is overwritten.
        std::string bytes = file_bytes(path);
        for (std::size_t i = 100; i < 1024 && i < bytes.size(); ++i)
            bytes[i] = '\x5a';
        write_bytes(path, bytes);
    };
    const Case cases[] = {
        {"folder", [](const std::string& path) { fs::create_directory(path); }, "无法打开，Kelvara无法启动。",
         "Is a directory"},
        {"FIFO", [](const std::string& path) { make_fifo(path); }, "无法打开，Kelvara无法启动。", "not a regular file"},
        {"damaged", damaged, "已损坏，Kelvara无法启动，它已保持原样未作改动。", "database disk image is malformed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.file(data_file_name);
        c.make(path);
        const std::string before = fs::is_regular_file(path) ? file_bytes(path) : "";

        TSQLiteDatabase db;
        const std::string text = read_without_waiting(path, [&] {
            return failure_of<ESQLiteException>([&] { open_or_create_database(db, path); });
        });
        EXPECT_THAT(text, StartsWith("数据文件“" + path + "”" + c.sentence_start)) << text;
        EXPECT_THAT(text, testing::EndsWith("。\nFailed to open database \"" + path + "\" : " + c.reason)) << text;
        EXPECT_FALSE(db.is_open());
        EXPECT_EQ(entry_count(folder), 1u);
        if (fs::is_regular_file(path))
            EXPECT_EQ(file_bytes(path), before);
    }
}

}  // namespace
