// The holiday arrangements: each built-in year against its notice's totals,
// the marks of chosen dates, and the user's files, hostile ones included.

#include "calendar/holiday_files.h"
#include "calendar/holidays.h"

#include "tests/common/fifo.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

const HolidayCalendar& built_in()
{
    static const HolidayCalendar calendar = built_in_holidays();
    return calendar;
}

std::string mmdd(int date)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d-%02d", date / 100 % 100, date % 100);
    return text;
}

// One holiday of a year as its notice sums it up: the first and last day off,
// how many days off the notice names, and the weekend days worked.
std::string summary(const HolidayYear& year)
{
    struct Holiday {
        std::vector<int> off;
        std::vector<int> worked;
    };
    std::vector<std::string> order;
    std::map<std::string, Holiday> holidays;
    for (const HolidayDay& day : year.days) {
        if (!holidays.count(day.name))
            order.push_back(day.name);
        (day.off_day ? holidays[day.name].off : holidays[day.name].worked).push_back(day.date);
    }
    std::string text;
    for (const std::string& name : order) {
        const Holiday& h = holidays[name];
        text += name + " " + mmdd(h.off.front()) + ".." + mmdd(h.off.back()) + " " + std::to_string(h.off.size());
        for (int worked : h.worked)
            text += " w" + mmdd(worked);
        text += "; ";
    }
    return text;
}

}  // namespace

