#include "store/day_key.h"

#include <cstdio>

namespace {

std::string formatted(const char* format, std::chrono::year_month_day date)
{
    char text[32];
    int length = std::snprintf(text, sizeof text, format, int(date.year()), unsigned(date.month()),
                               unsigned(date.day()));
    return std::string(text, std::size_t(length));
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
