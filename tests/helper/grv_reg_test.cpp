// The helper program run as a whole process in a temporary program folder,
// with a private home and configuration folder, and its steps as functions.

#include "common/shell_integration.h"
#include "models/helper/integration.h"

#include "tests/common/fifo.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

class GrvRegTest : public testing::Test {
protected:
    TempFolder root;
    std::string home = root.file("home");
    std::string config = root.file("config");
    std::string desktop = home + "/Desktop";
    std::string program_folder = root.file("app");

    void SetUp() override
    {
        fs::create_directories(desktop);
        fs::create_directories(program_folder);
    }

    std::string shortcut() const { return desktop + "/Kelvara.desktop"; }
    std::string autostart() const { return config + "/autostart/Kelvara.desktop"; }
    std::string settings_file() const { return program_folder + "/vkoset.trvi"; }

    void write_settings(const std::string& option_lines) const
    {
        write_bytes(settings_file(), "[option]\r\n" + option_lines);
    }

    // Copies the built helper into the program folder and runs it there with
    // the private folders; returns its exit status, -2 when it had not ended
    // within a deadline (it is then killed). What it wrote to standard error
    // is in error_output().
    int run_helper(std::vector<std::string> arguments = {}) const
    {
        const std::string helper = program_folder + "/grv_reg";
        fs::copy_file(GRV_REG_PATH, helper, fs::copy_options::overwrite_existing);
        std::vector<std::string> env_text {"HOME=" + home, "XDG_CONFIG_HOME=" + config};
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "HOME=", 5) != 0 && std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0)
                env_text.push_back(*e);
        arguments.insert(arguments.begin(), helper);
        std::vector<char*> argv, envp;
        for (std::string& a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : env_text)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, error_file().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return -1;
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                return -2;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string error_file() const { return root.file("helper.err"); }
    std::string error_output() const { return file_bytes(error_file()); }

    std::string exec_of(const std::string& entry) const
    {
        const std::string text = file_bytes(entry);
        const std::size_t at = text.find("\nExec=");
        return at == std::string::npos ? "" : text.substr(at + 6, text.find('\n', at + 1) - at - 6);
    }
};

TEST_F(GrvRegTest, BothWantedCreatesShortcutAndStartupEntry)
{
    write_settings("desktoplink=1\r\nautorun=1\r\n");
    ASSERT_EQ(run_helper({"ignored", "arguments"}), 0);
    const std::string quoted = "\"" + program_folder + "/Kelvara\"";
    EXPECT_EQ(file_bytes(shortcut()), "[Desktop Entry]\nType=Application\nName=Kelvara\nComment=Kelvara\n"
                                      "Exec=" + quoted + "\nPath=" + program_folder + "/\n"
                                      "Icon=" + program_folder + "/kelvara.png\n");
    EXPECT_EQ(exec_of(autostart()), quoted);
    struct stat info {};
    ASSERT_EQ(stat(shortcut().c_str(), &info), 0);
    EXPECT_TRUE(info.st_mode & S_IXUSR);
    EXPECT_EQ(error_output(), "");
}

// Quote marks around a value are dropped, as the program's own reader does.
TEST_F(GrvRegTest, QuotedOneIsOn)
{
    write_settings("desktoplink=\"1\"\r\nautorun='1'\r\n");
    ASSERT_EQ(run_helper(), 0);
    EXPECT_TRUE(fs::exists(shortcut()));
    EXPECT_TRUE(fs::exists(autostart()));

    write_settings("desktoplink=\"1'\r\nautorun=\"0\"\r\n");
    ASSERT_EQ(run_helper(), 0);
    EXPECT_FALSE(fs::exists(shortcut()));
    EXPECT_FALSE(fs::exists(autostart()));
}

