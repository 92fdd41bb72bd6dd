#pragma once
// Conversion of Gregorian days to Chinese lunar dates, 1901 to 2100.

#include <chrono>
#include <optional>

/// A lunar date: month * 100 + day, negated for a day of a leap month, 0 when the
/// Gregorian year lies outside 1901-2100.
using LunarCode = int;

/// The lunar date of a Gregorian day; 0 outside 1901-2100 or for an invalid date.
LunarCode lunar_code(std::chrono::year_month_day date);

/// The day's number within its Gregorian year: 1 for 1 January.
int day_of_year(std::chrono::year_month_day date);

/// The number of the lunar year a Gregorian day belongs to: the Gregorian year,
/// one less for a day early in the year that still lies in the 11th or 12th
/// lunar month. Outside 1901-2100 the Gregorian year.
int lunar_year(std::chrono::year_month_day date);

/// The Gregorian day of the lunar date `code` (negative for the leap month) in
/// lunar year `year`, the one whose first month begins in Gregorian `year`.
/// Nothing when that year has no such day (a 30th of a 29-day month, a leap
/// month it lacks) or the day lies outside 1901-2100.
std::optional<std::chrono::year_month_day> gregorian_day(int year, LunarCode code);
