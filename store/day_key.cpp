#include "store/day_key.h"

#include "common/text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

std::string formatted(const char* format, std::chrono::year_month_day date)
{
    char text[32];
    int length = std::snprintf(text, sizeof text, format, int(date.year()), unsigned(date.month()),
                               unsigned(date.day()));
    return std::string(text, std::size_t(length));
}

// The whole of `field` as a number of 1 to `max_digits` decimal digits.
std::optional<int> digits_value(std::string_view field, std::size_t max_digits)
{
    if (field.empty() || field.size() > max_digits
        || !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

}  // namespace

std::string day_key(std::chrono::year_month_day date)
{
    return formatted("%04d%02u%02u", date);
}

std::string date_text(std::chrono::year_month_day date)
{
    return formatted("%04d-%02u-%02u", date);
}

std::optional<std::chrono::year_month_day> read_date_text(std::string_view text)
{
    text = trimmed(text);
    const std::size_t first = text.find('-');
    const std::size_t second = first == std::string_view::npos ? first : text.find('-', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const auto year = digits_value(text.substr(0, first), 4);
    const auto month = digits_value(text.substr(first + 1, second - first - 1), 2);
    const auto day = digits_value(text.substr(second + 1), 2);
    if (!year || !month || !day)
        return std::nullopt;
    const std::chrono::year_month_day date {std::chrono::year {*year}, std::chrono::month {unsigned(*month)},
                                            std::chrono::day {unsigned(*day)}};
    if (!date.ok())
        return std::nullopt;
    return date;
}
