#pragma once
// Names of the Chinese lunar year a Gregorian day belongs to.

#include <chrono>
#include <string>

/// The lunar year's stem and branch of the sixty-year cycle, e.g. "甲辰".
std::string year_stem_branch(std::chrono::year_month_day date);

/// The lunar year's branch and zodiac animal, e.g. "辰龙".
std::string year_animal(std::chrono::year_month_day date);
