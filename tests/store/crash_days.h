#pragma once
// What the crash test's writer stores and its driver checks: generation N of a
// few days, each day's content fully determined by N and the day, so that a
// day read back after a crash either is one whole generation or is not.

#include "store/rows.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crash_days {

using namespace std::chrono_literals;

// Days whose task list and note are replaced in every generation.
inline const std::vector<std::chrono::year_month_day> saved_days {2024y / 3 / 1, 2024y / 3 / 2, 2024y / 3 / 3};

// The two days a task is carried back and forth between; each keeps tasks of
// its own that never move.
inline constexpr std::chrono::year_month_day move_from = 2024y / 3 / 10;
inline constexpr std::chrono::year_month_day move_to = 2024y / 3 / 11;
inline const std::vector<TaskRow> fixed_from {{"A", "进行中", "p-0 固定"}, {"C", "已完成", "p-1 固定"}};
inline const std::vector<TaskRow> fixed_to {{"D", "进行中", "q-0 固定"}};
inline const TaskRow mover {"B", "进行中", "m 来回移动的任务"};

// Day `index` of saved_days in generation n: 1 to 5 tasks, so that a save cut
// short between its delete and its last insert shows.
inline std::vector<TaskRow> day_tasks(std::size_t index, long n)
{
    static constexpr const char* letters[] = {"A", "B", "C", "D"};
    std::vector<TaskRow> rows;
    const long count = 1 + (n + long(index)) % 5;
    for (long i = 0; i < count; ++i) {
        rows.push_back({letters[(i + n) % 4], (i + n) % 2 ? "已完成" : "进行中",
                        "d" + std::to_string(index) + "-g" + std::to_string(n) + "-" + std::to_string(i) + " 任务"});
    }
    return rows;
}

// The note of day `index` in generation n, as shown (LF line breaks), of varying length.
inline std::string day_note(std::size_t index, long n)
{
    std::string text = "d" + std::to_string(index) + "-g" + std::to_string(n) + " 便笺";
    for (long i = 0; i <= (n + long(index)) % 7; ++i)
        text += "\n第" + std::to_string(n) + "代的第" + std::to_string(i) + "行。";
    return text;
}

// The anniversary table in generation n: 1 to 4 rows.
inline std::vector<AnniversaryRow> anniversaries(long n)
{
    std::vector<AnniversaryRow> rows;
    for (long i = 0; i <= n % 4; ++i) {
        const auto two_digits = [](long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
        rows.push_back({"2024-" + two_digits(i + 1) + "-" + two_digits(n % 28 + 1), two_digits((n + i) % 99 + 1),
                        i % 2 ? "关闭" : "开启", "g" + std::to_string(n) + "-" + std::to_string(i) + " 纪念日"});
    }
    return rows;
}

// The generation a text names after `prefix` ("d1-g" for "d1-g42-0 任务").
inline std::optional<long> generation_in(std::string_view text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return std::nullopt;
    text.remove_prefix(prefix.size());
    long n = 0;
    std::size_t digits = 0;
    for (; digits < text.size() && digits < 9 && text[digits] >= '0' && text[digits] <= '9'; ++digits)
        n = n * 10 + (text[digits] - '0');
    if (digits == 0)
        return std::nullopt;
    return n;
}

} // namespace crash_days
