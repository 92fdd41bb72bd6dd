#include "calendar/solar_terms.h"

#include "calendar/solar_term_table.h"

#include <array>
#include <string_view>

namespace {

// Index = term number - 1; the first term of month m is number 2m - 1, its second 2m.
constexpr std::array<std::string_view, 24> solar_term_names = {
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

}  // namespace

int solar_term_code(int year, int month, int day)
{
    if (year < first_table_year || year > last_table_year || month < 1 || month > 12) return 0;
    const std::uint8_t b = SolarTermTable[static_cast<std::size_t>(year - first_table_year)][static_cast<std::size_t>(month - 1)];
    if (day < 15) return day == 15 - (b >> 4) ? 2 * month - 1 : 0;
    return day == 15 + (b & 0x0F) ? 2 * month : 0;
}

std::string solar_term_name(std::chrono::year_month_day date)
{
    const int code = solar_term_code(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                                     static_cast<int>(static_cast<unsigned>(date.day())));
    if (code == 0) return {};
    return std::string{solar_term_names[static_cast<std::size_t>(code - 1)]};
}
