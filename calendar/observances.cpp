#include "calendar/observances.h"

#include <array>
#include <string_view>

namespace {

using namespace std::chrono;

struct FixedObservance {
    int month;
    int day;
    std::string_view name;
};

// Ordered by month and day.
constexpr std::array<FixedObservance, 54> fixed_observances = {{
    {1, 1, "元旦节"},
    {2, 2, "湿地日"},
    {2, 10, "气象节"},
    {2, 14, "情人节"},
    {3, 3, "爱耳日"},
    {3, 8, "妇女节"},
    {3, 12, "植树节"},
    {3, 14, "警察日"},
    {3, 15, "消费节"},
    {3, 21, "森林日"},
    {3, 22, "水日"},
    {3, 23, "气象日"},
    {4, 1, "愚人节"},
    {4, 7, "卫生日"},
    {4, 22, "地球日"},
    {5, 1, "劳动节"},
    {5, 4, "青年节"},
    {5, 8, "红十字"},
    {5, 12, "护士节"},
    {5, 15, "家庭日"},
    {5, 17, "电信日"},
    {5, 18, "博物馆"},
    {5, 19, "助残日"},
    {5, 23, "牛奶日"},
    {5, 31, "无烟日"},
    {6, 1, "儿童节"},
    {6, 5, "环境日"},
    {6, 6, "爱眼日"},
    {6, 23, "体育日"},
    {6, 25, "土地日"},
    {6, 26, "反毒品"},
    {7, 1, "建党节"},
    {7, 11, "人口日"},
    {8, 1, "建军节"},
    {9, 8, "扫盲日"},
    {9, 10, "教师节"},
    {9, 17, "和平日"},
    {9, 20, "爱牙日"},
    {9, 22, "聋人节"},
    {9, 27, "旅游日"},
    {10, 1, "国庆节"},
    {10, 4, "动物日"},
    {10, 6, "老人节"},
    {10, 7, "住房日"},
    {10, 9, "邮政日"},
    {10, 15, "盲人节"},
    {10, 16, "粮食日"},
    {10, 31, "万圣节"},
    {11, 8, "记者日"},
    {11, 9, "消防日"},
    {11, 17, "大学生"},
    {12, 9, "足球日"},
    {12, 24, "平安夜"},
    {12, 25, "圣诞节"},
}};

// A day fixed by its weekday: the (week_index + 1)-th given weekday of the month,
// where days 1-7 have week index 0, days 8-14 index 1, and so on.
struct WeekdayObservance {
    int month;
    weekday day_of_week;
    int week_index;
    std::string_view name;
};

constexpr std::array<WeekdayObservance, 3> weekday_observances = {{
    {5, Sunday, 1, "母亲节"},
    {6, Sunday, 2, "父亲节"},
    {11, Thursday, 3, "感恩节"},
}};

// Per month: the last day of the first sign, the first sign, and the sign from the
// following day on.
struct ConstellationSplit {
    int last_day;
    std::string_view first;
    std::string_view second;
};

// Index = month - 1.
constexpr std::array<ConstellationSplit, 12> constellations = {{
    {19, "摩羯座", "水瓶座"},  // 1
    {18, "水瓶座", "双鱼座"},  // 2
    {20, "双鱼座", "白羊座"},  // 3
    {19, "白羊座", "金牛座"},  // 4
    {20, "金牛座", "双子座"},  // 5
    {21, "双子座", "巨蟹座"},  // 6
    {22, "巨蟹座", "狮子座"},  // 7
    {22, "狮子座", "处女座"},  // 8
    {22, "处女座", "天秤座"},  // 9
    {23, "天秤座", "天蝎座"},  // 10
    {21, "天蝎座", "射手座"},  // 11
    {21, "射手座", "摩羯座"},  // 12
}};

}  // namespace

std::string gregorian_observance(int year, int month, int day)
{
    std::string_view result;
    for (const FixedObservance& observance : fixed_observances) {
        if (observance.month == month && observance.day == day) result = observance.name;
    }
    for (const WeekdayObservance& observance : weekday_observances) {
        if (observance.month != month || (day - 1) / 7 != observance.week_index) continue;
        const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                  std::chrono::day{static_cast<unsigned>(day)}};
        // A weekday rule wins over a fixed date on the same day.
        if (weekday{sys_days{date}} == observance.day_of_week) result = observance.name;
    }
    return std::string{result};
}

std::string constellation_of_date(year_month_day date)
{
    const unsigned month = static_cast<unsigned>(date.month());
    if (month < 1 || month > 12) return {};
    const ConstellationSplit& split = constellations[month - 1];
    return std::string{static_cast<int>(static_cast<unsigned>(date.day())) <= split.last_day ? split.first : split.second};
}

std::string constellation_of_day(int day, year_month_day date)
{
    return constellation_of_date(date.year() / date.month() / std::chrono::day{static_cast<unsigned>(day)});
}
