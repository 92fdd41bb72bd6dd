#pragma once
// Text forms of a date used as keys and stored values.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The day key "yyyymmdd" (month and day zero-padded) under which tasks and notes are stored.
std::string day_key(std::chrono::year_month_day date);

// The date text "yyyy-mm-dd" shown to the user and stored for anniversaries.
std::string date_text(std::chrono::year_month_day date);

// The date a "yyyy-mm-dd" text names (blanks around it ignored); nothing when
// the text is not three fields of digits or names no calendar day.
std::optional<std::chrono::year_month_day> read_date_text(std::string_view text);
