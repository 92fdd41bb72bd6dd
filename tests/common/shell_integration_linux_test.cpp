#include "common/shell_integration.h"

#include "tests/common/fifo.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// While it lives, writing a byte to a file fails for every user, root
// included, as on a full disk: the file size limit is 0 and the signal such
// a write raises is ignored.
class NoFileGrowth {
public:
    NoFileGrowth()
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit none = saved_;
        none.rlim_cur = 0;
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    NoFileGrowth(const NoFileGrowth&) = delete;
    NoFileGrowth& operator=(const NoFileGrowth&) = delete;
    ~NoFileGrowth()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit saved_ {};
    void (*handler_)(int) = SIG_DFL;
};

// A private home with its own configuration folder; nothing of the real user's is touched.
class ShellIntegrationTest : public testing::Test {
protected:
    TempFolder temp;
    std::string home = temp.file("home");
    std::string config = temp.file("config");
    ScopedEnv home_set {"HOME", home.c_str()};
    ScopedEnv config_set {"XDG_CONFIG_HOME", config.c_str()};

    std::string autostart() const { return config + "/autostart/Kelvara.desktop"; }

    // Names in the autostart folder, so that a left-over temporary file shows.
    std::vector<std::string> autostart_names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(config + "/autostart"))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(ShellIntegrationTest, DesktopFolder)
{
    fs::create_directories(config);
    const std::string dirs = config + "/user-dirs.dirs";
    struct Case {
        const char* name;
        const char* dirs_text;  // nullptr: no user-dirs.dirs
        std::string desktop;
    };
    const Case cases[] = {
        {"default", nullptr, home + "/Desktop/"},
        {"listed", "XDG_DESKTOP_DIR=\"$HOME/桌面\"\n", home + "/桌面/"},
        {"absolute", "XDG_DESKTOP_DIR=\"/srv/desk\"\n", "/srv/desk/"},
        {"switched off", "XDG_DESKTOP_DIR=\"$HOME\"\n", "/"},
        {"unreadable line", "XDG_DESKTOP_DIR=desk\n", home + "/Desktop/"},
    };
    for (const Case& c : cases) {
        fs::remove(dirs);
        if (c.dirs_text)
            write_bytes(dirs, c.dirs_text);
        EXPECT_EQ(shell_folder_path("Desktop"), c.desktop) << c.name;
    }
    EXPECT_EQ(shell_folder_path("Personal"), "/");
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "home", "./home"}) {
        ScopedEnv no_home {"HOME", unusable};
        EXPECT_EQ(shell_folder_path("Desktop"), "") << (unusable ? unusable : "unset");
    }
}

TEST_F(ShellIntegrationTest, ConfigFolderFallsBackToHomeWhenNotAbsolute)
{
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/config"}) {
        ScopedEnv config_value {"XDG_CONFIG_HOME", value};
        EXPECT_TRUE(write_startup_entry("Kelvara", "\"/x/Kelvara\""));
        EXPECT_TRUE(fs::exists(home + "/.config/autostart/Kelvara.desktop")) << (value ? value : "unset");
        EXPECT_TRUE(delete_startup_entry("Kelvara"));
        EXPECT_FALSE(fs::exists(home + "/.config/autostart/Kelvara.desktop"));
    }
}

// Relative paths in HOME and XDG_CONFIG_HOME count as unset: nothing is
// written below the working folder.
TEST_F(ShellIntegrationTest, RelativeFoldersAreIgnored)
{
    const fs::path before = fs::current_path();
    const std::string working = temp.file("working");
    fs::create_directories(working);
    fs::current_path(working);
    {
        ScopedEnv relative_home {"HOME", "home"};
        ScopedEnv relative_config {"XDG_CONFIG_HOME", "config"};
        EXPECT_TRUE(write_startup_entry("Kelvara", "\"/x/Kelvara\""));
        EXPECT_EQ(read_startup_entry("Kelvara"), "");
        EXPECT_EQ(shell_folder_path("Desktop"), "");
    }
    EXPECT_TRUE(fs::is_empty(working));
    fs::current_path(before);
}

// A FIFO in the entry's place reads as no entry, without waiting for a
// writer, and a write puts the entry in its place.
TEST_F(ShellIntegrationTest, FifoInThePlaceOfTheStartupEntry)
{
    fs::create_directories(config + "/autostart");
    make_fifo(autostart());
    EXPECT_EQ(read_without_waiting(autostart(), [] { return read_startup_entry("Kelvara"); }), "");
    EXPECT_TRUE(write_startup_entry("Kelvara", "\"/x/Kelvara\""));
    EXPECT_EQ(read_startup_entry("Kelvara"), "\"/x/Kelvara\"");
}

