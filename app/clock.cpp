#include "app/clock.h"

#include <ctime>

namespace {

// The local broken-down time; the C++20 time-zone database is not available
// with every standard library we build with.
std::tm local_now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return local;
}

} // namespace

std::chrono::year_month_day SystemClock::today() const
{
    const std::tm t = local_now();
    return std::chrono::year_month_day {std::chrono::year {t.tm_year + 1900},
                                        std::chrono::month {unsigned(t.tm_mon + 1)},
                                        std::chrono::day {unsigned(t.tm_mday)}};
}

std::chrono::hh_mm_ss<std::chrono::seconds> SystemClock::time_of_day() const
{
    const std::tm t = local_now();
    return std::chrono::hh_mm_ss<std::chrono::seconds>(
        std::chrono::hours(t.tm_hour) + std::chrono::minutes(t.tm_min) + std::chrono::seconds(t.tm_sec));
}
