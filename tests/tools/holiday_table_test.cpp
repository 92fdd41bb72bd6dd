// The built-in holiday table is what the generator writes from the data files,
// byte for byte, and it holds what the files hold.

#include "tools/holiday_table/holiday_table_source.h"

#include "calendar/holiday_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(HolidayTableSource, CommittedTableIsTheGeneratedOne)
{
    const fs::path source(KELVARA_SOURCE_DIR);
    const HolidayFiles files = read_holiday_folder(source / "calendar" / "holiday_data");
    ASSERT_TRUE(files.refused.empty());
    EXPECT_EQ(holiday_table_source(files.years), file_bytes((source / "calendar" / "holiday_table.cpp").string()))
        << "regenerate calendar/holiday_table.cpp with tools/holiday_table";

    const HolidayCalendar table = built_in_holidays();
    HolidayCalendar read;
    read.set_years(files.years);
    EXPECT_EQ(table.years(), read.years());
    for (const HolidayYear& year : files.years)
        for (const HolidayDay& day : year.days) {
            const std::chrono::year_month_day date{std::chrono::year{day.date / 10000},
                                                   std::chrono::month{unsigned(day.date / 100 % 100)},
                                                   std::chrono::day{unsigned(day.date % 100)}};
            EXPECT_EQ(table.mark(date) != nullptr, read.mark(date) != nullptr) << day.date;
            if (table.mark(date) && read.mark(date)) {
                EXPECT_EQ(*table.mark(date), *read.mark(date)) << day.date;
            }
        }
}
