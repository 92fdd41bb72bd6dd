#include "calendar/holidays.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <set>
#include <stdexcept>

using namespace std::chrono;
using json = nlohmann::json;

namespace {

// Longest holiday name taken: the longest a notice has used is about 60 bytes.
constexpr std::size_t name_limit = 200;

[[noreturn]] void refuse(const std::string& reason)
{
    throw std::runtime_error(reason);
}

int parse_digits(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return -1;
    return value;
}

// "yyyy-mm-dd" as yyyymmdd, or 0 when it is no valid date in that spelling.
int parse_date(const std::string& text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return 0;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9')
            return 0;
    const int y = parse_digits(std::string_view(text).substr(0, 4));
    const int m = parse_digits(std::string_view(text).substr(5, 2));
    const int d = parse_digits(std::string_view(text).substr(8, 2));
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    if (!date.ok())
        return 0;
    return y * 10000 + m * 100 + d;
}

bool has_control_character(const std::string& text)
{
    for (const unsigned char c : text)
        if (c < 0x20 || c == 0x7f)
            return true;
    return false;
}

int date_key(year_month_day date)
{
    return int(date.year()) * 10000 + int(unsigned(date.month())) * 100 + int(unsigned(date.day()));
}

}  // namespace

HolidayYear parse_holiday_year(std::string_view text)
{
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::exception& error) {
        refuse(std::string("不是有效的 JSON 文件（") + error.what() + "）");
    }
    if (!root.is_object())
        refuse("内容不是节假日安排的格式：最外层应为对象");

    HolidayYear result;
    const auto year = root.find("year");
    if (year == root.end() || !year->is_number_integer())
        refuse("内容不是节假日安排的格式：缺少整数 \"year\"");
    const auto year_value = year->get<std::int64_t>();
    if (year_value < first_holiday_year || year_value > last_holiday_year)
        refuse("年份 " + std::to_string(year_value) + " 超出 1901–2100 的范围");
    result.year = static_cast<int>(year_value);

    const auto papers = root.find("papers");
    if (papers == root.end() || !papers->is_array())
        refuse("内容不是节假日安排的格式：缺少数组 \"papers\"");
    for (const json& paper : *papers) {
        if (!paper.is_string())
            refuse("内容不是节假日安排的格式：\"papers\" 中有不是文字的项");
        result.papers.push_back(paper.get<std::string>());
    }

    const auto days = root.find("days");
    if (days == root.end() || !days->is_array())
        refuse("内容不是节假日安排的格式：缺少数组 \"days\"");
    if (days->empty())
        refuse("文件中没有任何日期（" + std::to_string(result.year) + "年的安排尚未公布？）");

    // The New Year holiday of a year may begin in the December before it.
    const int first_date = (result.year - 1) * 10000 + 1201;
    const int last_date = result.year * 10000 + 1231;
    std::set<int> seen;
    for (const json& entry : *days) {
        if (!entry.is_object())
            refuse("内容不是节假日安排的格式：\"days\" 中有不是对象的项");
        const auto name = entry.find("name");
        const auto date = entry.find("date");
        const auto off = entry.find("isOffDay");
        if (name == entry.end() || !name->is_string() || date == entry.end() || !date->is_string() ||
            off == entry.end() || !off->is_boolean())
            refuse("内容不是节假日安排的格式：每一项都要有文字 \"name\"、\"date\" 和真假值 \"isOffDay\"");
        HolidayDay day;
        day.name = name->get<std::string>();
        if (day.name.empty() || day.name.size() > name_limit || has_control_character(day.name))
            refuse("节日名称为空、过长或含有控制字符：" + date->get<std::string>());
        const std::string date_text = date->get<std::string>();
        day.date = parse_date(date_text);
        if (day.date == 0)
            refuse("日期 \"" + date_text.substr(0, 40) + "\" 不是 yyyy-mm-dd 格式的有效日期");
        if (day.date < first_date || day.date > last_date)
            refuse("日期 " + date_text + " 不在 " + std::to_string(result.year) + " 年的安排之内");
        if (!seen.insert(day.date).second)
            refuse("日期 " + date_text + " 出现了两次");
        day.off_day = off->get<bool>();
        result.days.push_back(std::move(day));
    }
    return result;
}

void HolidayCalendar::set_year(HolidayYear year)
{
    std::vector<HolidayYear> one;
    one.push_back(std::move(year));
    set_years(std::move(one));
}

void HolidayCalendar::set_years(std::vector<HolidayYear> years)
{
    for (HolidayYear& year : years) {
        const int number = year.year;
        years_.insert_or_assign(number, std::move(year));
    }
    rebuild();
}

void HolidayCalendar::rebuild()
{
    // A later year's notice wins a date that an earlier one also names.
    marks_.clear();
    for (const auto& [number, year] : years_)
        for (const HolidayDay& day : year.days)
            marks_.insert_or_assign(day.date, HolidayMark{day.off_day, day.name});
}

const HolidayMark* HolidayCalendar::mark(year_month_day date) const
{
    const auto found = marks_.find(date_key(date));
    if (found == marks_.end())
        return nullptr;
    if (!found->second.off_day) {
        const weekday w{sys_days{date}};
        if (w != Saturday && w != Sunday)
            return nullptr;
    }
    return &found->second;
}

std::vector<int> HolidayCalendar::years() const
{
    std::vector<int> numbers;
    for (const auto& entry : years_)
        numbers.push_back(entry.first);
    return numbers;
}

std::string holiday_years_text(const std::vector<int>& years)
{
    std::string text;
    for (std::size_t i = 0; i < years.size();) {
        std::size_t j = i;
        while (j + 1 < years.size() && years[j + 1] == years[j] + 1)
            ++j;
        if (!text.empty())
            text += "、";
        text += std::to_string(years[i]);
        if (j > i)
            text += "–" + std::to_string(years[j]);
        i = j + 1;
    }
    if (!text.empty())
        text += "年";
    return text;
}
