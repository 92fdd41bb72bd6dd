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
