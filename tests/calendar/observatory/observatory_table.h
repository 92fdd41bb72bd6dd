#pragma once
// Reads observatory_1901_2100.txt, the days of the Hong Kong Observatory's
// Gregorian-lunar conversion tables (SOURCE.md beside it), for the tests that
// compare the calendar engine and the table generator with them.

#include <array>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace observatory {

/// A lunar month as the Observatory's tables begin it.
struct Month {
    std::chrono::sys_days first_day;
    int number;  // 1-12
    bool leap;
};

/// A solar term's day; number 1 (小寒) to 24 (冬至).
struct Term {
    std::chrono::sys_days day;
    int number;
};

struct Table {
    std::vector<Month> months;  // in time order; the first began before 1901
    std::vector<Term> terms;    // in time order
};

/// The term names in the Observatory's spelling, 小寒 first.
inline const std::array<std::string, 24> term_names = {
    "小寒", "大寒", "立春", "雨水", "驚蟄", "春分", "清明", "穀雨", "立夏", "小滿", "芒種", "夏至",
    "小暑", "大暑", "立秋", "處暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

inline std::chrono::sys_days parse_day(const std::string& text)
{
    int y = 0;
    unsigned m = 0, d = 0;
    char dash1 = 0, dash2 = 0;
    std::istringstream in{text};
    in >> y >> dash1 >> m >> dash2 >> d;
    const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
    if (!in || dash1 != '-' || dash2 != '-' || !date.ok()) throw std::runtime_error("not a day: " + text);
    return date;
}

/// The table at `path`; throws with the line at fault on anything unexpected.
inline Table read_table(const std::string& path)
{
    std::ifstream in{path};
    if (!in) throw std::runtime_error("cannot read " + path);
    Table table;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields{line};
        std::string day, kind, value;
        fields >> day >> kind >> value;
        if (kind == "month" || kind == "leap") {
            table.months.push_back({parse_day(day), std::stoi(value), kind == "leap"});
        } else if (kind == "term") {
            int number = 0;
            for (int n = 1; n <= 24; ++n)
                if (term_names[static_cast<std::size_t>(n - 1)] == value) number = n;
            if (number == 0) throw std::runtime_error("unknown term: " + line);
            table.terms.push_back({parse_day(day), number});
        } else {
            throw std::runtime_error("unreadable line: " + line);
        }
    }
    return table;
}

/// The table the build names (KELVARA_OBSERVATORY_TABLE), read once.
inline const Table& table()
{
    static const Table t = read_table(KELVARA_OBSERVATORY_TABLE);
    return t;
}

}  // namespace observatory
