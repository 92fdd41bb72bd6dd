#include "models/anniversaries/anniversary_kind.h"

#include "calendar/lunar_calendar.h"

using namespace std::chrono;

namespace {

// The lunar date a lunar anniversary keeps: its month (as an ordinary month)
// and day; nothing outside the lunar table.
struct KeptLunarDate {
    int month;
    int day;
};

std::optional<KeptLunarDate> kept_lunar_date(year_month_day date)
{
    const LunarCode code = lunar_code(date);
    if (code == 0)
        return std::nullopt;
    const int plain = code < 0 ? -code : code;
    return KeptLunarDate {plain / 100, plain % 100};
}

std::optional<year_month_day> lunar_occurrence(KeptLunarDate kept, int year)
{
    if (std::optional<year_month_day> day = gregorian_day(year, kept.month * 100 + kept.day))
        return day;
    if (kept.day != 30)
        return std::nullopt;
    // A 30th comes back on the 29th when the month ends there; a 29th whose
    // next day lies outside the table may be followed by a 30th, and gives nothing.
    const std::optional<year_month_day> last = gregorian_day(year, kept.month * 100 + 29);
    if (!last || lunar_code(year_month_day {sys_days {*last} + days {1}}) == 0)
        return std::nullopt;
    return last;
}

} // namespace

AnniversaryKind anniversary_kind(std::string_view sourcebz)
{
    if (sourcebz == "1")
        return AnniversaryKind::yearly;
    if (sourcebz == "2")
        return AnniversaryKind::lunar_yearly;
    return AnniversaryKind::once;
}

std::string_view kind_code(AnniversaryKind kind)
{
    switch (kind) {
    case AnniversaryKind::yearly: return "1";
    case AnniversaryKind::lunar_yearly: return "2";
    case AnniversaryKind::once: break;
    }
    return "0";
}

std::string_view kind_text(AnniversaryKind kind)
{
    switch (kind) {
    case AnniversaryKind::yearly: return "每年（公历）";
    case AnniversaryKind::lunar_yearly: return "每年（农历）";
    case AnniversaryKind::once: break;
    }
    return "不重复";
}

bool has_occurrences(const AnniversaryDate& anniversary)
{
    return anniversary.date.ok()
           && (anniversary.kind != AnniversaryKind::lunar_yearly || kept_lunar_date(anniversary.date));
}

std::optional<year_month_day> occurrence_in(const AnniversaryDate& anniversary, int year)
{
    if (!has_occurrences(anniversary))
        return std::nullopt;
    const year_month_day date = anniversary.date;
    // Its own year holds the stored date itself, also for a day of a leap
    // month; the years before it hold none.
    const int own_year = anniversary.kind == AnniversaryKind::lunar_yearly ? lunar_year(date) : int(date.year());
    if (year == own_year)
        return date;
    if (year < own_year || anniversary.kind == AnniversaryKind::once)
        return std::nullopt;
    if (anniversary.kind == AnniversaryKind::lunar_yearly)
        return lunar_occurrence(*kept_lunar_date(date), year);
    const year_month_day same {std::chrono::year {year}, date.month(), date.day()};
    if (same.ok())
        return same;
    return std::chrono::year {year} / date.month() / last;  // 29 February in a common year
}

std::optional<year_month_day> next_occurrence(const AnniversaryDate& anniversary, year_month_day from)
{
    if (!has_occurrences(anniversary))
        return std::nullopt;
    if (from <= anniversary.date)
        return anniversary.date;
    // Occurrences go with the years; the one of `from`'s own year may lie
    // before it, the next year's never does.
    const int year = anniversary.kind == AnniversaryKind::lunar_yearly ? lunar_year(from) : int(from.year());
    for (int y : {year, year + 1}) {
        const std::optional<year_month_day> day = occurrence_in(anniversary, y);
        if (day && *day >= from)
            return day;
    }
    return std::nullopt;
}

int occurrence_number(const AnniversaryDate& anniversary, year_month_day occurrence)
{
    if (anniversary.kind == AnniversaryKind::lunar_yearly)
        return lunar_year(occurrence) - lunar_year(anniversary.date);
    return int(occurrence.year()) - int(anniversary.date.year());
}
