#include "common/text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

bool is_blank_char(char c) { return static_cast<unsigned char>(c) <= 32; }

bool is_space_or_tab(char c) { return c == ' ' || c == '\t'; }

bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

template <typename Predicate>
std::string_view trimmed_by(std::string_view text, Predicate blank)
{
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::string_view trimmed_right(std::string_view text)
{
    while (!text.empty() && is_blank_char(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view trimmed(std::string_view text) { return trimmed_by(text, is_blank_char); }

bool is_blank(std::string_view text) { return trimmed(text).empty(); }

std::string_view trimmed_spaces_and_tabs(std::string_view text) { return trimmed_by(text, is_space_or_tab); }

std::optional<unsigned long long> parse_digits(std::string_view text, std::size_t max_length)
{
    if (text.empty() || text.size() > max_length || !std::all_of(text.begin(), text.end(), is_decimal_digit))
        return std::nullopt;
    unsigned long long value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return std::nullopt;  // out of range
    return value;
}

std::optional<int> parse_int(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const std::optional<unsigned long long> magnitude = parse_digits(text, std::string_view::npos);
    // The negative range reaches one further than the positive one.
    const unsigned long long largest = std::numeric_limits<int>::max() + (negative ? 1ull : 0ull);
    if (!magnitude || *magnitude > largest)
        return std::nullopt;
    return negative ? int(-static_cast<long long>(*magnitude)) : int(*magnitude);
}

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

std::size_t utf8_sequence_length(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // The range of the second byte depends on the lead: it rules out overlong
    // forms (E0, F0), surrogates (ED) and code points above U+10FFFF (F4).
    std::size_t length = 0;
    unsigned char second_low = 0x80;
    unsigned char second_high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            second_low = 0xA0;
        else if (lead == 0xED)
            second_high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            second_low = 0x90;
        else if (lead == 0xF4)
            second_high = 0x8F;
    } else {
        return 0;  // a continuation byte, an overlong lead (C0, C1) or F5-FF
    }
    if (text.size() < length || byte(1) < second_low || byte(1) > second_high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

std::string stored_line_breaks(std::string_view shown)
{
    std::string stored;
    stored.reserve(shown.size());
    for (char c : shown) {
        if (c == '\n')
            stored += '\r';
        stored += c;
    }
    return stored;
}

std::string shown_line_breaks(std::string_view stored)
{
    std::string shown;
    shown.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n')
            continue;
        shown += stored[i];
    }
    return shown;
}
