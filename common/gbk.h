#pragma once
// Conversion between the UTF-8 text held in memory and GBK (code page 936) bytes
// of the files that keep the GBK form.

#include <filesystem>
#include <string>
#include <string_view>

// UTF-8 text to GBK bytes. A character GBK cannot hold becomes one "?"; so does
// each byte that starts no well-formed UTF-8 character, and conversion goes on
// with the byte after it.
std::string utf8_to_gbk(std::string_view text);

// GBK bytes to UTF-8 text; each byte that starts no GBK character becomes
// U+FFFD, and conversion goes on with the byte after it.
std::string gbk_to_utf8(std::string_view bytes);

// A file-system path from a UTF-8 path text (on Windows std::string would be taken as the ANSI code page).
std::filesystem::path path_from_utf8(std::string_view text);
