#pragma once
// The program's one set of text rules: trimming, integers, names and UTF-8.
// Every byte a rule looks at is ASCII, so none of them splits a multi-byte
// UTF-8 or GBK character (their bytes are all 0x80 and above, or a GBK trail
// byte that no rule treats as a blank).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// `text` without leading and trailing characters of code 32 or below.
std::string_view trimmed(std::string_view text);
// `text` without trailing characters of code 32 or below.
std::string_view trimmed_right(std::string_view text);
// True when `text` holds nothing but characters of code 32 or below.
bool is_blank(std::string_view text);

// `text` without leading and trailing spaces and tabs (the blanks of the
// settings file and of the month header texts).
std::string_view trimmed_spaces_and_tabs(std::string_view text);

// The number `text` spells in 1 to `max_length` decimal digits and nothing
// else (no sign, no blank; leading zeros count); nothing otherwise. With
// `max_length` npos any length is read, and a number beyond the largest
// unsigned long long (more than 19 digits can be) gives nothing.
std::optional<unsigned long long> parse_digits(std::string_view text, std::size_t max_length);

// The integer `text` spells: an optional "+" or "-", then one or more decimal
// digits, nothing else (no blanks), within 32 bits; nothing otherwise.
std::optional<int> parse_int(std::string_view text);

// True when `a` and `b` are equal once the ASCII letters A-Z count as a-z.
bool equal_ignoring_ascii_case(std::string_view a, std::string_view b);

// Length of the well-formed UTF-8 character that starts `text` (1 to 4 bytes:
// no overlong form, no surrogate, nothing above U+10FFFF); 0 when `text` is
// empty or starts with a byte that begins no such character.
std::size_t utf8_sequence_length(std::string_view text);

// Line breaks as the data file keeps multi-line texts (notes, task texts):
// `shown` (line breaks as LF, as the text fields give them) with a CR before
// every LF.
std::string stored_line_breaks(std::string_view shown);
// Line breaks as the text fields show them: `stored` with the CR of every
// CR LF removed.
std::string shown_line_breaks(std::string_view stored);
