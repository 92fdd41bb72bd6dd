// Where the data lives: the choice between the program's folder and the
// user's data folder, on answers the test gives instead of the system's.

#include "store/data_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct DataFolderCase {
    const char* name;
    bool installed;
    bool program_holds_data;
    bool program_writable;
    const char* user_folder;          // "" when the system names none
    const char* user_folder_problem;  // nullptr when the folder can be made and used
    const char* chosen;
    std::vector<std::string> refusal_holds;  // empty: no refusal
    bool user_folder_made;
};

const DataFolderCase data_folder_cases[] = {
    // Portable: the program's folder, as unpacked, whatever the user folder is like.
    {"PortableWithDataFileInReadOnlyFolder", false, true, false, "/home/u/.local/share/Kelvara/", nullptr,
     "/opt/kelvara/", {}, false},
    {"PortableWritableFolder", false, false, true, "/home/u/.local/share/Kelvara/", "Permission denied",
     "/opt/kelvara/", {}, false},
    {"PortableReadOnlyFolderMovesToUserFolder", false, false, false, "/home/u/.local/share/Kelvara/", nullptr,
     "/home/u/.local/share/Kelvara/", {}, true},
    {"PortableNeitherUsable", false, false, false, "/home/u/.local/share/Kelvara/", "No space left on device",
     "/home/u/.local/share/Kelvara/",
     {"程序文件夹和用户数据文件夹都无法存放数据", "程序文件夹“/opt/kelvara/”：Read-only file system",
      "用户数据文件夹“/home/u/.local/share/Kelvara/”：No space left on device"},
     true},
    {"PortableNoUserFolderKnown", false, false, false, "", nullptr, "/opt/kelvara/",
     {"程序文件夹“/opt/kelvara/”：Read-only file system", "用户数据文件夹：系统没有指明用户的文件夹"}, false},
    // Installed: always the user's folder, even beside a data file in a writable folder.
    {"InstalledIgnoresProgramFolder", true, true, true, "/home/u/.local/share/Kelvara/", nullptr,
     "/home/u/.local/share/Kelvara/", {}, true},
    {"InstalledUserFolderUnusable", true, false, false, "/home/u/.local/share/Kelvara/", "Permission denied",
     "/home/u/.local/share/Kelvara/",
     {"用户数据文件夹无法存放数据", "用户数据文件夹“/home/u/.local/share/Kelvara/”：Permission denied"}, true},
};

class DataFolderChoiceTest : public testing::TestWithParam<DataFolderCase> {};

TEST_P(DataFolderChoiceTest, ChoosesAndExplains)
{
    const DataFolderCase& c = GetParam();
    std::vector<std::string> made;
    const DataFolderProbes probes {
        [&](const std::string& folder) { return folder == "/opt/kelvara/" && c.program_holds_data; },
        [&](const std::string& folder) -> std::optional<std::string> {
            EXPECT_EQ(folder, "/opt/kelvara/");
            if (c.program_writable)
                return std::nullopt;
            return std::string("Read-only file system");
        },
        [&] { return std::string(c.user_folder); },
        [&](const std::string& folder) -> std::optional<std::string> {
            made.push_back(folder);
            if (c.user_folder_problem)
                return std::string(c.user_folder_problem);
            return std::nullopt;
        },
    };
    const DataFolderChoice choice = choose_data_folder("/opt/kelvara/", c.installed, probes);
    EXPECT_EQ(choice.folder, c.chosen);
    if (c.refusal_holds.empty()) {
        EXPECT_EQ(choice.refusal, "");
    }
    for (const std::string& part : c.refusal_holds)
        EXPECT_NE(choice.refusal.find(part), std::string::npos) << "missing: " << part << "\nin: " << choice.refusal;
    if (c.installed) {
        EXPECT_EQ(choice.refusal.find("程序文件夹“"), std::string::npos) << choice.refusal;
    }
    // The user's folder is made only when it is chosen.
    EXPECT_EQ(made, c.user_folder_made ? std::vector<std::string> {c.user_folder} : std::vector<std::string> {});
}

INSTANTIATE_TEST_SUITE_P(Cases, DataFolderChoiceTest, testing::ValuesIn(data_folder_cases),
                         [](const testing::TestParamInfo<DataFolderCase>& info) { return info.param.name; });

} // namespace
