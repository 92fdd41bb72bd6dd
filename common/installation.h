#pragma once
// What sets an installed build apart from the portable one: where the data
// lives (store/data_folder.h) and what the shortcut and start-up entries name.

#include <string>

// True in a build for installing (CMake option KELVARA_INSTALLED): its data
// always lives in the user's data folder, and its entries start the launcher.
extern const bool installed_build;

// The file the shortcut and start-up entries start for the program in
// `program_folder` (with its trailing separator): installed, the launcher on
// the search path ("/usr/bin/kelvara"); portable, the program file itself.
std::string program_start_path(const std::string& program_folder);

// The icon the entries name: installed, the icon theme's name "kelvara";
// portable, the icon file beside the program (Linux "kelvara.png"; empty on
// Windows, where a shortcut shows the program's own icon).
std::string program_entry_icon(const std::string& program_folder);
