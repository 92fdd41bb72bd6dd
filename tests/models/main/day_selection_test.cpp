// The selection and the month on show: save-then-switch, the arrows, the
// header menus, "转到今天", and a day that cannot be read.

#include "models/main/day_model.h"
#include "models/notes/note_store.h"
#include "store/statements.h"
#include "tests/support/day_model_fixture.h"
#include "tests/support/failure_of.h"

#include <functional>
#include <stdexcept>

using namespace std::chrono;

namespace {

using DaySelectionTest = DayModelTest;

// The list is stored while the selection still names the day being left. If the key moved first,
// the change to 15 March would land under 20240316.
TEST_F(DaySelectionTest, LeavingAChangedDayStoresItUnderItsOwnKeyThenLoadsTheNext)
{
    replace_day_tasks(state.database, "20240315", {open_task("跑步")});
    replace_day_tasks(state.database, "20240316", {open_task("读书")});
    day.selection.show_first_day(2024y / March / 15d);
    // Switching turns the open task into "已完成" in the list only; the table learns of it when the
    // day is left.
    ASSERT_TRUE(day.tasks.switch_current_task());
    EXPECT_TRUE(state.tasks_dirty);

    day.selection.select_day(16);
    EXPECT_EQ(state.sel_daykey, "20240316");
    EXPECT_FALSE(state.tasks_dirty);
    EXPECT_EQ(stored("20240315").at(0).sState, "已完成");
    EXPECT_EQ(day.tasks.task_grid().row(1).sItem, "读书");
    EXPECT_EQ(day.month.selected_date(), 2024y / March / 16d);
}

TEST_F(DaySelectionTest, LeavingAnUnchangedDayWritesNothing)
{
    replace_day_tasks(state.database, "20240315", {open_task("x")});
    day.selection.show_first_day(2024y / March / 15d);
    // The stored row's ID is compared before and after a round trip through an empty day. The
    // table holds a single row, so the query needs no day filter.
    const std::string id = state.database.run_query("SELECT ID FROM zor_schedule").field_text("ID");
    day.selection.select_day(20);
    day.selection.select_day(15);
    EXPECT_EQ(state.database.run_query("SELECT ID FROM zor_schedule").field_text("ID"), id);
}

TEST_F(DaySelectionTest, AFailedSaveKeepsTheSelectionAndTheUnsavedList)
{
    day.selection.show_first_day(2024y / March / 15d);
    ASSERT_TRUE(day.tasks.add_task({0, TaskState::open, "不可丢"}));
    // Without its table the store of the day being left fails. The exception has to come before
    // the selection moves, or the unsaved list would be lost or tied to the wrong day.
    state.database.run_statement("DROP TABLE zor_schedule");
    EXPECT_THROW(day.selection.select_day(16), ESQLiteException);
    EXPECT_EQ(state.sel_daykey, "20240315");
    EXPECT_EQ(state.sel_day, 15);
    EXPECT_TRUE(state.tasks_dirty);
    EXPECT_EQ(day.tasks.task_grid().row(1).sItem, "不可丢");
}

TEST_F(DaySelectionTest, ArrowsStepFromTheMonthShownAndKeepTheChosenDay)
{
    // sel_day keeps 31 while the key is cut to the month's length: February 2024 gives 20240229,
    // and March then returns to 20240331, not 20240329.
    day.selection.show_first_day(2024y / January / 31d);
    day.selection.next_month();
    EXPECT_EQ(state.sel_daykey, "20240229");
    day.selection.next_month();
    EXPECT_EQ(state.sel_daykey, "20240331");
    // fill_month changes the month on show but not the selection, which is still 31 March.
    // Stepping back from July gives June, cut to the 30th.
    day.month.fill_month(2024y / July / 4d);
    day.selection.previous_month();
    EXPECT_EQ(state.sel_daykey, "20240630");
    EXPECT_EQ(view.header, "2024-6");
    // The chosen day is still 31, so stepping back from January 1901 crosses the year to 19001231.
    day.selection.choose_year(1901);
    day.selection.choose_month(1);
    day.selection.previous_month();
    EXPECT_EQ(state.sel_daykey, "19001231");
    // Going to today replaces the chosen day as well, so 31 gives way to 15.
    day.selection.go_to_today(2026y / December / 15d);
    EXPECT_EQ(state.sel_daykey, "20261215");
    EXPECT_EQ(state.sel_day, 15);
}

TEST_F(DaySelectionTest, ADayThatCouldNotBeReadIsNeverWrittenOver)
{
    replace_day_tasks(state.database, "20240315", {open_task("十五日")});
    replace_day_note(state.database, "20240315", "十五日便笺");
    replace_day_tasks(state.database, "20240316", {open_task("十六日")});
    replace_day_note(state.database, "20240316", "十六日便笺");
    day.selection.show_first_day(2024y / March / 15d);

    {
        TSQLiteDatabase locker;
        open_other(locker);
        // The second connection's exclusive transaction blocks reads of the file. The 15th is
        // unchanged and needs no store, so the failure comes from loading the 16th.
        locker.run_statement("BEGIN EXCLUSIVE");
        EXPECT_THROW(day.selection.select_day(16), ESQLiteException);
        // A failed load, unlike a failed save, still moves the selection. The list and note are
        // emptied so that the 15th's content is not shown under the 16th.
        EXPECT_EQ(state.sel_daykey, "20240316");
        EXPECT_FALSE(day.tasks.task_grid().holds_tasks());
        EXPECT_FALSE(day.tasks.tasks_readable());
        EXPECT_FALSE(day.note.note_readable());
        EXPECT_EQ(view.note, "");
        locker.run_statement("ROLLBACK");
    }
    EXPECT_FALSE(day.tasks.add_task({0, TaskState::open, "覆盖"}));
    EXPECT_FALSE(state.tasks_dirty);
    EXPECT_FALSE(day.note.confirm_note("覆盖"));
    // The lock is gone by now, so a write would succeed. The stored rows staying as they were
    // shows that none was made on leaving.
    day.selection.select_day(17);
    EXPECT_EQ(stored("20240316"), std::vector<TaskRow> {open_task("十六日")});
    EXPECT_EQ(load_day_note(state.database, "20240316"), "十六日便笺");

    day.selection.select_day(16);
    EXPECT_TRUE(day.tasks.tasks_readable());
    EXPECT_TRUE(day.note.note_readable());
    EXPECT_EQ(day.tasks.task_grid().row(1).sItem, "十六日");
    EXPECT_EQ(day.note.text(), "十六日便笺");
}

} // namespace
