// Any bytes as a holiday file: the reader either refuses them with a reason or
// gives a year whose every date is a real date within that year's arrangement
// (its year or the December before), named, and given once.

#include "calendar/holidays.h"
#include "tests/fuzz/fuzz_check.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    HolidayYear year;
    try {
        year = parse_holiday_year(text);
    } catch (const std::runtime_error& refusal) {
        require(std::string_view(refusal.what()).size() > 0, "a refusal says why");
        return 0;
    }
    require(year.year >= first_holiday_year && year.year <= last_holiday_year, "the year is in range");
    require(!year.days.empty(), "a year has dates");
    std::set<int> seen;
    for (const HolidayDay& day : year.days) {
        const std::chrono::year_month_day date{std::chrono::year{day.date / 10000},
                                               std::chrono::month{unsigned(day.date / 100 % 100)},
                                               std::chrono::day{unsigned(day.date % 100)}};
        require(date.ok(), "a date is a real date");
        require(day.date >= (year.year - 1) * 10000 + 1201 && day.date <= year.year * 10000 + 1231,
                "a date lies within its year's arrangement");
        require(seen.insert(day.date).second, "no date twice");
        require(!day.name.empty(), "a date is named");
    }
    HolidayCalendar calendar;
    calendar.set_year(year);
    require(calendar.years().size() == 1, "the year is held");
    return 0;
}
