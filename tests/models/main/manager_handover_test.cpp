// The day handed to the managers and taken back: stored before, the month and
// the day read again after, nothing read once a shutdown ran meanwhile.

#include "models/main/day_model.h"
#include "models/notes/note_store.h"
#include "tests/support/day_model_fixture.h"

using namespace std::chrono;

namespace {

using ManagerHandoverTest = DayModelTest;

TEST_F(ManagerHandoverTest, TheTaskManagerGetsTheStoredListAndLeavesWhatItStored)
{
    day.selection.show_first_day(2024y / March / 15d);
    ASSERT_TRUE(day.tasks.add_task({0, TaskState::open, "未存"}));
    const int fills = view.fills;
    const int shows = view.task_shows;
    bool ran = false;
    day.managers.open_task_manager([&] {
        ran = true;
        // The manager reads the list as the main window left it.
        EXPECT_EQ(stored("20240315"), std::vector<TaskRow> {open_task("未存")});
        EXPECT_FALSE(state.tasks_dirty);
        replace_day_tasks(state.database, "20240315", {open_task("管理器存的")});
    });
    ASSERT_TRUE(ran);
    EXPECT_EQ(day.tasks.task_grid().rows_to_save(), std::vector<TaskRow> {open_task("管理器存的")});
    EXPECT_GT(view.fills, fills + 1);   // refilled after the store, and again after the manager
    EXPECT_GT(view.task_shows, shows);
}

TEST_F(ManagerHandoverTest, TheNoteManagerLeavesWhatItStored)
{
    day.selection.show_first_day(2024y / March / 15d);
    const int fills = view.fills;
    day.managers.open_note_manager([&] { replace_day_note(state.database, "20240315", "管理器存的"); });
    EXPECT_EQ(day.note.text(), "管理器存的");
    EXPECT_EQ(view.note, "管理器存的");
    EXPECT_EQ(view.fills, fills + 1);
}

// The session ended while a manager was open: the database is closed and
// nothing is read or drawn again.
TEST_F(ManagerHandoverTest, AShutdownWhileAManagerIsOpenEndsTheHandover)
{
    day.selection.show_first_day(2024y / March / 15d);
    const int fills = view.fills;
    const int shows = view.task_shows;
    const std::string note = view.note;
    const auto shutdown = [this] { EXPECT_TRUE(day.shutdown.doformclose([] {}).empty()); };
    EXPECT_NO_THROW(day.managers.open_task_manager(shutdown));
    EXPECT_NO_THROW(day.managers.open_note_manager([] {}));
    EXPECT_FALSE(state.database.is_open());
    EXPECT_EQ(view.fills, fills);
    EXPECT_EQ(view.task_shows, shows);
    EXPECT_EQ(view.note, note);
}

} // namespace
