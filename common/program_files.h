#pragma once
// The programs' own file names and folder, as each platform spells them.

#include <string>

// The calendar program's file: "Kelvara", or "Kelvara.exe" on Windows.
extern const char* const program_file_name;
// The integration helper's file: "grv_reg", or "grv_reg.exe" on Windows.
extern const char* const helper_file_name;
// The desktop shortcut to the calendar program: "Kelvara.desktop" (a desktop
// entry), or "Kelvara.lnk" (a shell link) on Windows.
extern const char* const shortcut_file_name;
// The icon file the portable program carries beside itself for the entries
// that name it: "kelvara.png"; empty on Windows, whose programs hold their icon.
extern const char* const icon_file_name;

// `folder` ending in the platform's separator, one appended when missing.
// Windows takes '\\' and '/' alike and appends '\\'; Linux knows only '/'.
std::string with_trailing_separator(std::string folder);

// The folder of the running program's file, with its trailing separator.
// Throws std::runtime_error when the system does not tell.
std::string own_program_folder();
