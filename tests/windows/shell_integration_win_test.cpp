#include "common/shell_integration.h"

#include "common/wide_text_win.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <shlobj.h>

namespace fs = std::filesystem;

namespace {

TEST(ShellFolderPath, DesktopIsTheShellsDesktopFolderWithATrailingBackslash)
{
    wchar_t desktop[MAX_PATH] = {};
    ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, desktop), S_OK);
    EXPECT_EQ(shell_folder_path("Desktop"), utf8_of(desktop) + "\\");
}

TEST(ShellFolderPath, AMissingValueGivesTheLoneBackslash)
{
    EXPECT_EQ(shell_folder_path("Kelvara no such folder"), "\\");
}

// With the current user's hive pointing at an empty key, the Shell Folders
// key cannot be opened at all.
TEST(ShellFolderPath, WithoutTheKeyTheAnswerIsEmpty)
{
    HKEY empty = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Kelvara test\\empty hive", 0, nullptr,
                              REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &empty, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, empty), ERROR_SUCCESS);
    const std::string answer = shell_folder_path("Desktop");
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(empty);
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Kelvara test");
    EXPECT_EQ(answer, "");
}

// A link is reported made only when its file was written: a folder that does
// not exist, or a folder in the file's place, gives false.
TEST(CreateShortcut, TrueOnlyWhenTheLinkFileWasWritten)
{
    TempFolder root;
    const fs::path target = root.path() / L"程序 目录" / L"Kelvara.exe";
    const fs::path made = root.path() / L"Kelvara.lnk";
    const fs::path in_missing_folder = root.path() / L"missing" / L"Kelvara.lnk";
    const fs::path folder_in_place = root.path() / L"folder.lnk";
    fs::create_directories(folder_in_place);

    EXPECT_TRUE(create_shortcut(utf8_of(target.wstring()), utf8_of(made.wstring()), "Kelvara"));
    EXPECT_TRUE(fs::is_regular_file(made));
    EXPECT_FALSE(create_shortcut(utf8_of(target.wstring()), utf8_of(in_missing_folder.wstring()), "Kelvara"));
    EXPECT_FALSE(fs::exists(in_missing_folder));
    EXPECT_FALSE(create_shortcut(utf8_of(target.wstring()), utf8_of(folder_in_place.wstring()), "Kelvara"));
    EXPECT_TRUE(fs::is_directory(folder_in_place));
}

} // namespace
