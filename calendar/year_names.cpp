#include "calendar/year_names.h"

#include "calendar/lunar_calendar.h"

#include <array>
#include <string_view>

namespace {

using namespace std::chrono;

// Branch and animal; entry 0 belongs to 1972.
constexpr std::array<std::string_view, 12> animal_names = {
    "子鼠", "丑牛", "寅虎", "卯兔", "辰龙", "巳蛇", "午马", "未羊", "申猴", "酉鸡", "戌狗", "亥猪"};

// Heavenly stems; entry 0 belongs to 1974.
constexpr std::array<std::string_view, 10> stem_names = {
    "甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};

// Every name here is made of three-byte UTF-8 characters.
constexpr std::size_t char_bytes = 3;

// x mod n as a remainder from 0 to n - 1, for negative x too.
std::size_t cycle_index(int x, int n)
{
    return static_cast<std::size_t>((x % n + n) % n);
}

std::string_view animal_of(int year)
{
    return animal_names[cycle_index(year - 1972, 12)];
}

}  // namespace

std::string year_stem_branch(year_month_day date)
{
    const int year = lunar_year(date);
    std::string name{stem_names[cycle_index(year - 1974, 10)]};
    name.append(animal_of(year).substr(0, char_bytes));  // the branch
    return name;
}

std::string year_animal(year_month_day date)
{
    return std::string{animal_of(lunar_year(date))};
}
