#include "calendar/lunar_calendar.h"

#include "calendar/lunar_table.h"

namespace {

using namespace std::chrono;

// The month after `month` in a year whose leap month follows month `leap` (0 for
// none). A leap month is negative, so it never equals `leap` itself.
int next_lunar_month(int month, int leap)
{
    if (month == leap) return -leap;
    const int plain = month < 0 ? -month : month;
    return plain == 12 ? 1 : plain + 1;
}

LunarCode make_code(int month, int day)
{
    return month < 0 ? month * 100 - day : month * 100 + day;
}

int days_in_year(int year)
{
    return std::chrono::year{year}.is_leap() ? 366 : 365;
}

// The lunar date `elapsed` days after 1 January of a covered year.
LunarCode code_in_year(int year, int elapsed)
{
    const std::uint32_t entry = LunarYearTable[static_cast<std::size_t>(year - first_table_year)];
    const int byte0 = static_cast<int>(entry >> 24);
    const int first_day = byte0 & 0x7F;
    const unsigned mask = (entry >> 8) & 0xFFFF;
    const int leap = static_cast<int>(entry & 0xFF);

    int month = (byte0 & 0x80) ? 12 : 11;
    // Days elapsed on the last day of the month being walked.
    int last = ((mask & 0x8000) ? 30 : 29) - first_day;
    if (elapsed <= last) {
        // Whether the month in progress on 1 January is a leap month shows only in
        // the year before; 31 December never lies in that year's first month.
        if (year > first_table_year && code_in_year(year - 1, days_in_year(year - 1) - 1) < 0)
            month = -month;
        return make_code(month, first_day + elapsed);
    }
    for (int k = 1; k < 16; ++k) {
        month = next_lunar_month(month, leap);
        const int length = (mask >> (15 - k)) & 1 ? 30 : 29;
        if (elapsed <= last + length) return make_code(month, elapsed - last);
        last += length;
    }
    return 0;  // past the months the entry describes; no covered day gets here
}

}  // namespace

int day_of_year(year_month_day date)
{
    return static_cast<int>((sys_days{date} - sys_days{date.year() / January / 1}).count()) + 1;
}

LunarCode lunar_code(year_month_day date)
{
    const int year = static_cast<int>(date.year());
    if (year < first_table_year || year > last_table_year || !date.ok()) return 0;
    return code_in_year(year, day_of_year(date) - 1);
}

int lunar_year(year_month_day date)
{
    const int year = static_cast<int>(date.year());
    const unsigned month = static_cast<unsigned>(date.month());
    if (month >= 1 && month <= 3) {
        const LunarCode code = lunar_code(date);
        const int lunar_month = (code < 0 ? -code : code) / 100;
        if (lunar_month == 11 || lunar_month == 12) return year - 1;
    }
    return year;
}

std::optional<year_month_day> gregorian_day(int year, LunarCode code)
{
    const bool leap = code < 0;
    const int month = (leap ? -code : code) / 100;
    const int day = (leap ? -code : code) % 100;
    if (month < 1 || month > 12 || day < 1 || day > 30 || year < first_table_year - 1 || year > last_table_year)
        return std::nullopt;
    // The first month begins between 21 January and 20 February; every month
    // has 29 or 30 days, and at most one leap month comes before `month`. The
    // day therefore lies in a window of some seventy days, and a lunar date
    // comes back only after a whole lunar year, so the window holds it once.
    const int before = month - 1 + (leap ? 1 : 0);  // months that begin earlier in the year
    const sys_days earliest = sys_days{year_month_day{std::chrono::year{year} / January / 21}} + days{before * 29 + day - 1};
    const sys_days latest = sys_days{year_month_day{std::chrono::year{year} / February / 20}} + days{(before + 1) * 30 + day - 1};
    for (sys_days d = earliest; d <= latest; d += days{1}) {
        if (lunar_code(year_month_day{d}) == code) return year_month_day{d};
    }
    return std::nullopt;
}
