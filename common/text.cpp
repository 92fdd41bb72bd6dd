#include "common/text.h"

namespace {

bool is_blank_char(char c) { return static_cast<unsigned char>(c) <= 32; }

} // namespace

std::string_view trimmed_right(std::string_view text)
{
    while (!text.empty() && is_blank_char(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && is_blank_char(text.front()))
        text.remove_prefix(1);
    return trimmed_right(text);
}

bool is_blank(std::string_view text) { return trimmed(text).empty(); }
