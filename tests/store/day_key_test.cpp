#include "store/day_key.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(DayKey, ZeroPaddedForms)
{
    struct Case {
        year_month_day date;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {1901y / January / 1d, "19010101", "1901-01-01"},
        {2024y / February / 29d, "20240229", "2024-02-29"},
        {2050y / December / 31d, "20501231", "2050-12-31"},
        {999y / October / 9d, "09991009", "0999-10-09"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(day_key(c.date), c.key);
        EXPECT_EQ(date_text(c.date), c.text);
    }
}

TEST(DayKey, DateTextReadBack)
{
    EXPECT_EQ(read_date_text("2024-06-10"), 2024y / June / 10d);
    EXPECT_EQ(read_date_text(" 2024-6-7\t"), 2024y / June / 7d);
    EXPECT_EQ(read_date_text("2024-02-29"), 2024y / February / 29d);
    for (const char* bad : {"", "2024", "2024-06", "2023-02-29", "2024-13-01", "2024-06-00", "2024-06-10-1",
                            "2024-+6-10", "2024--6-10", "20240-06-10", "2024-06-10x", "2024-0a-10", "２０２４-06-10"})
        EXPECT_EQ(read_date_text(bad), std::nullopt) << bad;
}

}  // namespace
