// The day's task list and the days' lists as every window reaches them:
// direct stores, days that cannot be read or held exactly, the redraws.

#include "models/main/day_model.h"
#include "models/notes/note_store.h"
#include "store/statements.h"
#include "tests/support/day_model_fixture.h"
#include "tests/support/failure_of.h"

#include <functional>
#include <stdexcept>

using namespace std::chrono;

namespace {

using DayTasksTest = DayModelTest;

// Each case calls one store function directly after the load of the 16th has failed, and the
// stored tasks and note must survive it.
TEST_F(DayTasksTest, DirectSavesNeverWriteOverADayThatCouldNotBeRead)
{
    const std::string key = "20240316";
    // One direct store call, with the name that SCOPED_TRACE prints when a check fails.
    struct Case {
        const char* name;
        std::function<void(DayModel&)> save;
    };
    const Case cases[] = {
        {"own list, savedata2fx_schedule",
         [&key](DayModel& d) {
             // savedata2fx_schedule writes nothing for a list that is not dirty, so the flag is
             // set to make the refusal depend on the failed load alone.
             d.tasks.set_tasks_dirty(true);
             d.tasks.savedata2fx_schedule(d.tasks.grid_for_view(), key);
         }},
        {"own list, savedata2fx_schedule2", [&key](DayModel& d) { d.tasks.savedata2fx_schedule2(d.tasks.grid_for_view(), key); }},
        {"another list, savedata2fx_schedule",
         [&key](DayModel& d) {
             // This list never loaded the day, so storing it would replace the day's task with
             // "覆盖".
             TaskGrid other;
             other.add(open_task("覆盖"));
             d.tasks.set_tasks_dirty(true);
             d.tasks.savedata2fx_schedule(other, key);
         }},
        {"another list, savedata2fx_schedule2", [&key](DayModel& d) { TaskGrid empty; d.tasks.savedata2fx_schedule2(empty, key); }},
        {"own note, savedata2fx_note", [&key](DayModel& d) { d.note.savedata2fx_note(d.note.text(), key); }},
        {"own note, savedata2fx_note2", [&key](DayModel& d) { d.note.savedata2fx_note2(d.note.text(), key); }},
        {"another note, savedata2fx_note", [&key](DayModel& d) { d.note.savedata2fx_note("覆盖", key); }},
        {"another note, savedata2fx_note2", [&key](DayModel& d) { d.note.savedata2fx_note2("", key); }},
    };
    day.selection.show_first_day(2024y / March / 15d);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both parts of the day are written afresh for each case, so damage done by one cannot
        // carry over into the next.
        replace_day_tasks(state.database, key, {open_task("十六日")});
        replace_day_note(state.database, key, "十六日便笺");
        {
            // The locker lives only in this block. The store under test then meets an unlocked
            // file, and a write would succeed if the model attempted one.
            TSQLiteDatabase locker;
            open_other(locker);
            locker.run_statement("BEGIN EXCLUSIVE");
            EXPECT_THROW(day.selection.select_day(16), ESQLiteException);
            locker.run_statement("ROLLBACK");
        }
        // These stop the test if the load did not fail, since the store that follows would then be
        // an ordinary, permitted one.
        ASSERT_FALSE(day.tasks.tasks_readable());
        ASSERT_FALSE(day.note.note_readable());
        c.save(day);
        // The flag must end up false even in the cases that set it, so a refused store leaves no
        // pending change for the next switch of day.
        EXPECT_FALSE(state.tasks_dirty);
        EXPECT_EQ(stored("20240316"), std::vector<TaskRow> {open_task("十六日")});
        EXPECT_EQ(load_day_note(state.database, "20240316"), "十六日便笺");
        // Returning to the 15th makes the next select_day(16) a real change of day with a fresh
        // load.
        day.selection.select_day(15);
    }
}

