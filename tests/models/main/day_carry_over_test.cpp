// Carry-over of the current task: a move stores both days together, a copy one.

#include "models/main/day_model.h"
#include "models/notes/note_store.h"
#include "store/statements.h"
#include "tests/support/day_model_fixture.h"
#include "tests/support/failure_of.h"

#include <functional>
#include <stdexcept>

using namespace std::chrono;

namespace {

using DayCarryOverTest = DayModelTest;

// The open day is the source of the move and also holds an unsaved row, so one finish call has to
// settle both days and leave nothing pending.
TEST_F(DayCarryOverTest, AMoveStoresTheCopyAndTheDayWithoutItTogether)
{
    replace_day_tasks(state.database, "20240315", {open_task("一"), open_task("二")});
    day.selection.show_first_day(2024y / March / 15d);
    ASSERT_TRUE(day.tasks.add_task({0, TaskState::open, "未存"}));
    // Both flags are set here for a move, and the copy test further down passes both as false. The
    // returned step is checked first because the later checks only make sense if an insert took
    // place.
    const CarryOver step = day.carry_over.carry_over_finish(TaskChangeResult {2024y / April / 20d, true, true});
    ASSERT_EQ(step.kind, CarryOver::Kind::insert);

    // A move marks the text it carries: "一" arrives under 20240420 as "【变更】一", while the plain
    // copy below arrives as "一".
    EXPECT_EQ(stored("20240420"), std::vector<TaskRow> {open_task("【变更】一")});
    // The rest of the list, unsaved addition included, is stored with it.
    EXPECT_EQ(stored("20240315"), (std::vector<TaskRow> {open_task("二"), open_task("未存")}));
    // The list on show must match the table. A moved task left in the list would come back to the
    // source day at its next store.
    EXPECT_EQ(day.tasks.task_grid().rows_to_save(), stored("20240315"));
    EXPECT_FALSE(state.tasks_dirty);
    // The month on show follows the target day, but the selection stays on 15 March, so the header
    // and sel_daykey name different months after a move.
    EXPECT_EQ(view.header, "2024-4");
    EXPECT_EQ(state.sel_daykey, "20240315");
}

// The target day's insert is refused. The exception must reach the caller with both days, the list
// and the month on show unchanged.
TEST_F(DayCarryOverTest, AFailedMoveChangesNeitherDayNorTheList)
{
    replace_day_tasks(state.database, "20240315", {open_task("一")});
    day.selection.show_first_day(2024y / March / 15d);
    // The trigger matches the target key alone, so the source day can still be written. In SQLite,
    // ABORT undoes just the failing statement, so earlier writes of the same move have to be
    // rolled back separately.
    state.database.run_statement("CREATE TRIGGER full BEFORE INSERT ON zor_schedule WHEN NEW.sDate = '20240420' "
                                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(day.carry_over.carry_over_finish(TaskChangeResult {2024y / April / 20d, true, true}), ESQLiteException);
    EXPECT_TRUE(stored("20240420").empty());
    EXPECT_EQ(stored("20240315"), std::vector<TaskRow> {open_task("一")});
    EXPECT_EQ(day.tasks.task_grid().row(1).sItem, "一");
    EXPECT_EQ(view.header, "2024-3");
}

// With both flags false the task is added to the target day and kept in the source day. The list
// is not changed, so it must not become dirty either.
TEST_F(DayCarryOverTest, ACopyLeavesTheDayAndTheListAsTheyWere)
{
    replace_day_tasks(state.database, "20240315", {open_task("一")});
    day.selection.show_first_day(2024y / March / 15d);
    day.carry_over.carry_over_finish(TaskChangeResult {2024y / April / 20d, false, false});
    EXPECT_EQ(stored("20240420"), std::vector<TaskRow> {open_task("一")});
    EXPECT_EQ(stored("20240315"), std::vector<TaskRow> {open_task("一")});
    EXPECT_TRUE(day.tasks.task_grid().holds_tasks());
    EXPECT_FALSE(state.tasks_dirty);
}

// The source day's write fails within the move: neither day changes, the
// list keeps the task and its unsaved changes, and the month stays.
TEST_F(DayCarryOverTest, AMoveWhoseSourceDayWriteFailsChangesNothing)
{
    replace_day_tasks(state.database, "20240315", {open_task("一"), open_task("二")});
    day.selection.show_first_day(2024y / March / 15d);
    // The unsaved row makes the list differ from the table, three rows against two, so a list
    // quietly reloaded after the failure would be noticed.
    ASSERT_TRUE(day.tasks.add_task({0, TaskState::open, "未存"}));
    day.tasks.grid_for_view().select(1);
    // This time the copy's own insert is not blocked; the delete of the source day's stored rows
    // is. An empty target day afterwards shows that the copy does not outlive the failed source
    // write.
    state.database.run_statement("CREATE TRIGGER locked BEFORE DELETE ON zor_schedule WHEN OLD.sDate = '20240315' "
                                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The count is taken after the setup has drawn, so a redraw caused by the failed move would
    // show as a difference.
    const int fills = view.fills;
    EXPECT_THROW(day.carry_over.carry_over_finish(TaskChangeResult {2024y / April / 20d, true, true}),
                 ESQLiteException);
    EXPECT_TRUE(stored("20240420").empty());
    EXPECT_EQ(stored("20240315"), (std::vector<TaskRow> {open_task("一"), open_task("二")}));
    EXPECT_EQ(day.tasks.task_grid().rows_to_save(),
              (std::vector<TaskRow> {open_task("一"), open_task("二"), open_task("未存")}));
    EXPECT_TRUE(state.tasks_dirty);
    EXPECT_EQ(view.fills, fills);
    EXPECT_EQ(view.header, "2024-3");
}

} // namespace
