#pragma once
// Dates as "yyyy-mm-dd" in test messages (this standard library has no chrono output).

#include <chrono>
#include <cstdio>
#include <string>

/// The date as "yyyy-mm-dd".
inline std::string iso(std::chrono::year_month_day date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}
