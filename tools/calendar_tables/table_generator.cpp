#include "tools/calendar_tables/table_generator.h"

#include "tools/calendar_tables/astronomy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

using namespace std::chrono;

namespace {

constexpr double unix_epoch_jd = 2440587.5;  // 1970-01-01 00:00 UT
constexpr double j2000 = 2451545.0;          // 2000-01-01 12:00 TT
constexpr double synodic_month = 29.530588861;
constexpr double new_moon_2000 = 2451550.09766;  // mean new moon of 2000-01-06 (Meeus 49.1)

// The moment `jde` on the clock `zone_offset` seconds ahead of UT, TT - UT as
// modelled or, with `held`, at its observed value from 2025 on.
LocalMoment local_moment(double jde, int zone_offset, bool held = false)
{
    const double decimal_year = 2000.0 + (jde - j2000) / 365.25;
    const double ut = held && decimal_year >= observed_delta_t_year ? universal_time(jde, observed_delta_t_seconds)
                                                                    : universal_time(jde);
    const double local_days = ut + zone_offset / 86400.0 - unix_epoch_jd;
    const double day = std::floor(local_days);
    return {sys_days{days{static_cast<int>(day)}}, (local_days - day) * 86400.0};
}

// Whether the astronomy cannot tell the day of an event of China's standard time
// (ObservatoryDay). Before 1929 the calendar was computed for Beijing's local
// time, and a moment near midnight of UTC+8 decides nothing.
bool undecided(const LocalMoment& moment, const LocalMoment& held_moment, int zone_offset)
{
    if (zone_offset != china_standard_time || moment.day < sys_days{1929y / January / 1}) return false;
    return moment.seconds < 60 || moment.seconds > 86400 - 60 || moment.day != held_moment.day;
}

// The Observatory's day for an event of China's standard time that the
// astronomy cannot decide; null otherwise, or when the list has none.
const ObservatoryDay* observatory_day_of(const std::string& event, double jde, int zone_offset)
{
    const LocalMoment moment = local_moment(jde, zone_offset);
    if (!undecided(moment, local_moment(jde, zone_offset, true), zone_offset)) return nullptr;
    for (const ObservatoryDay& decided : observatory_days)
        if (event == decided.event && std::abs((decided.day - moment.day).count()) <= 1) return &decided;
    return nullptr;
}

// The calendar day of an event: the computed one, or the Observatory's where the
// astronomy cannot decide.
sys_days calendar_day(const std::string& event, double jde, int zone_offset)
{
    const ObservatoryDay* decided = observatory_day_of(event, jde, zone_offset);
    return decided ? decided->day : local_moment(jde, zone_offset).day;
}

double julian_day(sys_days day)
{
    return unix_epoch_jd + day.time_since_epoch().count();
}

// The Sun's apparent longitude at solar term n (1 = 小寒 at 285 degrees).
double term_longitude(int number)
{
    return std::fmod(285.0 + 15.0 * (number - 1), 360.0);
}

// The moments (JDE) of the 24 solar terms of a Gregorian year, 小寒 first.
std::array<double, 24> term_moments(int year)
{
    std::array<double, 24> terms{};
    // 小寒 falls about 6 January; each term about 15.2 days after the one before.
    const double jde_first = julian_day(sys_days{std::chrono::year{year} / January / 6});
    for (int n = 1; n <= 24; ++n) {
        const double guess = jde_first + (n - 1) * 365.2422 / 24;
        terms[static_cast<std::size_t>(n - 1)] = sun_reaches(term_longitude(n), guess);
    }
    return terms;
}

// The new moons (JDE) from about `first` to `last`.
std::vector<double> new_moons(sys_days first, sys_days last)
{
    std::vector<double> moons;
    const double k_first = std::floor((julian_day(first) - new_moon_2000) / synodic_month) - 1;
    const double k_last = std::ceil((julian_day(last) - new_moon_2000) / synodic_month) + 1;
    for (double k = k_first; k <= k_last; ++k)
        moons.push_back(new_moon_near(new_moon_2000 + synodic_month * k));
    return moons;
}

// The same, each on its calendar day.
std::vector<sys_days> new_moon_days(sys_days first, sys_days last, int zone_offset)
{
    std::vector<sys_days> result;
    for (const double moon : new_moons(first, last)) result.push_back(calendar_day("new moon", moon, zone_offset));
    return result;
}

// The days of the winter solstices and of all principal terms of the years.
struct PrincipalTerms {
    std::vector<sys_days> solstices;   // one per year, ascending
    std::vector<sys_days> days;        // every principal term, ascending
};

PrincipalTerms principal_terms(int first_year, int last_year, int zone_offset)
{
    PrincipalTerms terms;
    for (int y = first_year; y <= last_year; ++y) {
        const std::array<double, 24> year_terms = term_moments(y);
        for (int n = 2; n <= 24; n += 2)
            terms.days.push_back(calendar_day(solar_term_title(n), year_terms[static_cast<std::size_t>(n - 1)], zone_offset));
        terms.solstices.push_back(calendar_day(solar_term_title(24), year_terms[23], zone_offset));
    }
    return terms;
}

bool holds_principal_term(const PrincipalTerms& terms, sys_days first, sys_days next)
{
    const auto it = std::lower_bound(terms.days.begin(), terms.days.end(), first);
    return it != terms.days.end() && *it < next;
}

// All numbered months between the 11th months of the first and the last solstice.
std::vector<LunarMonth> numbered_months(int first_year, int last_year, int zone_offset)
{
    // Solstices from December of first_year - 1 to December of last_year + 1.
    const PrincipalTerms terms = principal_terms(first_year - 1, last_year + 1, zone_offset);
    const sys_days from = terms.solstices.front() - days{40};
    const sys_days to = terms.solstices.back() + days{40};
    const std::vector<sys_days> starts = new_moon_days(from, to, zone_offset);

    // Index of the month holding a day.
    const auto month_of = [&starts](sys_days day) {
        const auto it = std::upper_bound(starts.begin(), starts.end(), day);
        if (it == starts.begin() || it == starts.end()) throw std::logic_error("day outside the new moons computed");
        return static_cast<std::size_t>(it - starts.begin()) - 1;
    };

    std::vector<LunarMonth> months;
    for (std::size_t s = 0; s + 1 < terms.solstices.size(); ++s) {
        const std::size_t eleventh = month_of(terms.solstices[s]);
        const std::size_t next_eleventh = month_of(terms.solstices[s + 1]);
        const bool leap_year = next_eleventh - eleventh == 13;
        bool leap_taken = false;
        int number = 11;
        for (std::size_t i = eleventh; i < next_eleventh; ++i) {
            bool leap = false;
            if (i != eleventh) {
                if (leap_year && !leap_taken && !holds_principal_term(terms, starts[i], starts[i + 1])) {
                    leap = true;
                    leap_taken = true;
                } else {
                    number = number % 12 + 1;
                }
            }
            months.push_back({starts[i], number, leap});
        }
    }
    months.push_back({starts[month_of(terms.solstices.back())], 11, false});  // closes the last month
    return months;
}

}  // namespace

