#include "common/single_instance.h"

#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr char mark_name[] = "scr_gravlet_vko";

// Every test has its own runtime folder and temp folder; no real session's lock is touched.
class SingleInstanceMarkTest : public testing::Test {
protected:
    TempFolder temp;
    ScopedEnv runtime {"XDG_RUNTIME_DIR", nullptr};
    ScopedEnv tmpdir {"TMPDIR", temp.path().c_str()};

    // The private folder the mark falls back to without XDG_RUNTIME_DIR.
    fs::path fallback() const { return temp.path() / ("kelvara-" + std::to_string(getuid())); }
};

TEST_F(SingleInstanceMarkTest, SecondMarkInOneProcessIsRefusedUntilTheFirstEnds)
{
    TempFolder runtime_folder;
    ScopedEnv runtime_set {"XDG_RUNTIME_DIR", runtime_folder.path().c_str()};

    auto first = std::make_unique<SingleInstanceMark>(mark_name);
    EXPECT_TRUE(first->claimed());
    EXPECT_TRUE(fs::exists(runtime_folder.path() / "scr_gravlet_vko.lock"));
    EXPECT_FALSE(SingleInstanceMark(mark_name).claimed());
    EXPECT_TRUE(SingleInstanceMark("another_mark").claimed());

    first.reset();
    EXPECT_TRUE(SingleInstanceMark(mark_name).claimed());
}

TEST_F(SingleInstanceMarkTest, WithoutRuntimeFolderAPrivateFolderIsMadeUnderTheTempFolder)
{
    for (const char* runtime_value : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(runtime_value ? "XDG_RUNTIME_DIR empty" : "XDG_RUNTIME_DIR unset");
        ScopedEnv runtime_set {"XDG_RUNTIME_DIR", runtime_value};
        SingleInstanceMark first(mark_name);
        EXPECT_TRUE(first.claimed());
        EXPECT_FALSE(SingleInstanceMark(mark_name).claimed());

        struct stat st {};
        ASSERT_EQ(lstat(fallback().c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_TRUE(fs::exists(fallback() / "scr_gravlet_vko.lock"));
    }
}

// A fallback folder anyone else could have prepared is not used: no lock is
// taken in it, and the mark fails with a text naming the folder, so that no
// two copies run unguarded.
TEST_F(SingleInstanceMarkTest, FallbackFolderNotPrivatelyOursIsRefused)
{
    TempFolder elsewhere;
    fs::permissions(elsewhere.path(), fs::perms::owner_all, fs::perm_options::replace);

    struct Case {
        const char* name;
        void (*prepare)(const fs::path& fallback, const fs::path& elsewhere);
        bool needs_root;
    };
    const Case cases[] = {
        {"open to others (0755)",
         [](const fs::path& f, const fs::path&) { ASSERT_EQ(mkdir(f.c_str(), 0755), 0); chmod(f.c_str(), 0755); },
         false},
        {"group-writable (0770)",
         [](const fs::path& f, const fs::path&) { ASSERT_EQ(mkdir(f.c_str(), 0700), 0); chmod(f.c_str(), 0770); },
         false},
        {"a link to a private folder",
         [](const fs::path& f, const fs::path& e) { fs::create_directory_symlink(e, f); },
         false},
        {"a file", [](const fs::path& f, const fs::path&) { write_bytes(f.string(), "x"); }, false},
        {"another user's 0700 folder",
         [](const fs::path& f, const fs::path&) {
             ASSERT_EQ(mkdir(f.c_str(), 0700), 0);
             ASSERT_EQ(chown(f.c_str(), 65534, 65534), 0);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needs_root && geteuid() != 0)
            continue;
        fs::remove_all(fallback());
        c.prepare(fallback(), elsewhere.path());

        SingleInstanceMark first(mark_name);
        EXPECT_FALSE(first.claimed());
        EXPECT_EQ(first.failure(), "Kelvara用来防止重复运行的文件夹“" + fallback().string() +
                                       "”不安全：它必须是当前用户自己的文件夹（不是链接），并且只有当前用户可以访问"
                                       "（权限为0700）。Kelvara没有启动，也没有写入任何文件。"
                                       "请删除或改正这个文件夹，然后再启动Kelvara。");
        EXPECT_FALSE(fs::exists(fallback() / "scr_gravlet_vko.lock"));
        EXPECT_FALSE(fs::exists(elsewhere.path() / "scr_gravlet_vko.lock"));
    }
}

// Anything but a regular file at the lock's name (in the private folder or
// the runtime folder) fails the mark with a text naming it; nothing it points
// to is created or locked.
TEST_F(SingleInstanceMarkTest, LockThatIsNotARegularFileFailsTheMark)
{
    TempFolder elsewhere;
    const fs::path target = elsewhere.path() / "target";
    struct Case {
        const char* name;
        void (*plant)(const fs::path& lock, const fs::path& target);
    };
    const Case cases[] = {
        {"link to a missing file", [](const fs::path& l, const fs::path& t) { fs::create_symlink(t, l); }},
        {"link to a file",
         [](const fs::path& l, const fs::path& t) {
             write_bytes(t.string(), "x");
             fs::create_symlink(t, l);
         }},
        {"FIFO", [](const fs::path& l, const fs::path&) { ASSERT_EQ(mkfifo(l.c_str(), 0600), 0); }},
        {"folder", [](const fs::path& l, const fs::path&) { fs::create_directory(l); }},
    };
    TempFolder runtime_folder;
    for (const bool runtime_set : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (runtime_set ? ", runtime folder" : ", private folder"));
            ScopedEnv runtime_env {"XDG_RUNTIME_DIR", runtime_set ? runtime_folder.path().c_str() : nullptr};
            const fs::path folder = runtime_set ? runtime_folder.path() : fallback();
            fs::remove_all(folder / "scr_gravlet_vko.lock");
            fs::remove_all(target);
            fs::create_directories(folder);
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
            c.plant(folder / "scr_gravlet_vko.lock", target);

            SingleInstanceMark mark(mark_name);
            EXPECT_FALSE(mark.claimed());
            EXPECT_EQ(mark.failure().rfind("Kelvara用来防止重复运行的锁文件“" + (folder / "scr_gravlet_vko.lock").string() +
                                               "”不是普通文件或无法打开。Kelvara没有启动，也没有写入任何文件。"
                                               "请删除它，然后再启动Kelvara。\n",
                                           0),
                      0u)
                << mark.failure();
            EXPECT_EQ(fs::exists(target), std::string(c.name) == "link to a file");
        }
    }
}

} // namespace
