#pragma once
// Text forms of a date used as keys and stored values.

#include <chrono>
#include <string>

// The day key "yyyymmdd" (month and day zero-padded) under which tasks and notes are stored.
std::string day_key(std::chrono::year_month_day date);

// The date text "yyyy-mm-dd" shown to the user and stored for anniversaries.
std::string date_text(std::chrono::year_month_day date);
