#include "calendar/holiday_files.h"

#include "calendar/holiday_table.h"
#include "common/read_file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string utf8_name(const fs::path& path)
{
    const std::u8string name = path.filename().u8string();
    return std::string(name.begin(), name.end());
}

bool has_json_suffix(const std::string& name)
{
    if (name.size() <= 5)
        return false;
    std::string suffix = name.substr(name.size() - 5);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return suffix == ".json";
}

// The year a name like "2028.json" gives; 0 for any other name.
int year_of_name(const std::string& name)
{
    if (name.size() != 9)
        return 0;
    int year = 0;
    for (int i = 0; i < 4; ++i) {
        if (name[i] < '0' || name[i] > '9')
            return 0;
        year = year * 10 + (name[i] - '0');
    }
    return year;
}

// The year in the file, or a refusal's reason.
HolidayYear read_one(const fs::path& file)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (error)
        throw std::runtime_error("无法读取文件（" + error.message() + "）");
    if (fs::is_symlink(status))
        throw std::runtime_error("是一个链接，不是普通文件");
    if (!fs::is_regular_file(status))
        throw std::runtime_error("不是普通文件");
    const auto bytes = read_file_bytes(file, holiday_file_limit + 1);
    if (!bytes)
        throw std::runtime_error(std::string("无法读取文件（") + std::strerror(errno) + "）");
    if (bytes->size() > holiday_file_limit)
        throw std::runtime_error("文件过大（超过 " + std::to_string(holiday_file_limit / 1024) + " KB）");
    return parse_holiday_year(*bytes);
}

HolidayYear year_of_table(const BuiltInHolidayYear& entry)
{
    HolidayYear year;
    year.year = entry.year;
    year.papers.assign(entry.papers.begin(), entry.papers.end());
    for (const BuiltInHolidayDay& day : entry.days)
        year.days.push_back({day.date, day.off_day, day.name});
    return year;
}

}  // namespace

HolidayFiles read_holiday_folder(const fs::path& folder)
{
    HolidayFiles result;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(folder, error)))
        return result;

    std::map<std::string, fs::path> files;  // by UTF-8 name: a stable order
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = utf8_name(it->path());
        if (has_json_suffix(name))
            files.emplace(name, it->path());
    }
    if (error) {
        result.refused.push_back({utf8_name(folder), "无法列出文件夹中的文件（" + error.message() + "）"});
        return result;
    }

    std::map<int, std::string> file_of_year;
    for (const auto& [name, path] : files) {
        try {
            HolidayYear year = read_one(path);
            if (const int named = year_of_name(name); named != 0 && named != year.year)
                throw std::runtime_error("文件名是 " + std::to_string(named) + " 年，内容却是 " +
                                         std::to_string(year.year) + " 年");
            if (const auto other = file_of_year.find(year.year); other != file_of_year.end())
                throw std::runtime_error(std::to_string(year.year) + " 年已由 " + other->second + " 给出");
            file_of_year.emplace(year.year, name);
            result.years.push_back(std::move(year));
        } catch (const std::runtime_error& refusal) {
            result.refused.push_back({name, refusal.what()});
        }
    }
    return result;
}

HolidayCalendar built_in_holidays()
{
    std::vector<HolidayYear> years;
    for (const BuiltInHolidayYear& entry : built_in_holiday_table())
        years.push_back(year_of_table(entry));
    HolidayCalendar calendar;
    calendar.set_years(std::move(years));
    return calendar;
}

HolidayCalendar holiday_calendar_with(const HolidayFiles& files)
{
    HolidayCalendar calendar = built_in_holidays();
    calendar.set_years(files.years);
    return calendar;
}
