// The per-user data folder on Linux: which one the variables name, and how it
// is made.

#include "common/user_data_folder.h"

#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Checks which folder user_data_folder() picks for given HOME and XDG_DATA_HOME values, one
// parameterised test per table row. The tests after that create real folders under a TempFolder
// and compare the answers of make_private_folder() and folder_write_refusal(), where no value
// means success and a text is the system's reason.
struct UserFolderCase {
    const char* name;
    const char* home;           // nullptr: unset
    const char* xdg_data_home;  // nullptr: unset
    const char* expected;
};

// A relative XDG_DATA_HOME or HOME counts as unset, so nothing lands below
// whatever the working folder happens to be.
const UserFolderCase user_folder_cases[] = {
    {"XdgDataHomeWins", "/home/u", "/data/u", "/data/u/Kelvara/"},
    {"XdgDataHomeTrailingSlashes", "/home/u", "/data/u//", "/data/u/Kelvara/"},
    {"DefaultBelowHome", "/home/u", nullptr, "/home/u/.local/share/Kelvara/"},
    {"RelativeXdgDataHomeIgnored", "/home/u/", "data", "/home/u/.local/share/Kelvara/"},
    {"NoAbsoluteHome", "home", nullptr, ""},
    {"NoHome", nullptr, nullptr, ""},
    {"RootAsDataHome", "/home/u", "/", "/Kelvara/"},
};

class UserDataFolderTest : public testing::TestWithParam<UserFolderCase> {};

TEST_P(UserDataFolderTest, NamedByTheVariables)
{
    const UserFolderCase& c = GetParam();
    // Both variables are set in every case, a null one meaning unset, so the environment the tests
    // were started in cannot decide the result.
    ScopedEnv home("HOME", c.home);
    ScopedEnv data("XDG_DATA_HOME", c.xdg_data_home);
    EXPECT_EQ(user_data_folder(), c.expected);
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, UserDataFolderTest, testing::ValuesIn(user_folder_cases),
                         [](const testing::TestParamInfo<UserFolderCase>& info) { return info.param.name; });

unsigned mode_of(const std::string& path)
{
    struct stat status {};
    // Drops the file type and keeps the permission bits. A failed stat gives 0, which equals no
    // mode expected below, so a missing folder fails the comparison.
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST(MakePrivateFolder, NewFoldersAreTheUsersAloneAndOldOnesKeepTheirMode)
{
    TempFolder temp;
    const std::string existing = temp.file("home");
    // The mode of a new folder depends on the umask, so chmod then fixes it at 0755 for the later
    // comparison.
    fs::create_directory(existing);
    ::chmod(existing.c_str(), 0755);
    const std::string folder = existing + "/.local/share/Kelvara/";

    EXPECT_EQ(make_private_folder(folder), std::nullopt);
    EXPECT_EQ(mode_of(existing + "/.local"), 0700u);
    EXPECT_EQ(mode_of(existing + "/.local/share"), 0700u);
    EXPECT_EQ(mode_of(folder), 0700u);
    EXPECT_EQ(mode_of(existing), 0755u);
    // Made once, it is simply used again.
    EXPECT_EQ(make_private_folder(folder), std::nullopt);
    EXPECT_EQ(folder_write_refusal(folder), std::nullopt);
}

TEST(MakePrivateFolder, AFileInTheWayIsTheReason)
{
    TempFolder temp;
    const std::string in_the_way = temp.file("share");
    write_bytes(in_the_way, "x");
    EXPECT_EQ(make_private_folder(in_the_way + "/Kelvara/"), std::optional<std::string>("Not a directory"));
    // Here the file itself is the folder asked for, not its parent, and the reason stays the same.
    EXPECT_EQ(make_private_folder(in_the_way), std::optional<std::string>("Not a directory"));
    EXPECT_EQ(folder_write_refusal(in_the_way), std::optional<std::string>("Not a directory"));
    EXPECT_EQ(folder_write_refusal(temp.file("missing")), std::optional<std::string>("No such file or directory"));
}

} // namespace
