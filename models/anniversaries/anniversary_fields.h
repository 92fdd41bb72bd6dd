#pragma once
// The anniversary editor's fields: what they offer, the row they make when a
// row is added or changed, and what they show of a row that is selected.

#include "models/anniversaries/anniversary_kind.h"
#include "store/rows.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view anniversary_on = "开启";
inline constexpr std::string_view anniversary_off = "关闭";
// The items of the state drop-down, the first chosen at first.
inline constexpr std::array<std::string_view, 2> anniversary_state_choices {anniversary_on, anniversary_off};

// The range of the days-ahead field and its value at first.
inline constexpr int anniversary_days_min = 1;
inline constexpr int anniversary_days_max = 99;
inline constexpr int anniversary_days_default = 3;

// Refusal of an add or change whose description is blank.
inline constexpr std::string_view blank_anniversary_refusal = "纪念日说明不能为空！";

// What the fields hold.
struct AnniversaryFields {
    std::chrono::year_month_day date;
    int days = anniversary_days_default;
    std::string state {anniversary_on};
    std::string desc;  // as typed
    AnniversaryKind kind = AnniversaryKind::once;
};

// The nearest day count of the field's range, 1 to 99.
int anniversary_days_within(int days);

// The description a row takes from the typed text: trimmed; nothing when
// that leaves it empty, which is refused with blank_anniversary_refusal.
std::optional<std::string> accepted_anniversary_desc(std::string_view typed);

// The row the fields make: the date as "yyyy-mm-dd", the day count (within
// 1 to 99) in decimal without padding, the state and kind as chosen and the
// description trimmed; nothing when the description is refused.
std::optional<AnniversaryRow> anniversary_row_of(const AnniversaryFields& fields);

// What the fields show of a row. A date or day count that does not read
// is nothing: its field keeps what it showed.
struct ShownAnniversary {
    std::optional<std::chrono::year_month_day> date;  // the date cell as "yyyy-mm-dd"
    std::optional<int> days;                          // the days cell, within 1 to 99
    std::string state;
    std::string desc;
    AnniversaryKind kind = AnniversaryKind::once;  // what sourcebz reads as

    bool operator==(const ShownAnniversary&) const = default;
};
ShownAnniversary anniversary_shown(const AnniversaryRow& row);

// The lunar date shown beside the date field: "农历 冬月廿五", "农历 闰四月初三",
// or "超出农历范围" for a date outside 1901 to 2100.
std::string lunar_date_caption(std::chrono::year_month_day date);
