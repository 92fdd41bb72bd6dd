#pragma once
// The text of calendar/holiday_table.cpp for the given years.

#include <string>
#include <vector>

#include "calendar/holidays.h"

std::string holiday_table_source(const std::vector<HolidayYear>& years);
