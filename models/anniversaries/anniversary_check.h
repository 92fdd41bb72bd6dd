#pragma once
// Which anniversaries are announced on a day, with their texts, and the
// check that runs once for each date the running program sees.

#include "store/rows.h"
#include "store/sqlite_database.h"

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The day `row` is announced on, txDays days before the day it falls on: for
// one that happens once, before sDate (the year included), whether that day
// has passed or not; for a yearly one, the first such day on or after `today`.
// Nothing when sDate is no "yyyy-mm-dd" date, txDays no whole number, or the
// row never comes back (a lunar one outside the lunar table).
std::optional<std::chrono::year_month_day> reminder_day(const AnniversaryRow& row, std::chrono::year_month_day today);

// The announcement for the day `occurrence` that `row` falls on:
// "今天距离【Desc】还有N天！", N without leading zeros; a yearly one adds
// which time it comes back, "（第3年）", once its first year has passed, and
// a lunar one the lunar date of that day, "（农历冬月廿五）" or
// "（农历冬月廿五，第3年）". Nothing when the row cannot be read.
std::optional<std::string> anniversary_message(const AnniversaryRow& row, std::chrono::year_month_day occurrence);

// What the editor says of a row beside its fields: why it is never
// announced, or for a lunar one kept in a leap month which month it comes
// back in ("闰四月的日子每年在四月纪念。"); empty when there is nothing to say.
std::string anniversary_note(const AnniversaryRow& row);

// The announcements due on `today`, in table order: rows whose reminder is
// on and whose reminder day is `today`. Rows that cannot be read are skipped.
std::vector<std::string> due_anniversary_messages(const std::vector<AnniversaryRow>& rows,
                                                  std::chrono::year_month_day today);

// The anniversary check of a running program: at start-up, and again for
// each new date when the date changes while it runs. Each date is checked at
// most once per run, so no anniversary is announced twice on one day.
class AnniversaryReminder {
public:
    explicit AnniversaryReminder(TSQLiteDatabase& db) : db_(db) {}
    AnniversaryReminder(const AnniversaryReminder&) = delete;
    AnniversaryReminder& operator=(const AnniversaryReminder&) = delete;

    // The announcements for `today` from the stored table; none when `today`
    // was checked before in this run. A date counts as checked before its
    // table is read, so a check that fails is not repeated on that date.
    std::vector<std::string> check(std::chrono::year_month_day today);

private:
    TSQLiteDatabase& db_;
    std::set<std::chrono::sys_days> checked_;
};