// A FIFO in the place of the settings file or of an entry is no file to read:
// the helper never waits on it. Without a readable settings file it changes
// nothing; an entry's place is written as ever.
TEST_F(GrvRegTest, FifoInThePlaceOfAFileIsNeverWaitedOn)
{
    write_settings("desktoplink=1\r\nautorun=1\r\n");
    ASSERT_EQ(run_helper(), 0);
    fs::remove(settings_file());
    make_fifo(settings_file());
    ASSERT_EQ(run_helper(), 0);
    EXPECT_TRUE(fs::exists(shortcut()));
    EXPECT_TRUE(fs::exists(autostart()));

    fs::remove(settings_file());
    write_settings("desktoplink=1\r\nautorun=1\r\n");
    for (const std::string& entry : {shortcut(), autostart()}) {
        fs::remove(entry);
        make_fifo(entry);
    }
    ASSERT_EQ(run_helper(), 0);
    EXPECT_TRUE(fs::is_regular_file(shortcut()));
    EXPECT_EQ(exec_of(autostart()), "\"" + program_folder + "/Kelvara\"");
}

// A folder name that no desktop entry may hold makes no entry and says why;
// blanks and Chinese are fine. An entry that is not wanted is removed all the same.
TEST_F(GrvRegTest, FolderNamesAnEntryCannotHold)
{
    struct Case {
        const char* name;
        std::string folder;
        const char* refusal;  // nullptr: entries made
    };
    const Case cases[] = {
        {"blanks", "my apps", nullptr},
        {"Chinese", "程序 文件夹", nullptr},
        {"control character", "a\x01" "b", "holds a control character"},
        {"tab", "a\tb", "holds a control character"},
        {"line feed", "a\nb", "holds a control character"},
        {"delete", "a\x7F" "b", "holds a control character"},
        {"C1 control", "a\xC2\x85" "b", "holds a control character"},
        {"invalid byte", "a\xFF" "b", "is not UTF-8"},
        {"GBK", "\xB3\xCC\xD0\xF2", "is not UTF-8"},
        {"cut short", "a\xE4\xB8", "is not UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(config);
        fs::remove(shortcut());
        program_folder = root.file(c.folder);
        fs::create_directories(program_folder);
        write_settings("desktoplink=1\r\nautorun=1\r\n");
        ASSERT_EQ(run_helper(), 0);
        EXPECT_EQ(fs::exists(shortcut()), !c.refusal);
        EXPECT_EQ(fs::exists(autostart()), !c.refusal);
        EXPECT_EQ(program_folder_refusal(program_folder + "/").has_value(), c.refusal != nullptr);
        if (!c.refusal) {
            EXPECT_EQ(error_output(), "");
            continue;
        }
        EXPECT_NE(error_output().find(std::string("grv_reg: no shortcut or start-up entry is made: ")
                                      + "the name of the program folder \""),
                  std::string::npos)
            << error_output();
        EXPECT_NE(error_output().find(c.refusal), std::string::npos) << error_output();

        // Not wanted: removed, and nothing to say.
        write_bytes(shortcut(), "old");
        fs::create_directories(config + "/autostart");
        write_bytes(autostart(), "old");
        write_settings("desktoplink=0\r\nautorun=0\r\n");
        ASSERT_EQ(run_helper(), 0);
        EXPECT_FALSE(fs::exists(shortcut()));
        EXPECT_FALSE(fs::exists(autostart()));
        EXPECT_EQ(error_output(), "");
    }
}

// Whatever is not exactly "1" is off; without a file both are off.
TEST_F(GrvRegTest, AnythingButOneRemovesShortcutAndStartupEntry)
{
    struct Case {
        const char* name;
        const char* settings;  // nullptr: no settings file
    };
    const Case cases[] = {
        {"both off", "desktoplink=0\r\nautorun=0\r\n"},
        {"yes", "desktoplink=yes\r\nautorun=yes\r\n"},
        {"keys absent", "form_blend=200\r\n"},
        {"no file", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_settings("desktoplink=1\r\nautorun=1\r\n");
        ASSERT_EQ(run_helper(), 0);
        ASSERT_TRUE(fs::exists(shortcut()));
        ASSERT_TRUE(fs::exists(autostart()));

        fs::remove(settings_file());
        if (c.settings)
            write_settings(c.settings);
        ASSERT_EQ(run_helper(), 0);
        EXPECT_FALSE(fs::exists(shortcut()));
        EXPECT_FALSE(fs::exists(autostart()));
    }
}

// The entry is compared after trimming and rewritten only when it differs.
TEST_F(GrvRegTest, StartupEntryIsWrittenOnlyWhenItsCommandDiffers)
{
    write_settings("desktoplink=0\r\nautorun=1\r\n");
    const std::string quoted = "\"" + program_folder + "/Kelvara\"";
    fs::create_directories(config + "/autostart");
    struct Case {
        const char* name;
        std::string entry;
        bool kept;
    };
    const Case cases[] = {
        {"identical", "[Desktop Entry]\nType=Application\nName=Kelvara\nExec=" + quoted + "\n", true},
        {"blank-padded", "[Desktop Entry]\nName=Kelvara\nExec =  " + quoted + " \t\r\nHidden=false\n", true},
        {"moved folder", "[Desktop Entry]\nExec=\"/old/place/Kelvara\"\n", false},
        {"no Exec", "[Desktop Entry]\nName=Kelvara\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_bytes(autostart(), c.entry);
        struct stat before {};
        ASSERT_EQ(stat(autostart().c_str(), &before), 0);
        ASSERT_EQ(run_helper(), 0);
        struct stat after {};
        ASSERT_EQ(stat(autostart().c_str(), &after), 0);
        EXPECT_EQ(after.st_ino == before.st_ino, c.kept);
        if (c.kept)
            EXPECT_EQ(file_bytes(autostart()), c.entry);
        else
            EXPECT_EQ(exec_of(autostart()), quoted);
    }
}

// The folder name reaches Exec quoted by the Desktop Entry rules, so none of
// its characters can split the command or reach a shell.
TEST_F(GrvRegTest, OddFolderNameIsQuotedSafely)
{
    program_folder = root.file("my \"odd\" 100% $x `b` \\c");
    fs::create_directories(program_folder);
    write_settings("desktoplink=1\r\nautorun=1\r\n");
    ASSERT_EQ(run_helper(), 0);
    const std::string expected = "\"" + root.path().string() + R"(/my \\"odd\\" 100%% \\$x \\`b\\` \\\\c/Kelvara")";
    EXPECT_EQ(exec_of(shortcut()), expected);
    EXPECT_EQ(exec_of(autostart()), expected);
    EXPECT_NE(file_bytes(shortcut()).find("\nPath=" + root.path().string() + R"(/my "odd" 100% $x `b` \\c/)" + "\n"),
              std::string::npos);
}

TEST_F(GrvRegTest, WithoutADesktopFolderTheShortcutStepWritesNothing)
{
    for (const char* dirs : {static_cast<const char*>(nullptr), "XDG_DESKTOP_DIR=\"$HOME\"\n"}) {
        SCOPED_TRACE(dirs ? "switched off" : "missing");
        fs::remove_all(home);
        fs::remove_all(config);
        fs::create_directories(home);
        if (dirs) {
            fs::create_directories(config);
            write_bytes(config + "/user-dirs.dirs", dirs);
        }
        write_settings("desktoplink=1\r\nautorun=1\r\n");
        ASSERT_EQ(run_helper(), 0);
        EXPECT_TRUE(fs::is_empty(home));
        EXPECT_TRUE(fs::exists(autostart()));
        EXPECT_EQ(std::distance(fs::directory_iterator(program_folder), fs::directory_iterator()), 2);
    }
}

// The shortcut step as a function: a desktop folder without a usable folder
// part neither creates nor deletes anything, not even beside the working folder.
TEST(ApplyDesktopLink, UnusableDesktopFolderChangesNothing)
{
    TempFolder root;
    const std::string program_folder = root.path().string() + "/";
    const fs::path before = fs::current_path();
    fs::current_path(root.path());
    write_bytes(root.file("Kelvara.desktop"), "mine");
    for (const std::string& desktop : std::vector<std::string> {"", "/", "\\", root.file("missing") + "/"}) {
        for (const char* flag : {"1", "0"}) {
            apply_desktop_link(flag, program_folder, desktop);
            EXPECT_EQ(file_bytes(root.file("Kelvara.desktop")), "mine") << '"' << desktop << "\" " << flag;
            EXPECT_FALSE(fs::exists("/Kelvara.desktop"));
            EXPECT_FALSE(fs::exists(root.file("missing")));
            EXPECT_EQ(std::distance(fs::directory_iterator(root.path()), fs::directory_iterator()), 1);
        }
    }
    fs::current_path(before);
}

// With the data in the user's folder, the settings there count, and the
// entries still start the program in its own folder.
TEST_F(GrvRegTest, SettingsComeFromTheDataFolder)
{
    const std::string data_folder = root.file("data");
    fs::create_directories(data_folder);
    write_bytes(data_folder + "/vkoset.trvi", "[option]\r\ndesktoplink=1\r\nautorun=1\r\n");
    write_settings("desktoplink=0\r\nautorun=0\r\n");
    ScopedEnv home_set("HOME", home.c_str());
    ScopedEnv config_set("XDG_CONFIG_HOME", config.c_str());

    EXPECT_EQ(run_integration(program_folder, data_folder), std::nullopt);
    const std::string quoted = "\"" + program_folder + "/Kelvara\"";
    EXPECT_EQ(exec_of(shortcut()), quoted);
    EXPECT_EQ(exec_of(autostart()), quoted);
    EXPECT_NE(file_bytes(autostart()).find("\nIcon=" + program_folder + "/kelvara.png\n"), std::string::npos);
}

// A link (to a file of the user's, or to nothing) where the shortcut goes is
// removed when the shortcut is not wanted and replaced when it is, and never
// followed: what it points at stays as it was.
TEST(ApplyDesktopLink, ALinkInThePlaceOfTheShortcutIsNeverFollowed)
{
    TempFolder root;
    const std::string program_folder = root.path().string() + "/";
    const std::string desktop = root.file("Desktop") + "/";
    fs::create_directories(desktop);
    const std::string shortcut = desktop + "Kelvara.desktop";
    const std::string target = root.file("own.txt");
    for (const char* flag : {"0", "1"}) {
        for (const bool dangling : {false, true}) {
            SCOPED_TRACE(std::string("desktoplink=") + flag + (dangling ? ", dangling link" : ", link to a file"));
            fs::remove(target);
            if (!dangling)
                write_bytes(target, "mine");
            fs::remove(shortcut);
            fs::create_symlink(target, shortcut);

            apply_desktop_link(flag, program_folder, desktop);
            EXPECT_FALSE(fs::is_symlink(fs::symlink_status(shortcut)));
            EXPECT_EQ(fs::exists(shortcut), *flag == '1');
            if (dangling) {
                EXPECT_FALSE(fs::exists(target));
            } else {
                EXPECT_EQ(file_bytes(target), "mine");
            }
        }
    }
}

TEST(HelperPreferences, DefaultsAndMissingFile)
{
    TempFolder root;
    const std::string path = root.file("vkoset.trvi");
    auto read = [&] { return read_helper_preferences(path).value_or(HelperPreferences {"?", "?"}); };
    EXPECT_EQ(read().desktoplink, "");
    EXPECT_EQ(read().autorun, "");
    write_bytes(path, "[other]\r\nautorun=1\r\n[OPTION]\r\nDesktopLink = 1 \r\n");
    EXPECT_EQ(read().desktoplink, "1");
    EXPECT_EQ(read().autorun, "0");
}

} // namespace