TEST_F(ShellIntegrationTest, StartupEntryBehavesAsARegistryValue)
{
    EXPECT_EQ(read_startup_entry("Kelvara"), "");
    EXPECT_TRUE(delete_startup_entry("Kelvara"));

    const std::string command = startup_command("/opt/my apps/Kelvara");
    EXPECT_EQ(command, R"("/opt/my apps/Kelvara")");
    EXPECT_TRUE(write_startup_entry("Kelvara", command));
    EXPECT_EQ(file_bytes(autostart()), "[Desktop Entry]\nType=Application\nName=Kelvara\n"
                                       "Exec=\"/opt/my apps/Kelvara\"\n");
    EXPECT_EQ(read_startup_entry("Kelvara"), command);
    EXPECT_EQ(autostart_names(), std::vector<std::string> {"Kelvara.desktop"});

    // The stored text as it stands, blanks included.
    write_bytes(autostart(), "[Desktop Entry]\nExec=  \"/a\"  \n");
    EXPECT_EQ(read_startup_entry("Kelvara"), "  \"/a\"  ");

    // A line break would smuggle in a line of its own.
    EXPECT_FALSE(write_startup_entry("Kelvara", "\"/a\"\nHidden=true"));
    EXPECT_EQ(read_startup_entry("Kelvara"), "  \"/a\"  ");

    EXPECT_TRUE(delete_startup_entry("Kelvara"));
    EXPECT_FALSE(fs::exists(autostart()));
    EXPECT_TRUE(delete_startup_entry("Kelvara"));

    ScopedEnv no_home {"HOME", nullptr};
    ScopedEnv no_config {"XDG_CONFIG_HOME", nullptr};
    EXPECT_EQ(read_startup_entry("Kelvara"), "");
    EXPECT_TRUE(write_startup_entry("Kelvara", command));  // nowhere to write: nothing written
    EXPECT_TRUE(delete_startup_entry("Kelvara"));
}

// A failed write leaves the entry as it was, and a failed delete says so. Both
// fail in ways that hold for root too, who writes into read-only folders: no
// file may grow while the entry is rewritten, and a regular file stands where
// the autostart folder should be, so that no folder can be made there.
TEST_F(ShellIntegrationTest, UnwritableAutostartFolderFailsAndKeepsTheEntry)
{
    ASSERT_TRUE(write_startup_entry("Kelvara", "\"/a\""));
    {
        NoFileGrowth full;
        EXPECT_FALSE(write_startup_entry("Kelvara", "\"/b\""));
    }
    EXPECT_EQ(read_startup_entry("Kelvara"), "\"/a\"");
    EXPECT_EQ(autostart_names(), std::vector<std::string> {"Kelvara.desktop"});

    fs::remove_all(config + "/autostart");
    write_bytes(config + "/autostart", "not a folder");
    EXPECT_FALSE(write_startup_entry("Kelvara", "\"/b\""));
    EXPECT_FALSE(delete_startup_entry("Kelvara"));
    EXPECT_EQ(file_bytes(config + "/autostart"), "not a folder");
}

TEST_F(ShellIntegrationTest, ShortcutIsAnExecutableDesktopEntry)
{
    const std::string desktop = temp.file("desk");
    fs::create_directories(desktop);
    const std::string shortcut = desktop + "/Kelvara.desktop";
    write_bytes(shortcut, "old");

    ASSERT_TRUE(create_shortcut("/opt/a\\b 100%/Kelvara", shortcut, "Kelvara", "/opt/a\\b 100%/kelvara.png"));
    EXPECT_EQ(file_bytes(shortcut), "[Desktop Entry]\n"
                                    "Type=Application\n"
                                    "Name=Kelvara\n"
                                    "Comment=Kelvara\n"
                                    "Exec=\"/opt/a\\\\\\\\b 100%%/Kelvara\"\n"
                                    "Path=/opt/a\\\\b 100%/\n"
                                    "Icon=/opt/a\\\\b 100%/kelvara.png\n");
    struct stat info {};
    ASSERT_EQ(stat(shortcut.c_str(), &info), 0);
    EXPECT_TRUE(info.st_mode & S_IXUSR);
    EXPECT_EQ(std::distance(fs::directory_iterator(desktop), fs::directory_iterator()), 1);

    EXPECT_FALSE(create_shortcut("/opt/Kelvara", temp.file("missing/Kelvara.desktop"), "Kelvara"));
}

} // namespace
