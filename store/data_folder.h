#pragma once
// Where the settings file and the data file live, decided once for both
// programs, so that the helper finds the settings the calendar writes.

#include <functional>
#include <optional>
#include <string>

// The folder chosen for the data, with its trailing separator.
struct DataFolderChoice {
    std::string folder;
    // Empty when `folder` can be used; otherwise, in Chinese, which folders
    // were tried and why none can be (then `folder` is the last one tried,
    // and opening the data file there reports its own failure).
    std::string refusal;
};

// The system's answers the choice rests on; the tests give their own.
struct DataFolderProbes {
    // Something is at the data file's name in the folder.
    std::function<bool(const std::string& folder)> holds_data_file;
    // Nothing when the user may create files in the folder; else why not.
    std::function<std::optional<std::string>(const std::string& folder)> write_refusal;
    // The per-user data folder; empty when the system names none.
    std::function<std::string()> user_folder;
    // Makes the per-user folder; nothing when it can then be used, else why not.
    std::function<std::optional<std::string>(const std::string& folder)> make_folder;
};

// The program's folder when it holds the data file or the user may create
// files there (the portable program); otherwise, and always in an installed
// build (`installed`), the per-user data folder, made when missing.
DataFolderChoice choose_data_folder(const std::string& program_folder, bool installed,
                                    const DataFolderProbes& probes);

// The same with the system's answers and this build's kind.
DataFolderChoice choose_data_folder(const std::string& program_folder);
