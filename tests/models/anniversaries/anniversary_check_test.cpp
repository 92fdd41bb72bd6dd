// The check that announces which anniversaries are due on a day, and the
// reminder that runs it once a date.

#include "models/anniversaries/anniversary_check.h"
#include "models/anniversaries/anniversary_store.h"
#include "store/database_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

// A fresh data file for the reminder to read.
class AnniversaryReminderTest : public testing::Test {
protected:
    AnniversaryReminderTest() { open_or_create_database(db, folder.file(data_file_name)); }

    TempFolder folder;
    TSQLiteDatabase db;
};

TEST(AnniversaryCheck, ReminderDayIsTheDaysBeforeTheDate)
{
    struct Case {
        AnniversaryRow row;
        std::optional<year_month_day> day;
    };
    const Case cases[] = {
        {{"2024-06-10", "03", "开启", "x"}, 2024y / June / 7d},
        {{"2024-03-01", "01", "开启", "x"}, 2024y / February / 29d},
        {{"2025-01-05", "10", "开启", "x"}, 2024y / December / 26d},
        {{"2024-06-10", "00", "开启", "x"}, 2024y / June / 10d},
        {{"2024-06-10", " 3 ", "开启", "x"}, 2024y / June / 7d},
        {{"2024-02-30", "03", "开启", "x"}, std::nullopt},
        {{"10/06/2024", "03", "开启", "x"}, std::nullopt},
        {{"2024-06-10", "", "开启", "x"}, std::nullopt},
        {{"2024-06-10", "-3", "开启", "x"}, std::nullopt},
        {{"2024-06-10", "3d", "开启", "x"}, std::nullopt},
        {{"2024-06-10", "9999999999", "开启", "x"}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reminder_day(c.row, 2024y / January / 1d), c.day) << c.row.sDate << " / " << c.row.txDays;
}

TEST(AnniversaryCheck, DueOnlyOnTheReminderDayWhileSwitchedOn)
{
    const std::vector<AnniversaryRow> rows = {{"2024-06-10", "03", "开启", "结婚纪念日"}};
    const std::vector<std::string> announced = {"今天距离【结婚纪念日】还有3天！"};
    EXPECT_EQ(due_anniversary_messages(rows, 2024y / June / 7d), announced);
    for (year_month_day other : {2024y / June / 6d, 2024y / June / 8d, 2024y / June / 10d, 2025y / June / 7d})
        EXPECT_TRUE(due_anniversary_messages(rows, other).empty()) << int(other.year()) << "-" << unsigned(other.month()) << "-" << unsigned(other.day());
    EXPECT_TRUE(due_anniversary_messages({{"2024-06-10", "03", "关闭", "结婚纪念日"}}, 2024y / June / 7d).empty());
}

// Only the state "开启" switches a reminder on: "关闭", and whatever else a
// table edited by hand holds, leaves the row silent.
TEST(AnniversaryCheck, OnlyTheStateOnAnnounces)
{
    struct Case {
        const char* state;
        bool announced;
    };
    const Case cases[] = {
        {"开启", true},
        {"关闭", false},
        {"", false},
        {"开", false},
        {"开启 ", false},
        {" 开启", false},
        {"开启\r\n", false},
        {"开启开启", false},
        {"1", false},
        {"on", false},
        {"\xBF\xAA\xC6\xF4", false},  // "开启" in GBK bytes
    };
    for (const Case& c : cases) {
        const std::vector<AnniversaryRow> rows = {{"2024-06-10", "03", c.state, "结婚纪念日"}};
        EXPECT_EQ(due_anniversary_messages(rows, 2024y / June / 7d).size(), c.announced ? 1u : 0u)
            << testing::PrintToString(std::string(c.state));
    }
}

TEST(AnniversaryCheck, EveryDueRowInTableOrderUnreadableRowsSkipped)
{
    const std::vector<AnniversaryRow> rows = {
        {"2024-06-17", "10", "开启", "十天"},
        {"2024-06-30", "xx", "开启", "bad days"},
        {"2024-02-31", "03", "开启", "bad date"},
        {"2024-06-17", "03", "开启", "not today"},
        {"2024-06-10", "03", "开启", "三天"},
    };
    EXPECT_EQ(due_anniversary_messages(rows, 2024y / June / 7d),
              (std::vector<std::string> {"今天距离【十天】还有10天！", "今天距离【三天】还有3天！"}));
}

TEST_F(AnniversaryReminderTest, EachDateIsCheckedOncePerRun)
{
    replace_anniversaries(db, {{"2024-06-10", "03", "开启", "A"}, {"2024-06-11", "03", "开启", "B"}});
    AnniversaryReminder reminder(db);
    EXPECT_TRUE(reminder.check(2024y / June / 6d).empty());
    EXPECT_EQ(reminder.check(2024y / June / 7d), std::vector<std::string> {"今天距离【A】还有3天！"});
    EXPECT_TRUE(reminder.check(2024y / June / 7d).empty());
    EXPECT_EQ(reminder.check(2024y / June / 8d), std::vector<std::string> {"今天距离【B】还有3天！"});
    // The clock set back a day and forward again announces nothing twice.
    EXPECT_TRUE(reminder.check(2024y / June / 7d).empty());
    EXPECT_TRUE(reminder.check(2024y / June / 8d).empty());
}

TEST_F(AnniversaryReminderTest, AFailedCheckIsNotRepeatedThatDay)
{
    replace_anniversaries(db, {{"2024-06-10", "03", "开启", "A"}});
    AnniversaryReminder reminder(db);
    db.run_statement("ALTER TABLE zor_jnr RENAME TO moved");
    EXPECT_THROW(reminder.check(2024y / June / 7d), ESQLiteException);
    db.run_statement("ALTER TABLE moved RENAME TO zor_jnr");
    EXPECT_TRUE(reminder.check(2024y / June / 7d).empty());
}

}  // namespace
