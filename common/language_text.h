#pragma once
// The optional language file in the program folder, which holds the texts of
// the box launch_with_rights shows before it asks for elevation.

#include <string>

// Name of the optional language file in the program folder.
inline constexpr char language_file_name[] = "trv_lanset.dll";

// One value of the language file in `folder` (an INI file); empty when absent.
// A missing file is reported in a box "File trv_lanset.dll not found!" with
// the caption "error" and the error icon, and gives empty text.
std::string read_language_text(const std::string& folder, const std::string& section, const std::string& key);