// Each year's notice: its holidays with the days off (first, last, how many the
// notice names: "与周末连休" names only the weekday) and the weekend days worked.
TEST(HolidayTable, EveryYearMatchesItsNotice)
{
    const std::map<int, std::string> notices = {
        {2007, "元旦 01-01..01-03 3 w12-30 w12-31; 春节 02-18..02-24 7 w02-17 w02-25; “五一” 05-01..05-07 7 w04-28 w04-29; “十一” 10-01..10-07 7 w09-29 w09-30; "},
        {2008, "元旦 12-30..01-01 3 w12-29; 春节 02-06..02-12 7 w02-02 w02-03; 清明节 04-04..04-06 3; “五一”国际劳动节 05-01..05-03 3 w05-04; 端午节 06-07..06-09 3; 中秋节 09-13..09-15 3; 国庆节 09-29..10-05 7 w09-27 w09-28; "},
        {2009, "元旦 01-01..01-03 3 w01-04; 春节 01-25..01-31 7 w01-24 w02-01; 清明节 04-04..04-06 3; 劳动节 05-01..05-03 3; 端午节 05-28..05-30 3 w05-31; 国庆节、中秋节 10-01..10-08 8 w09-27 w10-10; "},
        {2010, "元旦 01-01..01-03 3; 春节 02-13..02-19 7 w02-20 w02-21; 清明节 04-03..04-05 3; 劳动节 05-01..05-03 3; 端午节 06-14..06-16 3 w06-12 w06-13; 中秋节 09-22..09-24 3 w09-19 w09-25; 国庆节 10-01..10-07 7 w09-26 w10-09; "},
        {2011, "元旦 01-01..01-03 3; 春节 02-02..02-08 7 w01-30 w02-12; 清明节 04-03..04-05 3 w04-02; 劳动节 04-30..05-02 3; 端午节 06-04..06-06 3; 中秋节 09-10..09-12 3; 国庆节 10-01..10-07 7 w10-08 w10-09; "},
        {2012, "元旦 01-01..01-03 3 w12-31; 春节 01-22..01-28 7 w01-21 w01-29; 清明节 04-02..04-04 3 w03-31 w04-01; 劳动节 04-29..05-01 3 w04-28; 端午节 06-22..06-24 3; 中秋节、国庆节 09-30..10-07 8 w09-29; "},
        {2013, "元旦 01-01..01-03 3 w01-05 w01-06; 春节 02-09..02-15 7 w02-16 w02-17; 清明节 04-04..04-06 3 w04-07; 劳动节 04-29..05-01 3 w04-27 w04-28; 端午节 06-10..06-12 3 w06-08 w06-09; 中秋节 09-19..09-21 3 w09-22; 国庆节 10-01..10-07 7 w09-29 w10-12; "},
        {2014, "元旦 01-01..01-01 1; 春节 01-31..02-06 7 w01-26 w02-08; 清明节 04-05..04-07 2; 劳动节 05-01..05-03 3 w05-04; 端午节 06-02..06-02 1; 中秋节 09-08..09-08 1; 国庆节 10-01..10-07 7 w09-28 w10-11; "},
        {2015, "元旦 01-01..01-03 3 w01-04; 春节 02-18..02-24 7 w02-15 w02-28; 清明节 04-05..04-06 2; 劳动节 05-01..05-01 1; 端午节 06-20..06-22 2; 抗日战争暨世界反法西斯战争胜利70周年纪念日 09-03..09-05 3 w09-06; 中秋节 09-27..09-27 1; 国庆节 10-01..10-07 7 w10-10; "},
        {2016, "元旦 01-01..01-01 1; 春节 02-07..02-13 7 w02-06 w02-14; 清明节 04-04..04-04 1; 劳动节 05-01..05-02 2; 端午节 06-09..06-11 3 w06-12; 中秋节 09-15..09-17 3 w09-18; 国庆节 10-01..10-07 7 w10-08 w10-09; "},
        {2017, "元旦 01-01..01-02 2; 春节 01-27..02-02 7 w01-22 w02-04; 清明节 04-02..04-04 3 w04-01; 劳动节 05-01..05-01 1; 端午节 05-28..05-30 3 w05-27; 中秋节、国庆节 10-01..10-08 8 w09-30; "},
        {2018, "元旦 01-01..01-01 1; 春节 02-15..02-21 7 w02-11 w02-24; 清明节 04-05..04-07 3 w04-08; 劳动节 04-29..05-01 3 w04-28; 端午节 06-18..06-18 1; 中秋节 09-24..09-24 1; 国庆节 10-01..10-07 7 w09-29 w09-30; "},
        {2019, "元旦 12-30..01-01 3 w12-29; 春节 02-04..02-10 7 w02-02 w02-03; 清明节 04-05..04-05 1; 劳动节 05-01..05-04 4 w04-28 w05-05; 端午节 06-07..06-07 1; 中秋节 09-13..09-13 1; 国庆节 10-01..10-07 7 w09-29 w10-12; "},
        {2020, "元旦 01-01..01-01 1; 春节 01-24..02-02 10 w01-19 w02-03; 清明节 04-04..04-06 3; 劳动节 05-01..05-05 5 w04-26 w05-09; 端午节 06-25..06-27 3 w06-28; 国庆节、中秋节 10-01..10-08 8 w09-27 w10-10; "},
        {2021, "元旦 01-01..01-03 3; 春节 02-11..02-17 7 w02-07 w02-20; 清明节 04-03..04-05 3; 劳动节 05-01..05-05 5 w04-25 w05-08; 端午节 06-12..06-14 3; 中秋节 09-19..09-21 3 w09-18; 国庆节 10-01..10-07 7 w09-26 w10-09; "},
        {2022, "元旦 01-01..01-03 3; 春节 01-31..02-06 7 w01-29 w01-30; 清明节 04-03..04-05 3 w04-02; 劳动节 04-30..05-04 5 w04-24 w05-07; 端午节 06-03..06-05 3; 中秋节 09-10..09-12 3; 国庆节 10-01..10-07 7 w10-08 w10-09; "},
        {2023, "元旦 12-31..01-02 3; 春节 01-21..01-27 7 w01-28 w01-29; 清明节 04-05..04-05 1; 劳动节 04-29..05-03 5 w04-23 w05-06; 端午节 06-22..06-24 3 w06-25; 中秋节、国庆节 09-29..10-06 8 w10-07 w10-08; "},
        {2024, "元旦 01-01..01-01 1; 春节 02-10..02-17 8 w02-04 w02-18; 清明节 04-04..04-06 3 w04-07; 劳动节 05-01..05-05 5 w04-28 w05-11; 端午节 06-10..06-10 1; 中秋节 09-15..09-17 3 w09-14; 国庆节 10-01..10-07 7 w09-29 w10-12; "},
        {2025, "元旦 01-01..01-01 1; 春节 01-28..02-04 8 w01-26 w02-08; 清明节 04-04..04-06 3; 劳动节 05-01..05-05 5 w04-27; 端午节 05-31..06-02 3; 国庆节、中秋节 10-01..10-08 8 w09-28 w10-11; "},
        {2026, "元旦 01-01..01-03 3 w01-04; 春节 02-15..02-23 9 w02-14 w02-28; 清明节 04-04..04-06 3; 劳动节 05-01..05-05 5 w05-09; 端午节 06-19..06-21 3; 国庆节 10-01..10-07 7 w09-20 w10-10; 中秋节 09-25..09-27 3; "},
        {2027, "元旦 01-01..01-03 3; 春节 02-05..02-13 9 w01-31 w02-14; 清明节 04-03..04-05 3; 劳动节 05-01..05-05 5 w05-08; 端午节 06-09..06-09 1; 中秋节 09-15..09-15 1; 国庆节 10-01..10-07 7 w09-26 w10-09; "},
    };
    const HolidayFiles data = read_holiday_folder(fs::path(KELVARA_SOURCE_DIR) / "calendar" / "holiday_data");
    EXPECT_TRUE(data.refused.empty());
    std::vector<int> years;
    for (const HolidayYear& year : data.years) {
        years.push_back(year.year);
        ASSERT_TRUE(notices.count(year.year)) << year.year;
        EXPECT_EQ(summary(year), notices.at(year.year)) << year.year;
        EXPECT_FALSE(year.papers.empty()) << year.year;
    }
    EXPECT_EQ(built_in().years(), years);
    EXPECT_EQ(holiday_years_text(built_in().years()), "2007–2027年");
}

