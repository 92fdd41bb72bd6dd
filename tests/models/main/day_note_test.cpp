// The day's note: line breaks in the file and on screen, trimming, the editor's confirmation.

#include "models/main/day_model.h"
#include "models/notes/note_store.h"
#include "store/statements.h"
#include "tests/support/day_model_fixture.h"
#include "tests/support/failure_of.h"

#include <functional>
#include <stdexcept>

using namespace std::chrono;

namespace {

using DayNoteTest = DayModelTest;

TEST_F(DayNoteTest, NotesKeepCrLfInTheFileAndLfOnScreen)
{
    day.selection.show_first_day(2024y / March / 15d);
    // Whitespace is trimmed at both ends only, and each inner "\n" becomes "\r\n", so the blank
    // line between the two texts survives.
    day.note.savedata2fx_note("\n 第一行\n\n第二行 \n", state.sel_daykey);
    EXPECT_EQ(load_day_note(state.database, "20240315"), "第一行\r\n\r\n第二行");
    // Leaving the day and returning forces a load, so the text checked next comes from the file.
    day.selection.select_day(16);
    day.selection.select_day(15);
    EXPECT_EQ(day.note.text(), "第一行\n\n第二行");
    EXPECT_EQ(view.note, day.note.text());

    // A note of whitespace alone trims to nothing, and storing it removes the day's earlier note.
    day.note.savedata2fx_note(" \n\t", state.sel_daykey);
    EXPECT_FALSE(day_has_note(state.database, "20240315"));
    // An empty day key stores nothing.
    day.note.savedata2fx_note2("无处可存", "");
    EXPECT_EQ(state.database.run_query("SELECT * FROM zor_note").row_total(), 0);
}

} // namespace
