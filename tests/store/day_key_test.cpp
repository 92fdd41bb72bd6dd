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

}  // namespace