// The calendar generator's close-call list shows each with its moments.
const std::array<ObservatoryDay, 8> observatory_days = {{
    {"谷雨", sys_days{1950y / April / 20}},      // computed 1950-04-20 23:59:12
    {"冬至", sys_days{1951y / December / 23}},   // computed 1951-12-23 00:00:07
    {"大寒", sys_days{1979y / January / 21}},    // computed 1979-01-20 23:59:59: the Observatory's day is the next
    {"小满", sys_days{2008y / May / 21}},        // computed 2008-05-21 00:00:57
    {"冬至", sys_days{2021y / December / 21}},   // computed 2021-12-21 23:59:22
    // Computed 23:59:58 with TT - UT extrapolated to 107 s; with any value below
    // 105 s (it has stayed near 69 s since 2015) the new moon falls after midnight.
    {"new moon", sys_days{2057y / September / 28}},
    {"春分", sys_days{2084y / March / 19}},      // computed 23:59:00; 03-20 00:00:37 with TT - UT held
    {"new moon", sys_days{2097y / August / 7}},  // computed 23:59:34; 08-08 00:01:42 with TT - UT held
}};

std::string solar_term_title(int number)
{
    static const std::array<const char*, 24> names = {
        "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
        "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
    return names.at(static_cast<std::size_t>(number - 1));
}

std::string format_moment(const LocalMoment& moment)
{
    const year_month_day date{moment.day};
    const int s = static_cast<int>(moment.seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  unsigned{date.month()}, unsigned{date.day()}, s / 3600, s / 60 % 60, s % 60);
    return text;
}

std::array<LocalMoment, 24> solar_terms_of_year(int year, int zone_offset)
{
    std::array<LocalMoment, 24> terms{};
    const std::array<double, 24> moments = term_moments(year);
    for (std::size_t i = 0; i < 24; ++i) terms[i] = local_moment(moments[i], zone_offset);
    return terms;
}

std::vector<LunarMonth> lunar_months(sys_days first, sys_days last, int zone_offset)
{
    const int first_year = static_cast<int>(year_month_day{first}.year());
    const int last_year = static_cast<int>(year_month_day{last}.year());
    std::vector<LunarMonth> months;
    for (const LunarMonth& month : numbered_months(first_year, last_year, zone_offset))
        if (month.first_day >= first && month.first_day <= last) months.push_back(month);
    return months;
}

GeneratedTables generate_tables(int first_year, int last_year, int zone_offset, double close_call_seconds)
{
    GeneratedTables tables;
    tables.first_year = first_year;
    const auto close = [close_call_seconds](const LocalMoment& m) {
        return m.seconds < close_call_seconds || m.seconds > 86400.0 - close_call_seconds;
    };

    // Months through the next year, for the 16 month lengths of each year's entry.
    const std::vector<LunarMonth> months = numbered_months(first_year, last_year + 1, zone_offset);
    for (int y = first_year; y <= last_year; ++y) {
        const sys_days new_year_day{std::chrono::year{y} / January / 1};
        const auto it = std::upper_bound(months.begin(), months.end(), new_year_day,
                                         [](sys_days day, const LunarMonth& m) { return day < m.first_day; });
        const std::size_t current = static_cast<std::size_t>(it - months.begin()) - 1;
        if (current + 17 > months.size()) throw std::logic_error("too few months computed");
        const LunarMonth& first = months[current];
        if (first.number != 11 && first.number != 12) throw std::logic_error("1 January outside the 11th or 12th month");
        std::uint32_t entry = (first.number == 12 ? 0x80u : 0u) |
                              static_cast<std::uint32_t>((new_year_day - first.first_day).count() + 1);
        std::uint32_t lengths = 0;
        std::uint32_t leap_after = 0;
        for (std::size_t k = 0; k < 16; ++k) {
            const LunarMonth& month = months[current + k];
            if ((months[current + k + 1].first_day - month.first_day).count() == 30) lengths |= 0x8000u >> k;
            if (k > 0 && month.leap) leap_after = static_cast<std::uint32_t>(month.number);
        }
        tables.lunar_years.push_back(entry << 24 | lengths << 8 | leap_after);
    }

    // The terms of each year, and the moments close to midnight in time order.
    std::vector<std::pair<double, CloseCall>> calls;
    const auto add_if_close = [&](const std::string& event, double jde) {
        const LocalMoment moment = local_moment(jde, zone_offset);
        const LocalMoment held_moment = local_moment(jde, zone_offset, true);
        const bool unsure = undecided(moment, held_moment, zone_offset);
        if (close(moment) || unsure)
            calls.push_back({jde, CloseCall{event, moment, held_moment, unsure, observatory_day_of(event, jde, zone_offset)}});
    };
    for (int y = first_year; y <= last_year; ++y) {
        const std::array<double, 24> terms = term_moments(y);
        std::array<std::uint8_t, 12> row{};
        for (int m = 1; m <= 12; ++m) {
            const year_month_day first{
                calendar_day(solar_term_title(2 * m - 1), terms[static_cast<std::size_t>(2 * m - 2)], zone_offset)};
            const year_month_day second{
                calendar_day(solar_term_title(2 * m), terms[static_cast<std::size_t>(2 * m - 1)], zone_offset)};
            const int d1 = static_cast<int>(unsigned{first.day()});
            const int d2 = static_cast<int>(unsigned{second.day()});
            if (unsigned{first.month()} != static_cast<unsigned>(m) || unsigned{second.month()} != static_cast<unsigned>(m) ||
                d1 >= 15 || d2 <= 15)
                throw std::logic_error("a term outside the table's day ranges");
            row[static_cast<std::size_t>(m - 1)] = static_cast<std::uint8_t>((15 - d1) << 4 | (d2 - 15));
        }
        tables.solar_terms.push_back(row);
        for (int n = 1; n <= 24; ++n) add_if_close(solar_term_title(n), terms[static_cast<std::size_t>(n - 1)]);
    }
    const sys_days first_day{std::chrono::year{first_year} / January / 1};
    const sys_days last_day{std::chrono::year{last_year} / December / 31};
    for (const double moon : new_moons(first_day, last_day)) {
        const sys_days day = local_moment(moon, zone_offset).day;
        if (day >= first_day && day <= last_day) add_if_close("new moon", moon);
    }
    std::sort(calls.begin(), calls.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& call : calls) tables.close_calls.push_back(std::move(call.second));
    return tables;
}
