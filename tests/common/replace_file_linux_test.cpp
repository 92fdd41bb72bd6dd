// The Linux writer of replaced files: links, FIFOs and permissions.

#include "common/replace_file.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A link planted at a name a save once wrote through never leads the save
// to the link's target; a link or FIFO in the file's own place is replaced
// by the file, its target untouched.
TEST(ReplaceFileLinux, PlantedLinksAreNeverFollowed)
{
    TempFolder folder;
    const std::string victim = folder.file("victim");
    write_bytes(victim, "precious");
    const std::string path = folder.file("vkoset.trvi");
    const std::string planted[] = {
        path + ".saving",
        folder.file(temporary_file_name("vkoset.trvi", (unsigned long)getpid(), 0)),
    };
    for (const std::string& link : planted)
        fs::create_symlink(victim, link);
    replace_file(path, "settings");
    EXPECT_EQ(file_bytes(victim), "precious");
    EXPECT_EQ(file_bytes(path), "settings");
    for (const std::string& link : planted)
        EXPECT_FALSE(fs::exists(fs::symlink_status(link))) << link;

    fs::remove(path);
    fs::create_symlink(victim, path);
    replace_file(path, "settings");
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(file_bytes(path), "settings");
    EXPECT_EQ(file_bytes(victim), "precious");

    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    replace_file(path, "settings");
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(file_bytes(path), "settings");
}

// A save under way in another process keeps its temporary file.
TEST(ReplaceFileLinux, TemporaryOfARunningProcessStays)
{
    TempFolder folder;
    const std::string running = folder.file(temporary_file_name("vkoset.trvi", (unsigned long)getppid(), 7));
    write_bytes(running, "half");
    replace_file(folder.file("vkoset.trvi"), "x");
    EXPECT_EQ(file_bytes(running), "half");
    EXPECT_TRUE(other_process_running((unsigned long)getppid()));
    EXPECT_TRUE(other_process_running(1));  // another user's process runs as well
}

TEST(ReplaceFileLinux, ModeBeforeTheUmask)
{
    TempFolder folder;
    const mode_t old_umask = ::umask(022);
    replace_file(folder.file("entry"), "x", 0755);
    replace_file(folder.file("plain"), "x");
    ::umask(old_umask);
    struct stat info {};
    ASSERT_EQ(::stat(folder.file("entry").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0755u);
    ASSERT_EQ(::stat(folder.file("plain").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

// A replaced file keeps its mode and, where the process may set them, its
// owner and group; the execute bits the writer asks for are added.
TEST(ReplaceFileLinux, ReplacedFileKeepsItsModeAndOwner)
{
    TempFolder folder;
    const mode_t old_umask = ::umask(022);
    struct Case {
        const char* name;
        mode_t before;
        unsigned asked;
        mode_t after;
    };
    const Case cases[] = {
        {"private settings", 0600, 0666, 0600},
        {"shared with the group", 0664, 0666, 0664},
        {"entry made runnable", 0644, 0755, 0755},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.file(c.name);
        write_bytes(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
        replace_file(path, "new", c.asked);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.after);
        EXPECT_EQ(file_bytes(path), "new");
    }
    ::umask(old_umask);

    // Another user's file stays theirs where the process may give it away
    // (as root), and becomes the writer's otherwise.
    const std::string owned = folder.file("owned");
    write_bytes(owned, "old");
    const bool may_chown = ::chown(owned.c_str(), 4321, 4322) == 0;
    replace_file(owned, "new");
    struct stat info {};
    ASSERT_EQ(::stat(owned.c_str(), &info), 0);
    if (may_chown) {
        EXPECT_EQ(info.st_uid, 4321u);
        EXPECT_EQ(info.st_gid, 4322u);
    } else {
        EXPECT_EQ(info.st_uid, ::geteuid());
    }
}

} // namespace
