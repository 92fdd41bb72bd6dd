#include "common/launch_with_rights.h"
#include "common/language_text.h"
#include "common/os_generation.h"

#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Waits for `path` to appear, at most ten seconds.
bool appears(const std::string& path)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(path)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

void write_script(const std::string& path, const std::string& body)
{
    write_bytes(path, "#!/bin/sh\n" + body);
    fs::permissions(path, fs::perms::owner_all);
}

TEST(LaunchWithRights, StartsTheProgramDetachedWithoutAShell)
{
    TempFolder folder;
    // The folder name would do harm if it ever reached a shell.
    const std::string odd = folder.file("a b;touch injected;'\"$x");
    fs::create_directories(odd);
    const std::string program = odd + "/grv_reg";
    // Records its arguments and its session, then ends.
    write_script(program, "cd \"$(dirname \"$0\")\"\n"
                          "echo \"$#:$1\" > args.tmp\n"
                          "cut -d' ' -f6 /proc/$$/stat > sid.tmp\n"
                          "mv args.tmp args; mv sid.tmp sid\n");

    launch_with_rights(folder.path().string() + "/", nullptr, program, "", "osUnknown");
    ASSERT_TRUE(appears(odd + "/sid"));
    EXPECT_EQ(file_bytes(odd + "/args"), "0:\n");
    EXPECT_NE(std::stoi(file_bytes(odd + "/sid")), getsid(0));
    EXPECT_FALSE(fs::exists("injected"));
    EXPECT_FALSE(fs::exists(odd + "/injected"));
    // Nothing of ours is left to wait for: no zombie child.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);

    fs::remove(odd + "/sid");
    launch_with_rights(folder.path().string() + "/", nullptr, program, "x y", "osXP");
    ASSERT_TRUE(appears(odd + "/sid"));
    EXPECT_EQ(file_bytes(odd + "/args"), "1:x y\n");
}

// The reason is given in Chinese, the system's own text (English here) after it.
TEST(LaunchWithRights, AProgramThatCannotStartThrowsWithItsNameAndReason)
{
    struct Case {
        const char* name;
        const char* content;      // nothing: no file
        fs::perms perms;
        int code;
        const char* reason;
    } const cases[] = {
        {"missing", nullptr, fs::perms::none, ENOENT, "系统找不到指定的文件。"},
        {"not executable", "#!/bin/sh\n", fs::perms::owner_read | fs::perms::owner_write, EACCES,
         "拒绝访问：没有执行该文件的权限。"},
        {"not a program", "not a program", fs::perms::owner_all, ENOEXEC, "该文件不是可以运行的程序。"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string program = folder.file("grv_reg");
        if (c.content) {
            write_bytes(program, c.content);
            fs::permissions(program, c.perms);
        }
        try {
            launch_with_rights(folder.path().string() + "/", nullptr, program, "", "osUnknown");
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), "无法启动程序“" + program + "”：" + c.reason + "（" + std::strerror(c.code) + "）")
                << c.name;
        }
    }
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(LaunchWithRights, SystemQueries)
{
    EXPECT_EQ(os_version_name(), "osUnknown");
    EXPECT_EQ(is_admin_user(), geteuid() == 0);
}

TEST(LaunchWithRights, GenerationNames)
{
    struct Case {
        unsigned platform, major, minor;
        const char* pack;
        const char* name;
    };
    const Case cases[] = {
        {2, 3, 51, "", "osNT3"},      {2, 4, 0, "Service Pack 6", "osNT4"},
        {2, 5, 0, "", "os2K"},        {2, 5, 1, "Service Pack 3", "osXP"},
        {2, 5, 2, "", "os2K"},        {2, 6, 1, "", "osUnknown"},
        {2, 10, 0, "", "osUnknown"},  {1, 4, 0, "", "os95"},
        {1, 4, 0, " B ", "os95OSR2"}, {1, 4, 0, "C", "os95"},
        {1, 4, 10, "", "os98"},       {1, 4, 10, " A", "os98SE"},
        {1, 4, 90, "", "osME"},       {1, 3, 10, "", "osUnknown"},
        {0, 4, 0, "", "os95"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(os_generation_name(c.platform, c.major, c.minor, c.pack), c.name)
            << c.platform << ' ' << c.major << '.' << c.minor << " '" << c.pack << "'";
}

TEST(LaunchWithRights, LanguageText)
{
    TempFolder folder;
    const std::string dir = folder.path().string() + "/";
    testing::internal::CaptureStderr();
    EXPECT_EQ(read_language_text(dir, "trelvane_messagebox", "message_caption_alter"), "");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("File trv_lanset.dll not found!"));

    // GBK text, names in any case.
    write_bytes(folder.file(language_file_name),
                "[TRELVANE_MessageBox]\r\nMessage_Caption_Alter = \xCC\xE1\xCA\xBE \r\n");
    EXPECT_EQ(read_language_text(dir, "trelvane_messagebox", "message_caption_alter"), "提示");
    EXPECT_EQ(read_language_text(dir, "trelvane_messagebox", "message_accountchoose"), "");
}

} // namespace
