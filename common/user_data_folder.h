#pragma once
// The user's own folder for the programs' data, and whether a folder takes
// new files: what decides where the data lives when the program's folder
// cannot hold it.

#include <optional>
#include <string>

// The per-user data folder of Kelvara with its trailing separator: Linux
// $XDG_DATA_HOME/Kelvara/ ($HOME/.local/share/Kelvara/ when that is unset or
// not absolute); Windows %APPDATA%\Kelvara\ (the roaming application data
// folder). Empty when the system names no folder for the user.
std::string user_data_folder();

// Makes `folder` and the parents it lacks; on Linux each new folder gets mode
// 0700. Nothing when `folder` is then a folder the user may create files in;
// otherwise the system's reason.
std::optional<std::string> make_private_folder(const std::string& folder);

// Nothing when the user may create files in the existing folder `folder`;
// otherwise the system's reason. Leaves nothing behind.
std::optional<std::string> folder_write_refusal(const std::string& folder);
