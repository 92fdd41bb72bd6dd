// The note manager's sequences without a window: what a failed load leaves.
// Its steps beside the task manager's are in the task manager model's tests.

#include "models/notes/note_manager_model.h"

#include "models/notes/note_store.h"
#include "tests/support/manager_models_fixture.h"

#include <gtest/gtest.h>

namespace {

using NoteManagerModelTest = ManagerModelsTest;

// A day whose note could not be read is never stored over.
TEST_F(NoteManagerModelTest, ADayThatCouldNotBeReadTakesNoChange)
{
    NoteManagerModel notes(day.note, state.database);
    {
        TSQLiteDatabase locker;
        open_other(locker);
        locker.run_statement("BEGIN EXCLUSIVE");
        EXPECT_THROW(notes.choose(day15), ESQLiteException);
        locker.run_statement("ROLLBACK");
    }
    EXPECT_EQ(notes.text(), "");
    EXPECT_FALSE(notes.editable());
    notes.typed("覆盖");
    notes.choose(day16);
    notes.close();
    EXPECT_EQ(load_day_note(state.database, "20240315"), "十五日便笺");
    EXPECT_TRUE(notes.editable());
    EXPECT_EQ(notes.text(), "十六日便笺");
}

} // namespace
