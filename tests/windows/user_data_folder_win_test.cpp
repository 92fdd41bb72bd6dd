// The per-user data folder on Windows: the roaming application data folder,
// made on demand, and the test for a folder that takes new files.

#include "common/user_data_folder.h"

#include "common/wide_text_win.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <shlobj.h>

namespace fs = std::filesystem;

namespace {

TEST(UserDataFolder, IsKelvaraInTheRoamingApplicationData)
{
    wchar_t* app_data = nullptr;
    ASSERT_EQ(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &app_data), S_OK);
    const std::string expected = utf8_of(app_data) + "\\Kelvara\\";
    CoTaskMemFree(app_data);
    EXPECT_EQ(user_data_folder(), expected);
}

TEST(MakePrivateFolder, MakesTheMissingFoldersAndLeavesNoProbeBehind)
{
    TempFolder root;
    const std::string folder = utf8_of((root.path() / L"数据" / L"Kelvara").wstring()) + "\\";
    EXPECT_EQ(make_private_folder(folder), std::nullopt);
    EXPECT_TRUE(fs::is_directory(root.path() / L"数据" / L"Kelvara"));
    EXPECT_EQ(make_private_folder(folder), std::nullopt);
    EXPECT_TRUE(fs::is_empty(root.path() / L"数据" / L"Kelvara"));
}

TEST(FolderWriteRefusal, AMissingFolderOrAFileGivesTheSystemsReason)
{
    TempFolder root;
    write_bytes(root.file("file"), "x");
    EXPECT_NE(folder_write_refusal(root.file("missing")), std::nullopt);
    EXPECT_NE(make_private_folder(root.file("file")), std::nullopt);
    EXPECT_EQ(folder_write_refusal(root.path().string()), std::nullopt);
    EXPECT_EQ(std::distance(fs::directory_iterator(root.path()), fs::directory_iterator()), 1);
}

} // namespace
