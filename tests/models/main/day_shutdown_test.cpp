// The day's part of the shutdown step: every step run, the failures reported,
// nothing drawn again.

#include "models/main/day_model.h"
#include "models/notes/note_store.h"
#include "tests/support/day_model_fixture.h"

#include <stdexcept>

using namespace std::chrono;

namespace {

using DayShutdownTest = DayModelTest;

TEST_F(DayShutdownTest, RunsEveryStepAndReportsWhatFailed)
{
    day.selection.show_first_day(2024y / March / 15d);
    ASSERT_TRUE(day.tasks.add_task({0, TaskState::open, "待存"}));
    int settings_writes = 0;
    const auto failing_settings = [&settings_writes] {
        ++settings_writes;
        throw std::runtime_error("Cannot write the file \"vkoset.trvi\"");
    };
    const std::vector<std::string> failures = day.shutdown.doformclose(failing_settings);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("vkoset.trvi"), std::string::npos);
    EXPECT_FALSE(state.database.is_open());
    EXPECT_TRUE(state.closed);
    EXPECT_EQ(settings_writes, 1);

    TSQLiteDatabase check;
    open_other(check);
    EXPECT_EQ(load_day_tasks(check, "20240315"), std::vector<TaskRow> {open_task("待存")});
}

// The stores of the shutdown step, the main list's and an open note
// manager's, draw nothing: the window they would redraw is closing.
TEST_F(DayShutdownTest, StoresWithoutDrawingTheMonthAgain)
{
    day.selection.show_first_day(2024y / March / 15d);
    ASSERT_TRUE(day.tasks.add_task({0, TaskState::open, "待存"}));
    bool note_stored = false;
    day.note.set_open_note_store([&] {
        day.note.savedata2fx_note("管理器的便笺", "20240316");
        note_stored = true;
    });
    const int fills = view.fills;

    EXPECT_TRUE(day.shutdown.doformclose([] {}).empty());
    EXPECT_TRUE(note_stored);
    EXPECT_EQ(view.fills, fills);
    EXPECT_FALSE(state.tasks_dirty);

    TSQLiteDatabase check;
    open_other(check);
    EXPECT_EQ(load_day_tasks(check, "20240315"), std::vector<TaskRow> {open_task("待存")});
    EXPECT_EQ(load_day_note(check, "20240316"), "管理器的便笺");
}

} // namespace
