// The task reminder's count of today's tasks.

#include "models/main/day_model.h"
#include "models/notes/note_store.h"
#include "store/statements.h"
#include "tests/support/day_model_fixture.h"
#include "tests/support/failure_of.h"

#include <functional>
#include <stdexcept>

using namespace std::chrono;

namespace {

using DayTaskCheckTest = DayModelTest;

TEST_F(DayTaskCheckTest, TaskReminderCountsTodaysTasks)
{
    replace_day_tasks(state.database, "20240315", {open_task("存着的")});
    replace_day_tasks(state.database, "20240316", {open_task("明天"), {"B", "已完成", "明天完成"}});
    day.selection.show_first_day(2024y / March / 15d);
    ASSERT_TRUE(day.tasks.add_task({0, TaskState::done, "未存的"}));
    // Today selected: the list on show, unsaved changes included.
    EXPECT_EQ(day.task_check.taskcheck(2024y / March / 15d), (TaskCount {1, 1}));
    // Another day is today (the program ran past midnight): its stored tasks.
    EXPECT_EQ(day.task_check.taskcheck(2024y / March / 16d), (TaskCount {1, 1}));
    EXPECT_EQ(day.task_check.taskcheck(2024y / March / 17d), (TaskCount {0, 0}));
    EXPECT_TRUE(state.tasks_dirty);
}

} // namespace