struct MarkCase {
    const char* label;
    year_month_day date;
    bool marked;
    bool off_day;
    const char* name;
};

class HolidayMarks : public testing::TestWithParam<MarkCase> {};

TEST_P(HolidayMarks, BuiltInYears)
{
    const MarkCase& c = GetParam();
    const HolidayMark* mark = built_in().mark(c.date);
    ASSERT_EQ(mark != nullptr, c.marked);
    if (mark) {
        EXPECT_EQ(mark->off_day, c.off_day);
        EXPECT_EQ(mark->name, c.name);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dates, HolidayMarks,
    testing::Values(MarkCase{"NewYear2027Friday", 2027y / 1 / 1, true, true, "元旦"},
                    MarkCase{"NewYear2027Sunday", 2027y / 1 / 3, true, true, "元旦"},
                    MarkCase{"SpringFestival2027WorkedSunday", 2027y / 1 / 31, true, false, "春节"},
                    MarkCase{"SpringFestival2027FirstDay", 2027y / 2 / 5, true, true, "春节"},
                    MarkCase{"SpringFestival2027LastDay", 2027y / 2 / 13, true, true, "春节"},
                    MarkCase{"SpringFestival2027WorkedAfter", 2027y / 2 / 14, true, false, "春节"},
                    MarkCase{"NationalDay2027WorkedSaturday", 2027y / 10 / 9, true, false, "国庆节"},
                    MarkCase{"OrdinarySaturday2027", 2027y / 1 / 9, false, false, ""},
                    MarkCase{"OrdinaryWeekday2027", 2027y / 2 / 15, false, false, ""},
                    MarkCase{"DecemberBeforeFromNextNotice", 2018y / 12 / 29, true, false, "元旦"},
                    MarkCase{"WeekendBesideSingleDayOff", 2019y / 4 / 6, false, false, ""},
                    MarkCase{"SpecialDay2015", 2015y / 9 / 3, true, true,
                             "抗日战争暨世界反法西斯战争胜利70周年纪念日"},
                    MarkCase{"WorkResumesOnMonday2020", 2020y / 2 / 3, false, false, ""},
                    MarkCase{"YearBeforeData", 2006y / 10 / 1, false, false, ""},
                    MarkCase{"YearAfterData", 2028y / 1 / 1, false, false, ""}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.label); });

