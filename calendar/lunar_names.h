#pragma once
// Chinese names of lunar months and days, and the traditional lunar festivals.

#include <chrono>
#include <string>

/// The lunar month's name, e.g. "正月", "冬月", or "闰四" in a leap month; empty
/// outside 1901-2100.
std::string lunar_month_name(std::chrono::year_month_day date);

/// The lunar day's name, e.g. "初一", "廿九"; empty outside 1901-2100.
std::string lunar_day_name(std::chrono::year_month_day date);

/// The lunar month and day together, e.g. "冬月廿五", "闰四月初三"; empty outside
/// 1901-2100.
std::string lunar_date_name(std::chrono::year_month_day date);

/// The lunar festival of the day, e.g. "春节", "除夕"; empty when there is none.
std::string lunar_festival(std::chrono::year_month_day date);
