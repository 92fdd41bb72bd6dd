// The task manager's sequences without a window: what a failed load or store
// leaves, the editing area's view of a row, and, beside the note manager,
// closing without storing and the shutdown step while the managers are open.

#include "models/tasks/task_manager_model.h"

#include "models/notes/note_manager_model.h"
#include "models/notes/note_store.h"
#include "tests/support/manager_models_fixture.h"

#include <gmock/gmock.h>

namespace {

TEST_F(ManagerModelsTest, ARowGoesIntoTheEditingAreaAsItStands)
{
    TaskManagerModel manager(day.tasks, state.database);
    manager.choose(day15);
    ASSERT_TRUE(manager.grid_for_view().select(2));
    manager.row_clicked();
    EXPECT_EQ(manager.editing(), (TaskEditing {2, TaskState::done, "二"}));
    manager.choose(day16);
    manager.row_clicked();
    EXPECT_EQ(manager.editing(), (TaskEditing {std::nullopt, TaskState::open, "外来"}));
    // No category chosen stores "A"; line breaks are stored as CR LF, like a
    // note's, and shown as LF.
    manager.set_editing({std::nullopt, TaskState::done, "新\n行\n"});
    EXPECT_EQ(manager.add(), TaskEdit::changed);
    EXPECT_EQ(manager.grid().row(2), (TaskRow {"A", "已完成", "新\r\n行\r\n"}));
    manager.set_editing({1, TaskState::open, "改\n过"});
    ASSERT_TRUE(manager.grid_for_view().select(1));
    EXPECT_EQ(manager.edit(), TaskEdit::changed);
    EXPECT_EQ(manager.grid().row(1), (TaskRow {"B", "进行中", "改\r\n过"}));
    ASSERT_TRUE(manager.grid_for_view().select(2));
    manager.row_clicked();
    EXPECT_EQ(manager.editing().text, "新\n行\n");
}

TEST_F(ManagerModelsTest, AFailedStoreKeepsTheDayAndItsChanges)
{
    TaskManagerModel manager(day.tasks, state.database);
    manager.choose(day15);
    manager.set_editing({0, TaskState::open, "不可丢"});
    ASSERT_EQ(manager.add(), TaskEdit::changed);
    state.database.run_statement("CREATE TRIGGER full BEFORE INSERT ON zor_schedule "
                                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(manager.choose(day16), ESQLiteException);
    EXPECT_EQ(manager.chosen(), day15);
    EXPECT_EQ(manager.manager_day(), "20240315");
    EXPECT_EQ(manager.grid().row_count(), 4);
    EXPECT_TRUE(state.tasks_dirty);
    EXPECT_THROW(manager.close(), ESQLiteException);
    EXPECT_EQ(stored("20240315").size(), 2u);
}

// A day whose tasks could not be read is never stored over.
TEST_F(ManagerModelsTest, ADayThatCouldNotBeReadTakesNoChange)
{
    TaskManagerModel tasks(day.tasks, state.database);
    {
        TSQLiteDatabase locker;
        open_other(locker);
        locker.run_statement("BEGIN EXCLUSIVE");
        EXPECT_THROW(tasks.choose(day15), ESQLiteException);
        locker.run_statement("ROLLBACK");
    }
    EXPECT_FALSE(tasks.grid().holds_tasks());
    EXPECT_FALSE(tasks.add_enabled() || tasks.edit_enabled() || tasks.delete_enabled());
    tasks.set_editing({0, TaskState::open, "覆盖"});
    EXPECT_EQ(tasks.edit(), TaskEdit::disabled);
    EXPECT_EQ(tasks.remove(), TaskEdit::disabled);
    EXPECT_FALSE(state.tasks_dirty);

    tasks.close();
    EXPECT_EQ(stored("20240315").size(), 2u);
}

// A day holding a row another program wrote, which the list cannot hold
// exactly (here a NULL text): shown as far as it can be, no change taken,
// nothing stored over it when another day is chosen or the window closes.
TEST_F(ManagerModelsTest, ADayWithRowsTheListCannotHoldExactlyTakesNoChange)
{
    state.database.run_statement(
        "INSERT INTO zor_schedule (sDate, lb, sState, sItem) VALUES ('20240316', 'B', '进行中', NULL)");
    TaskManagerModel tasks(day.tasks, state.database);
    EXPECT_THROW(tasks.choose(day16), EInexactTasks);
    EXPECT_EQ(tasks.grid().row_count(), 3);
    EXPECT_EQ(tasks.grid().row(1).sItem, "外来");
    EXPECT_FALSE(tasks.add_enabled() || tasks.edit_enabled() || tasks.delete_enabled());
    tasks.set_editing({0, TaskState::open, "覆盖"});
    EXPECT_EQ(tasks.add(), TaskEdit::disabled);
    EXPECT_FALSE(state.tasks_dirty);

    tasks.choose(day15);
    tasks.close();
    EXPECT_EQ(state.database.run_query("SELECT count(*) AS n FROM zor_schedule WHERE sDate = '20240316' "
                                       "AND sItem IS NULL")
                  .field_text("n"),
              "1");
}

// A shutdown while the managers are open stores the task manager's list, not
// the main one, and the note manager's changed note; the managers closing
// afterwards leave the closed database alone.
TEST_F(ManagerModelsTest, ShutdownStoresTheOpenManagersListAndNote)
{
    {
        TaskManagerModel tasks(day.tasks, state.database);
        NoteManagerModel notes(day.note, state.database);
        tasks.choose(day16);
        ASSERT_EQ(tasks.remove(), TaskEdit::changed);
        notes.choose(day16);
        notes.typed("关机前写的");
        const auto failures = day.shutdown.doformclose([] {});
        EXPECT_TRUE(failures.empty());
        EXPECT_NO_THROW(tasks.close());
        EXPECT_NO_THROW(notes.close());
    }
    TSQLiteDatabase check;
    open_other(check);
    EXPECT_TRUE(load_day_tasks(check, "20240316").empty());
    EXPECT_EQ(load_day_tasks(check, "20240315").size(), 2u);
    EXPECT_EQ(load_day_note(check, "20240316"), "关机前写的");
    EXPECT_EQ(load_day_note(check, "20240315"), "十五日便笺");
}

// A shutdown tries each failing store once and reports it; the managers
// closing afterwards try nothing more.
TEST_F(ManagerModelsTest, ShutdownTriesEachFailingStoreOnce)
{
    TaskManagerModel tasks(day.tasks, state.database);
    NoteManagerModel notes(day.note, state.database);
    tasks.choose(day16);
    tasks.set_editing({0, TaskState::open, "存不进去"});
    ASSERT_EQ(tasks.add(), TaskEdit::changed);
    notes.choose(day16);
    notes.typed("存不进去");
    for (const char* table : {"zor_schedule", "zor_note"})
        state.database.run_statement((std::string("CREATE TRIGGER full_") + table + " BEFORE INSERT ON " + table +
                                      " BEGIN SELECT RAISE(ABORT, 'disk full'); END").c_str());
    const auto failures = day.shutdown.doformclose([] {});
    ASSERT_EQ(failures.size(), 2u) << testing::PrintToString(failures);
    EXPECT_THAT(failures[0], testing::HasSubstr("zor_schedule"));
    EXPECT_THAT(failures[1], testing::HasSubstr("zor_note"));
    EXPECT_FALSE(state.database.is_open());
    EXPECT_NO_THROW(tasks.close());
    EXPECT_NO_THROW(notes.close());
}

// Closing without storing drops the changes: nothing is left to store.
TEST_F(ManagerModelsTest, ClosingWithoutStoringDropsTheChanges)
{
    {
        TaskManagerModel tasks(day.tasks, state.database);
        NoteManagerModel notes(day.note, state.database);
        tasks.choose(day16);
        ASSERT_EQ(tasks.remove(), TaskEdit::changed);
        notes.choose(day16);
        notes.typed("不要了");
        tasks.close_without_storing();
        notes.close_without_storing();
        EXPECT_FALSE(state.tasks_dirty);
        EXPECT_FALSE(notes.changed());
    }
    EXPECT_TRUE(day.shutdown.doformclose([] {}).empty());
    TSQLiteDatabase check;
    open_other(check);
    EXPECT_EQ(load_day_tasks(check, "20240316").size(), 1u);
    EXPECT_EQ(load_day_note(check, "20240316"), "十六日便笺");
}

// Deleting the last task of the day shown disables "修改(&E)" and "删除"; the
// placeholder row left takes neither, and a new task enables both again.
TEST_F(ManagerModelsTest, DeletingTheLastTaskDisablesEditAndDelete)
{
    TaskManagerModel manager(day.tasks, state.database);
    manager.choose(day15);
    ASSERT_EQ(manager.grid().row_count(), 3);

    // The last row of a longer list is not the last task.
    ASSERT_TRUE(manager.grid_for_view().select(2));
    EXPECT_EQ(manager.remove(), TaskEdit::changed);
    EXPECT_EQ(manager.grid().row_count(), 2);
    EXPECT_TRUE(manager.grid().holds_tasks());
    EXPECT_TRUE(manager.edit_enabled());
    EXPECT_TRUE(manager.delete_enabled());

    EXPECT_EQ(manager.remove(), TaskEdit::changed);
    EXPECT_FALSE(manager.grid().holds_tasks());
    EXPECT_FALSE(manager.edit_enabled());
    EXPECT_FALSE(manager.delete_enabled());
    EXPECT_TRUE(manager.add_enabled());

    state.tasks_dirty = false;
    manager.set_editing({1, TaskState::open, "新任务"});
    EXPECT_EQ(manager.edit(), TaskEdit::disabled);
    EXPECT_EQ(manager.remove(), TaskEdit::disabled);
    EXPECT_EQ(manager.grid().row(1), TaskRow {});
    EXPECT_FALSE(state.tasks_dirty);

    EXPECT_EQ(manager.add(), TaskEdit::changed);
    EXPECT_EQ(manager.grid().row(1), (TaskRow {"B", "进行中", "新任务"}));
    EXPECT_TRUE(manager.edit_enabled());
    EXPECT_TRUE(manager.delete_enabled());
}

} // namespace