// The day mixes one ordinary row with one foreign row. The ordinary row may be shown, but
// rewriting the day from the list would alter or lose the foreign one, so every store has to be
// refused.
TEST_F(DayTasksTest, ADayWithRowsTheListCannotHoldExactlyTakesNoChange)
{
    struct Case {
        const char* name;
        const char* values;   // lb, sState, sItem of the foreign row
        bool untyped_columns; // the table made by another program without column
                              // types, which keeps numbers as numbers (the
                              // program's text columns turn them into text)
    };
    const Case cases[] = {
        {"NULL category", "NULL, '进行中', '外来'", false},
        {"NULL state", "'A', NULL, '外来'", false},
        {"NULL text", "'A', '进行中', NULL", false},
        {"blob text with a NUL byte", "'A', '进行中', x'E5A496003132'", false},
        {"text with a NUL byte", "'A', '进行中', CAST(x'E5A496003132' AS TEXT)", false},
        {"integer category", "1, '进行中', '外来'", true},
        {"real state", "'A', 2.5, '外来'", true},
    };
    // quote() renders each value as an SQL literal, so a number 1 and a text '1' compare as
    // different. It also turns NULL into the word NULL; a bare NULL would make the whole joined
    // string NULL.
    const char* const foreign = "SELECT quote(lb) || quote(sState) || quote(sItem) FROM zor_schedule "
                                "WHERE sDate = '20240316' ORDER BY ID";
    // Reads the rows straight from the table, one line per row in ID order, because the model's
    // own loader cannot represent them exactly.
    const auto stored_as = [this, foreign] {
        std::string rows;
        state.database.read_each_text(foreign, [&rows](std::string_view row) { (rows += row) += '\n'; });
        return rows;
    };
    day.selection.show_first_day(2024y / March / 15d);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The typed table is not put back afterwards, so the cases that need untyped columns have
        // to stay last in the list. A typed case placed after them would run against the wrong
        // table.
        if (c.untyped_columns) {
            state.database.run_statement("DROP TABLE zor_schedule");
            state.database.run_statement("CREATE TABLE zor_schedule (ID INTEGER PRIMARY KEY, sDate, lb, sState, sItem)");
        }
        // Replacing the day also clears the previous case's foreign row. The ordinary row goes in
        // first and is therefore row 1 of the list.
        replace_day_tasks(state.database, "20240316", {open_task("十六日")});
        // The values are joined in as SQL text because the cases need NULL, blob literals and a
        // CAST expression, which a quoted string could not express.
        state.database.run_statement(
            (std::string("INSERT INTO zor_schedule (sDate, lb, sState, sItem) VALUES ('20240316', ") + c.values + ")")
                .c_str());
        const std::string before = stored_as();

        // The load reports its failure by exception but still fills the list with the row it could
        // read, and the day counts as unreadable.
        EXPECT_EQ(failure_of<EInexactTasks>([this] { day.selection.select_day(16); }), inexact_tasks_failure);
        EXPECT_EQ(day.tasks.task_grid().row(1).sItem, "十六日");
        EXPECT_FALSE(day.tasks.tasks_readable());
        EXPECT_EQ(day.tasks.tasks_refusal(), inexact_tasks_refusal);
        EXPECT_FALSE(day.tasks.add_task({0, TaskState::open, "覆盖"}));
        EXPECT_FALSE(day.tasks.switch_current_task());
        EXPECT_FALSE(state.tasks_dirty);
        // The dirty flag is forced on before each store, for the model's own list here and for
        // another list below. An unset flag would stop the write by itself and hide whether the
        // day is protected.
        day.tasks.set_tasks_dirty(true);
        day.tasks.savedata2fx_schedule(day.tasks.grid_for_view(), "20240316");
        TaskGrid other;
        // Loading into a separate list fails in the same way, so that list gains no right to store
        // the day either.
        EXPECT_THROW(day.tasks.load_schedule(other, "20240316"), EInexactTasks);
        other.add(open_task("覆盖"));
        day.tasks.set_tasks_dirty(true);
        day.tasks.savedata2fx_schedule(other, "20240316");
        EXPECT_EQ(stored_as(), before);

        // The day before is read and stored as ever.
        day.selection.select_day(15);
        EXPECT_TRUE(day.tasks.tasks_readable());
        EXPECT_TRUE(day.tasks.tasks_refusal().empty());
        // The refusal belongs to the one day: its neighbour accepts an addition and stores it on
        // leaving.
        ASSERT_TRUE(day.tasks.add_task({0, TaskState::open, "十五日"}));
        day.selection.select_day(17);
        EXPECT_EQ(stored_as(), before);
        EXPECT_EQ(stored("20240315").back().sItem, "十五日");
        // The 15th is emptied while the 17th is selected, then loaded again, so each case starts
        // from an empty 15th and a list that agrees with the table.
        replace_day_tasks(state.database, "20240315", {});
        day.selection.select_day(15);
    }
}

