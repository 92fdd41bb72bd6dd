#pragma once
// How an anniversary comes back: once, every year on its Gregorian month and
// day, or every year on its lunar month and day; the days it falls on.

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The kind, stored in zor_jnr.sourcebz as "0", "1" or "2".
enum class AnniversaryKind { once, yearly, lunar_yearly };

// The kind a stored sourcebz names: "1" and "2" as above, anything else once.
AnniversaryKind anniversary_kind(std::string_view sourcebz);
// The sourcebz text of a kind.
std::string_view kind_code(AnniversaryKind kind);
// The text the editor's drop-down and list show for a kind.
std::string_view kind_text(AnniversaryKind kind);
// The drop-down's items in kind order, the first chosen at first.
inline constexpr std::array<AnniversaryKind, 3> anniversary_kind_choices {
    AnniversaryKind::once, AnniversaryKind::yearly, AnniversaryKind::lunar_yearly};

// A stored date with its kind.
struct AnniversaryDate {
    std::chrono::year_month_day date;
    AnniversaryKind kind = AnniversaryKind::once;
};

// Whether the date can come back as its kind says: a lunar one needs a date
// the lunar calendar holds (1901 to 2100).
bool has_occurrences(const AnniversaryDate& anniversary);

// The day the anniversary falls on in `year`. The stored date's own year
// holds the stored date, the years before it nothing; in a later year a yearly
// one falls on that Gregorian year's month and day, 29 February on 28 February
// in a common year, and a lunar one on the day of lunar year `year` with the
// stored date's lunar month and day, where a day of a leap month comes back in
// the ordinary month of the same number and a 30th on the 29th of a month of
// 29 days. A lunar one has no day in years outside the lunar table.
std::optional<std::chrono::year_month_day> occurrence_in(const AnniversaryDate& anniversary, int year);

// The first day on or after `from` that the anniversary falls on.
std::optional<std::chrono::year_month_day> next_occurrence(const AnniversaryDate& anniversary,
                                                           std::chrono::year_month_day from);

// Which time a yearly anniversary comes back on `occurrence`: the years (lunar
// years for a lunar one) since the stored date; 0 for the stored date's own year.
int occurrence_number(const AnniversaryDate& anniversary, std::chrono::year_month_day occurrence);
