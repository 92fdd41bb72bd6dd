#pragma once
// The user's holiday files: one year each, in holiday-cn's per-year JSON layout,
// in the folder "holidays" of the data folder. They add years to the built-in
// ones or replace them.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "calendar/holidays.h"

// Name of the folder of holiday files in the data folder.
inline constexpr const char holiday_folder_name[] = "holidays";
// Largest holiday file read: a year takes about 5 KB.
inline constexpr std::size_t holiday_file_limit = 256 * 1024;

// A file of the folder that was not used, and why (Chinese first).
struct RefusedHolidayFile {
    std::string file_name;  // UTF-8, without folder
    std::string reason;

    bool operator==(const RefusedHolidayFile&) const = default;
};

// What the folder gave.
struct HolidayFiles {
    std::vector<HolidayYear> years;          // in the order of the file names
    std::vector<RefusedHolidayFile> refused; // in the order of the file names
};

// Reads every file of `folder` whose name ends in ".json" (in any case), in the
// order of the names. A link, anything but a regular file, a file larger than
// holiday_file_limit, one parse_holiday_year refuses, one whose name is another
// year ("2028.json" holding 2029) and a second file for a year are refused,
// never waited on. A missing folder gives nothing; one that cannot be listed
// gives one refusal named after the folder.
HolidayFiles read_holiday_folder(const std::filesystem::path& folder);

// The built-in years overlaid with `files`.
HolidayCalendar holiday_calendar_with(const HolidayFiles& files);

// The built-in years alone.
HolidayCalendar built_in_holidays();