TEST_F(DayTasksTest, ADayReadAgainElsewhereIsStoredFromThere)
{
    replace_day_tasks(state.database, "20240316", {open_task("十六日")});
    replace_day_note(state.database, "20240316", "十六日便笺");
    day.selection.show_first_day(2024y / March / 15d);
    {
        TSQLiteDatabase locker;
        open_other(locker);
        locker.run_statement("BEGIN EXCLUSIVE");
        EXPECT_THROW(day.selection.select_day(16), ESQLiteException);
        locker.run_statement("ROLLBACK");
    }
    TaskGrid list;
    // sel_daykey is already 20240316, since the selection moves even when the load fails. This
    // second load succeeds, and it covers only the list passed in.
    day.tasks.load_schedule(list, state.sel_daykey);
    ASSERT_TRUE(list.add(open_task("加")));
    day.tasks.set_tasks_dirty(true);
    day.tasks.savedata2fx_schedule(list, state.sel_daykey);
    EXPECT_EQ(stored("20240316"), (std::vector<TaskRow> {open_task("十六日"), open_task("加")}));
    std::string area;
    day.note.load_note(area, state.sel_daykey);
    // The text stored is a new string built from the loaded one, so an edited note is accepted
    // after a successful load.
    day.note.savedata2fx_note(area + "加", state.sel_daykey);
    EXPECT_EQ(load_day_note(state.database, "20240316"), "十六日便笺加");

    // The main window's own list and note were never read: still not stored.
    day.tasks.savedata2fx_schedule2(day.tasks.grid_for_view(), state.sel_daykey);
    day.note.savedata2fx_note(day.note.text(), state.sel_daykey);
    EXPECT_EQ(stored("20240316").size(), 2u);
    EXPECT_EQ(load_day_note(state.database, "20240316"), "十六日便笺加");
}

// Every change of the list is drawn by the model, as a load is, and only a
// change: a refused one (no current row) draws nothing and leaves the list
// unchanged.
TEST_F(DayTasksTest, EachChangeOfTheListIsDrawnOnce)
{
    // One way to change the list; the function returns whether the list did change.
    struct Case {
        const char* name;
        std::function<bool(DayTasks&)> change;
    };
    const Case cases[] = {
        {"add", [](DayTasks& t) { return t.add_task({1, TaskState::open, "加"}); }},
        {"switch (double-click)", [](DayTasks& t) { return t.switch_current_task(); }},
        {"edit", [](DayTasks& t) { return t.edit_current_task({2, TaskState::done, "改"}); }},
        {"remove", [](DayTasks& t) { return t.remove_current_task(); }},
    };
    // Each change runs with one task on show and again with an empty list, where there is no
    // current row to switch, edit or remove.
    for (const bool with_row : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (with_row ? ", a task on show" : ", an empty list"));
            replace_day_tasks(state.database, "20240315", with_row ? std::vector<TaskRow> {open_task("一")}
                                                                   : std::vector<TaskRow> {});
            day.selection.show_first_day(2024y / March / 15d);
            const std::vector<TaskRow> before = day.tasks.task_grid().rows_to_save();
            // The count is read after the load has drawn the list, so the difference below belongs
            // to the change alone.
            const int shows = view.task_shows;
            const bool changed = c.change(day.tasks);
            // With a task on show all four changes succeed; on an empty list only the addition
            // does. The case is recognised by its name, so renaming "add" would break this line.
            const bool expected = with_row || std::string(c.name) == "add";
            EXPECT_EQ(changed, expected);
            EXPECT_EQ(view.task_shows, shows + (expected ? 1 : 0));
            EXPECT_EQ(state.tasks_dirty, expected);
            if (!expected) {
                EXPECT_EQ(day.tasks.task_grid().rows_to_save(), before);
            }
            // The change is never stored here. Clearing the flag keeps it from being taken for a
            // pending change in the next case.
            day.tasks.set_tasks_dirty(false);
        }
    }
}

// A store of a changed list draws the month again, with the day's mark as
// now stored; an unchanged list stores and draws nothing.
TEST_F(DayTasksTest, AStoredChangeRefillsTheMonthWithItsMark)
{
    day.selection.show_first_day(2024y / March / 15d);
    // The cell index stays usable through the later refills because neither the month nor the
    // selected day changes.
    const int cell = view.shown.selected_cell;
    ASSERT_FALSE(view.shown.cell(cell).task_mark);
    int fills = view.fills;
    day.tasks.savedata2fx_schedule(day.tasks.grid_for_view(), state.sel_daykey);
    EXPECT_EQ(view.fills, fills);

    // One addition and one store must give exactly one refill, and the mark has to come from the
    // rows just written.
    ASSERT_TRUE(day.tasks.add_task({0, TaskState::open, "新"}));
    day.tasks.savedata2fx_schedule(day.tasks.grid_for_view(), state.sel_daykey);
    EXPECT_EQ(view.fills, fills + 1);
    EXPECT_TRUE(view.shown.cell(cell).task_mark);
    EXPECT_EQ(view.header, "2024-3");

    // The list emptied and stored: the mark goes.
    fills = view.fills;
    // The task just added is the only one, so the store that follows writes an empty list and
    // leaves the day without rows.
    ASSERT_TRUE(day.tasks.remove_current_task());
    day.tasks.savedata2fx_schedule(day.tasks.grid_for_view(), state.sel_daykey);
    EXPECT_EQ(view.fills, fills + 1);
    EXPECT_FALSE(view.shown.cell(cell).task_mark);
}

} // namespace
