#include "models/anniversaries/anniversary_check.h"

#include "calendar/lunar_calendar.h"
#include "calendar/lunar_names.h"
#include "common/text.h"
#include "models/anniversaries/anniversary_fields.h"
#include "models/anniversaries/anniversary_kind.h"
#include "models/anniversaries/anniversary_store.h"
#include "store/day_key.h"

using namespace std::chrono;

namespace {

// txDays as a whole number of days: one to six decimal digits, which keeps
// the reminder day inside the calendar's range for every four-digit year.
std::optional<int> days_ahead(std::string_view text)
{
    const std::optional<unsigned long long> days = parse_digits(trimmed(text), 6);
    return days ? std::optional<int>(int(*days)) : std::nullopt;
}

std::optional<AnniversaryDate> stored_date(const AnniversaryRow& row)
{
    const std::optional<year_month_day> date = read_date_text(row.sDate);
    if (!date)
        return std::nullopt;
    return AnniversaryDate {*date, anniversary_kind(row.sourcebz)};
}

} // namespace

std::optional<year_month_day> reminder_day(const AnniversaryRow& row, year_month_day today)
{
    const std::optional<AnniversaryDate> date = stored_date(row);
    const std::optional<int> ahead = days_ahead(row.txDays);
    if (!date || !ahead)
        return std::nullopt;
    if (date->kind == AnniversaryKind::once)
        return year_month_day {sys_days {date->date} - days {*ahead}};
    const std::optional<year_month_day> occurrence = next_occurrence(*date, sys_days {today} + days {*ahead});
    if (!occurrence)
        return std::nullopt;
    return year_month_day {sys_days {*occurrence} - days {*ahead}};
}

std::optional<std::string> anniversary_message(const AnniversaryRow& row, year_month_day occurrence)
{
    const std::optional<int> ahead = days_ahead(row.txDays);
    const std::optional<AnniversaryDate> date = stored_date(row);
    if (!ahead || !date)
        return std::nullopt;
    std::string message = "今天距离【" + row.Desc + "】还有" + std::to_string(*ahead) + "天！";
    std::string note;
    if (date->kind == AnniversaryKind::lunar_yearly)
        note = "农历" + lunar_date_name(occurrence);
    if (date->kind != AnniversaryKind::once) {
        if (const int number = occurrence_number(*date, occurrence); number > 0)
            note += (note.empty() ? "第" : "，第") + std::to_string(number) + "年";
    }
    if (!note.empty())
        message += "（" + note + "）";
    return message;
}

std::string anniversary_note(const AnniversaryRow& row)
{
    const std::optional<AnniversaryDate> date = stored_date(row);
    if (!date)
        return "日期无法识别，不会提醒。";
    if (!days_ahead(row.txDays))
        return "提前天数无法识别，不会提醒。";
    if (!has_occurrences(*date))
        return "超出农历范围，不会提醒。";
    if (date->kind == AnniversaryKind::lunar_yearly && lunar_code(date->date) < 0) {
        // The leap month's name is "闰" and the ordinary month's numeral.
        const std::string ordinary = lunar_month_name(date->date).substr(std::string_view("闰").size()) + "月";
        return "闰" + ordinary + "的日子每年在" + ordinary + "纪念。";
    }
    return {};
}

std::vector<std::string> due_anniversary_messages(const std::vector<AnniversaryRow>& rows, year_month_day today)
{
    std::vector<std::string> messages;
    for (const AnniversaryRow& row : rows) {
        if (row.sState != anniversary_on || reminder_day(row, today) != today)
            continue;
        const year_month_day occurrence {sys_days {today} + days {*days_ahead(row.txDays)}};
        if (std::optional<std::string> message = anniversary_message(row, occurrence))
            messages.push_back(std::move(*message));
    }
    return messages;
}

std::vector<std::string> AnniversaryReminder::check(year_month_day today)
{
    if (!checked_.insert(sys_days {today}).second)
        return {};
    return due_anniversary_messages(load_anniversaries(db_), today);
}
