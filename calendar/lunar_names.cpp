#include "calendar/lunar_names.h"

#include "calendar/lunar_calendar.h"

#include <array>
#include <string_view>

namespace {

using namespace std::chrono;

// Index = lunar month number - 1.
constexpr std::array<std::string_view, 12> LunarMonthNames = {
    "正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "冬", "腊"};

// Index = lunar day - 1.
constexpr std::array<std::string_view, 30> LunarDayNames = {
    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};

struct LunarFestival {
    int month;  // an ordinary month: a leap month carries no festival
    int day;
    std::string_view name;
};

constexpr std::array<LunarFestival, 7> lunar_festivals = {{
    {1, 1, "春节"},
    {1, 15, "元宵节"},
    {5, 5, "端午节"},
    {7, 7, "七夕节"},
    {8, 15, "中秋节"},
    {9, 9, "重阳节"},
    {12, 8, "腊八节"},
}};

// Whether the code is a day of the ordinary 1st month, the month named "正月".
bool in_first_month(LunarCode code)
{
    return code > 0 && code / 100 == 1;
}

}  // namespace

std::string lunar_month_name(year_month_day date)
{
    const LunarCode code = lunar_code(date);
    if (code == 0) return {};
    const std::string_view numeral = LunarMonthNames[static_cast<std::size_t>((code < 0 ? -code : code) / 100 - 1)];
    std::string name;
    if (code < 0) {
        name.append("闰").append(numeral);
    } else {
        name.append(numeral).append("月");
    }
    return name;
}

std::string lunar_day_name(year_month_day date)
{
    const LunarCode code = lunar_code(date);
    if (code == 0) return {};
    return std::string{LunarDayNames[static_cast<std::size_t>((code < 0 ? -code : code) % 100 - 1)]};
}

std::string lunar_date_name(year_month_day date)
{
    if (lunar_code(date) == 0) return {};
    std::string month = lunar_month_name(date);
    // A leap month's short name lacks the "月" the ordinary names end in.
    if (lunar_code(date) < 0) month.append("月");
    return month + lunar_day_name(date);
}

std::string lunar_festival(year_month_day date)
{
    const LunarCode code = lunar_code(date);
    const int day = (code < 0 ? -code : code) % 100;
    bool festival_day = false;
    for (const LunarFestival& festival : lunar_festivals) {
        if (festival.day != day) continue;
        festival_day = true;
        if (code / 100 == festival.month) return std::string{festival.name};
    }
    // 除夕 is the last day of the lunar year, whether its 12th month has 29 or 30 days.
    if (!festival_day && !in_first_month(code) && in_first_month(lunar_code(sys_days{date} + days{1})))
        return "除夕";
    return {};
}
