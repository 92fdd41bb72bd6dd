#pragma once
// Trimming as the program's texts use it: blanks and control characters are
// the bytes of code 32 and below (never part of a multi-byte UTF-8 character).

#include <string_view>

// `text` without leading and trailing characters of code 32 or below.
std::string_view trimmed(std::string_view text);
// `text` without trailing characters of code 32 or below.
std::string_view trimmed_right(std::string_view text);
// True when `text` holds nothing but characters of code 32 or below.
bool is_blank(std::string_view text);
