#pragma once
// Computes the calendar engine's lunar-year and solar-term tables from the
// moments of the new moons and the solar terms, by the rules of the Chinese
// calendar: a month begins on the day of a new moon; the month holding the
// winter solstice is the 11th; when 13 months run from one 11th month to the
// next, the first of them without a principal term (中气) is a leap month and
// takes the number of the month before it.

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

/// Offsets from UT, in seconds, of the clocks the calendar was computed for:
/// China's standard time (UTC+8) from 1929, Beijing's local mean time before.
inline constexpr int china_standard_time = 8 * 3600;
inline constexpr int beijing_local_time = 7 * 3600 + 45 * 60 + 40;

/// A moment on a local clock: the civil day and the seconds after its midnight.
struct LocalMoment {
    std::chrono::sys_days day;
    double seconds;
};

/// TT - UT1 as last observed, at the start of 2025 (IERS: 69.2 s). The model
/// extrapolates it from 2005 and runs ahead of it by 5 s in 2025 and by more
/// after, so for a later moment the generator also gives the moment with TT - UT
/// held at this value: where the two fall on different days, the astronomy
/// alone cannot tell the day.
inline constexpr double observed_delta_t_seconds = 69.2;
inline constexpr int observed_delta_t_year = 2025;

/// A moment of 1929 or later, on China's standard time, too close to midnight for
/// the astronomy to decide its day: within a minute of it (the solar and lunar
/// theories are good to some seconds), or on different days with TT - UT as
/// modelled and as observed. The day is the one the Hong Kong Observatory's
/// Gregorian-lunar conversion tables give it.
struct ObservatoryDay {
    const char* event;          // "new moon" or the term's name
    std::chrono::sys_days day;  // the Observatory's day
};

/// Every such moment of 1929 to 2100.
extern const std::array<ObservatoryDay, 8> observatory_days;

/// A new moon or solar term close to local midnight, whose day would change
/// with a small error in the theory or in TT - UT.
struct CloseCall {
    std::string event;        // "new moon" or the term's name
    LocalMoment moment;       // as computed, TT - UT as modelled
    LocalMoment held_moment;  // with TT - UT held at its observed value (the same moment before 2025)
    bool undecided = false;   // the astronomy cannot decide the day (ObservatoryDay)
    const ObservatoryDay* decided_by = nullptr;  // the Observatory's day where undecided; null: the computed day
};

/// One lunar month: its first day, its number (1-12) and whether it is a leap month.
struct LunarMonth {
    std::chrono::sys_days first_day;
    int number;
    bool leap;
};

/// The tables of the Gregorian years first_year to last_year in the engine's
/// packed formats (calendar/lunar_table.h, calendar/solar_term_table.h).
struct GeneratedTables {
    int first_year = 0;
    std::vector<std::uint32_t> lunar_years;                  // index = year - first_year
    std::vector<std::array<std::uint8_t, 12>> solar_terms;   // index = year - first_year
    std::vector<CloseCall> close_calls;                      // in time order
};

/// The 24 solar terms of a Gregorian year on the clock `zone_offset` seconds
/// ahead of UT, 小寒 first.
std::array<LocalMoment, 24> solar_terms_of_year(int year, int zone_offset);

/// The lunar months whose first days lie from `first` to `last`, numbered.
std::vector<LunarMonth> lunar_months(std::chrono::sys_days first, std::chrono::sys_days last, int zone_offset);

/// The tables of first_year to last_year for the clock `zone_offset` seconds ahead
/// of UT, with the new moons and terms of those years that fall within
/// `close_call_seconds` of midnight.
GeneratedTables generate_tables(int first_year, int last_year, int zone_offset, double close_call_seconds = 300);

/// The name of solar term 1 (小寒) to 24 (冬至).
std::string solar_term_title(int number);

/// "yyyy-mm-dd hh:mm:ss" of a local moment.
std::string format_moment(const LocalMoment& moment);