namespace {

std::string year_file(int year, const std::string& days)
{
    return "{\"year\": " + std::to_string(year) + ", \"papers\": [\"https://example.org/notice\"], \"days\": [" + days +
           "]}";
}

}  // namespace

TEST(HolidayFiles, UserFilesReplaceAndAddYears)
{
    TempFolder folder;
    const fs::path holidays = folder.path() / holiday_folder_name;
    fs::create_directory(holidays);
    // 2027 replaced: 1 January worked (whatever it was), 15 February off.
    write_bytes((holidays / "2027.json").string(),
                year_file(2027, R"({"name": "测试", "date": "2027-01-02", "isOffDay": false},
                                   {"name": "测试", "date": "2027-02-15", "isOffDay": true})"));
    write_bytes((holidays / "2028.json").string(),
                year_file(2028, R"({"name": "元旦", "date": "2028-01-01", "isOffDay": true},
                                   {"name": "春节", "date": "2028-01-23", "isOffDay": false})"));
    write_bytes((holidays / "readme.txt").string(), "not a holiday file");

    const HolidayFiles files = read_holiday_folder(holidays);
    EXPECT_TRUE(files.refused.empty());
    const HolidayCalendar calendar = holiday_calendar_with(files);

    EXPECT_EQ(calendar.mark(2027y / 1 / 1), nullptr);  // the built-in 2027 is gone
    ASSERT_NE(calendar.mark(2027y / 1 / 2), nullptr);
    EXPECT_FALSE(calendar.mark(2027y / 1 / 2)->off_day);
    ASSERT_NE(calendar.mark(2027y / 2 / 15), nullptr);
    EXPECT_EQ(calendar.mark(2027y / 2 / 15)->name, "测试");
    ASSERT_NE(calendar.mark(2028y / 1 / 1), nullptr);
    EXPECT_TRUE(calendar.mark(2028y / 1 / 1)->off_day);
    ASSERT_NE(calendar.mark(2028y / 1 / 23), nullptr);  // a Sunday worked
    EXPECT_FALSE(calendar.mark(2028y / 1 / 23)->off_day);
    ASSERT_NE(calendar.mark(2026y / 10 / 1), nullptr);  // the other years stay
    EXPECT_EQ(holiday_years_text(calendar.years()), "2007–2028年");
}

TEST(HolidayFiles, MissingFolderGivesNothing)
{
    TempFolder folder;
    const HolidayFiles files = read_holiday_folder(folder.path() / holiday_folder_name);
    EXPECT_TRUE(files.years.empty());
    EXPECT_TRUE(files.refused.empty());
}

struct HostileText {
    const char* label;
    std::string text;
    const char* reason;  // a part of the refusal's text
};

class HostileHolidayText : public testing::TestWithParam<HostileText> {};

TEST_P(HostileHolidayText, IsRefusedWithItsReason)
{
    try {
        parse_holiday_year(GetParam().text);
        FAIL() << "accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().reason), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileHolidayText,
    testing::Values(
        HostileText{"Empty", "", "不是有效的 JSON"},
        HostileText{"NotJson", "year = 2028", "不是有效的 JSON"},
        HostileText{"CutShort", year_file(2028, R"({"name": "元旦", "date": "2028-01-01")").substr(0, 60),
                    "不是有效的 JSON"},
        HostileText{"InvalidUtf8", year_file(2028, "{\"name\": \"\xff\xfe\", \"date\": \"2028-01-01\", \"isOffDay\": true}"),
                    "不是有效的 JSON"},
        HostileText{"Array", "[2028]", "最外层应为对象"},
        HostileText{"NoYear", R"({"papers": [], "days": []})", "\"year\""},
        HostileText{"YearAsText", R"({"year": "2028", "papers": [], "days": []})", "\"year\""},
        HostileText{"YearOutOfRange", year_file(2101, R"({"name": "元旦", "date": "2101-01-01", "isOffDay": true})"),
                    "超出"},
        HostileText{"NoPapers", R"({"year": 2028, "days": [{"name": "元旦", "date": "2028-01-01", "isOffDay": true}]})",
                    "\"papers\""},
        HostileText{"NoDays", year_file(2028, ""), "没有任何日期"},
        HostileText{"DaysNotArray", R"({"year": 2028, "papers": [], "days": {}})", "\"days\""},
        HostileText{"OffDayAsText", year_file(2028, R"({"name": "元旦", "date": "2028-01-01", "isOffDay": "true"})"),
                    "isOffDay"},
        HostileText{"NoName", year_file(2028, R"({"date": "2028-01-01", "isOffDay": true})"), "\"name\""},
        HostileText{"EmptyName", year_file(2028, R"({"name": "", "date": "2028-01-01", "isOffDay": true})"),
                    "节日名称"},
        HostileText{"ControlInName", year_file(2028, R"({"name": "元\n旦", "date": "2028-01-01", "isOffDay": true})"),
                    "节日名称"},
        HostileText{"NoSuchDate", year_file(2028, R"({"name": "元旦", "date": "2028-02-30", "isOffDay": true})"),
                    "有效日期"},
        HostileText{"DateSpelling", year_file(2028, R"({"name": "元旦", "date": "2028/01/01", "isOffDay": true})"),
                    "有效日期"},
        HostileText{"DateInOtherYear", year_file(2028, R"({"name": "元旦", "date": "2029-01-01", "isOffDay": true})"),
                    "不在 2028 年"},
        HostileText{"DateBeforeDecember", year_file(2028, R"({"name": "元旦", "date": "2027-11-30", "isOffDay": true})"),
                    "不在 2028 年"},
        HostileText{"DateTwice", year_file(2028, R"({"name": "元旦", "date": "2028-01-01", "isOffDay": true},
                                                    {"name": "元旦", "date": "2028-01-01", "isOffDay": false})"),
                    "出现了两次"}),
    [](const testing::TestParamInfo<HostileText>& info) { return std::string(info.param.label); });

TEST(HolidayFiles, HostileFilesAreRefusedAndTheRestUsed)
{
    TempFolder folder;
    const fs::path holidays = folder.path() / holiday_folder_name;
    fs::create_directory(holidays);
    const std::string good = year_file(2028, R"({"name": "元旦", "date": "2028-01-01", "isOffDay": true})");
    write_bytes((holidays / "2028.json").string(), good);
    write_bytes((holidays / "2029.json").string(), good);                      // names another year
    write_bytes((holidays / "z-2028.JSON").string(), good);                 // a second 2028
    write_bytes((holidays / "broken.json").string(), "{");
    write_bytes((holidays / "huge.json").string(), std::string(holiday_file_limit + 1, ' '));
    fs::create_symlink(holidays / "2028.json", holidays / "link.json");
    fs::create_directory(holidays / "folder.json");
    make_fifo((holidays / "fifo.json").string());

    const HolidayFiles files = read_without_waiting((holidays / "fifo.json").string(),
                                                    [&] { return read_holiday_folder(holidays); });
    ASSERT_EQ(files.years.size(), 1u);
    EXPECT_EQ(files.years[0].year, 2028);
    std::map<std::string, std::string> refused;
    for (const RefusedHolidayFile& file : files.refused)
        refused[file.file_name] = file.reason;
    const std::map<std::string, std::string> expected = {
        {"z-2028.JSON", "已由 2028.json 给出"}, {"2029.json", "文件名是 2029 年"},
        {"broken.json", "不是有效的 JSON"},       {"fifo.json", "不是普通文件"},
        {"folder.json", "不是普通文件"},          {"huge.json", "文件过大"},
        {"link.json", "是一个链接"},
    };
    ASSERT_EQ(refused.size(), expected.size());
    for (const auto& [name, reason] : expected) {
        ASSERT_TRUE(refused.count(name)) << name;
        EXPECT_NE(refused[name].find(reason), std::string::npos) << name << ": " << refused[name];
    }
}

TEST(HolidayYearsText, RunsOfYears)
{
    EXPECT_EQ(holiday_years_text({}), "");
    EXPECT_EQ(holiday_years_text({2027}), "2027年");
    EXPECT_EQ(holiday_years_text({2007, 2008, 2009, 2030, 2032, 2033}), "2007–2009、2030、2032–2033年");
}
