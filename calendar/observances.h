#pragma once
// Commemorative days of the Gregorian calendar and Western constellations.

#include <chrono>
#include <string>

/// The observance of a valid Gregorian day, e.g. "国庆节", "母亲节"; empty for none.
std::string gregorian_observance(int year, int month, int day);

/// The constellation (star sign) of the date, e.g. "水瓶座".
std::string constellation_of_date(std::chrono::year_month_day date);

/// The constellation of day number `day` in the year and month of `date`.
std::string constellation_of_day(int day, std::chrono::year_month_day date);
