#include "models/anniversaries/anniversary_fields.h"

#include "calendar/lunar_names.h"
#include "common/text.h"
#include "store/day_key.h"

#include <algorithm>

int anniversary_days_within(int days)
{
    return std::clamp(days, anniversary_days_min, anniversary_days_max);
}

std::optional<std::string> accepted_anniversary_desc(std::string_view typed)
{
    const std::string_view desc = trimmed(typed);
    if (desc.empty())
        return std::nullopt;
    return std::string(desc);
}

std::optional<AnniversaryRow> anniversary_row_of(const AnniversaryFields& fields)
{
    std::optional<std::string> desc = accepted_anniversary_desc(fields.desc);
    if (!desc)
        return std::nullopt;
    return AnniversaryRow {date_text(fields.date), std::to_string(anniversary_days_within(fields.days)),
                           fields.state, std::move(*desc), std::string(kind_code(fields.kind))};
}

ShownAnniversary anniversary_shown(const AnniversaryRow& row)
{
    std::optional<int> days = parse_int(trimmed(row.txDays));
    if (days)
        days = anniversary_days_within(*days);
    return ShownAnniversary {read_date_text(row.sDate), days, row.sState, row.Desc, anniversary_kind(row.sourcebz)};
}

std::string lunar_date_caption(std::chrono::year_month_day date)
{
    const std::string name = lunar_date_name(date);
    if (name.empty())
        return "超出农历范围";
    return "农历 " + name;
}
