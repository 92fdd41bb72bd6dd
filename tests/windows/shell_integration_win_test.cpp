#include "common/shell_integration.h"

#include "common/wide_text_win.h"

#include <gtest/gtest.h>

#include <shlobj.h>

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

} // namespace
