// The day workflow without a window: selection, save-then-switch, the arrows,
// carry-over, the note, days that cannot be read, and the shutdown step.

#include "models/main/day_model.h"
#include "models/notes/note_store.h"
#include "store/statements.h"
#include "tests/support/day_model_fixture.h"
#include "tests/support/failure_of.h"

#include <functional>
#include <stdexcept>

using namespace std::chrono;

namespace {

TEST_F(DayModelTest, LeavingAChangedDayStoresItUnderItsOwnKeyThenLoadsTheNext)
{
    replace_day_tasks(state.database, "20240315", {open_task("跑步")});
    replace_day_tasks(state.database, "20240316", {open_task("读书")});
    day.show_first_day(2024y / March / 15d);
    ASSERT_TRUE(day.switch_current_task());
    EXPECT_TRUE(state.tasks_dirty);

    day.select_day(16);
    EXPECT_EQ(state.sel_daykey, "20240316");
    EXPECT_FALSE(state.tasks_dirty);
    EXPECT_EQ(stored("20240315").at(0).sState, "已完成");
    EXPECT_EQ(day.task_grid().row(1).sItem, "读书");
    EXPECT_EQ(day.selected_date(), 2024y / March / 16d);
}

TEST_F(DayModelTest, LeavingAnUnchangedDayWritesNothing)
{
    replace_day_tasks(state.database, "20240315", {open_task("x")});
    day.show_first_day(2024y / March / 15d);
    const std::string id = state.database.run_query("SELECT ID FROM zor_schedule").field_text("ID");
    day.select_day(20);
    day.select_day(15);
    EXPECT_EQ(state.database.run_query("SELECT ID FROM zor_schedule").field_text("ID"), id);
}

TEST_F(DayModelTest, AFailedSaveKeepsTheSelectionAndTheUnsavedList)
{
    day.show_first_day(2024y / March / 15d);
    ASSERT_TRUE(day.add_task({0, TaskState::open, "不可丢"}));
    state.database.run_statement("DROP TABLE zor_schedule");
    EXPECT_THROW(day.select_day(16), ESQLiteException);
    EXPECT_EQ(state.sel_daykey, "20240315");
    EXPECT_EQ(state.sel_day, 15);
    EXPECT_TRUE(state.tasks_dirty);
    EXPECT_EQ(day.task_grid().row(1).sItem, "不可丢");
}

// The arrows step from the month on show, which a carry-over may have moved
// away from the selection; sel_day stays as chosen through shorter months.
TEST_F(DayModelTest, ArrowsStepFromTheMonthShownAndKeepTheChosenDay)
{
    day.show_first_day(2024y / January / 31d);
    day.next_month();
    EXPECT_EQ(state.sel_daykey, "20240229");
    day.next_month();
    EXPECT_EQ(state.sel_daykey, "20240331");
    day.fill_month(2024y / July / 4d);
    day.previous_month();
    EXPECT_EQ(state.sel_daykey, "20240630");
    EXPECT_EQ(view.header, "2024-6");
    day.choose_year(1901);
    day.choose_month(1);
    day.previous_month();
    EXPECT_EQ(state.sel_daykey, "19001231");
    day.go_to_today(2026y / December / 15d);
    EXPECT_EQ(state.sel_daykey, "20261215");
    EXPECT_EQ(state.sel_day, 15);
}

// A day whose tasks or note cannot be read (the file locked by another
// program) shows nothing of the day before, takes no change, and writes
// nothing when left; selecting it again once the file is free reads it.
TEST_F(DayModelTest, ADayThatCouldNotBeReadIsNeverWrittenOver)
{
    replace_day_tasks(state.database, "20240315", {open_task("十五日")});
    replace_day_note(state.database, "20240315", "十五日便笺");
    replace_day_tasks(state.database, "20240316", {open_task("十六日")});
    replace_day_note(state.database, "20240316", "十六日便笺");
    day.show_first_day(2024y / March / 15d);

    {
        TSQLiteDatabase locker;
        open_other(locker);
        locker.run_statement("BEGIN EXCLUSIVE");
        EXPECT_THROW(day.select_day(16), ESQLiteException);
        EXPECT_EQ(state.sel_daykey, "20240316");
        EXPECT_FALSE(day.task_grid().holds_tasks());
        EXPECT_FALSE(day.tasks_readable());
        EXPECT_FALSE(day.note_readable());
        EXPECT_EQ(view.note, "");
        locker.run_statement("ROLLBACK");
    }
    EXPECT_FALSE(day.add_task({0, TaskState::open, "覆盖"}));
    EXPECT_FALSE(state.tasks_dirty);
    EXPECT_FALSE(day.confirm_note("覆盖"));
    day.select_day(17);
    EXPECT_EQ(stored("20240316"), std::vector<TaskRow> {open_task("十六日")});
    EXPECT_EQ(load_day_note(state.database, "20240316"), "十六日便笺");

    day.select_day(16);
    EXPECT_TRUE(day.tasks_readable());
    EXPECT_TRUE(day.note_readable());
    EXPECT_EQ(day.task_grid().row(1).sItem, "十六日");
    EXPECT_EQ(day.note(), "十六日便笺");
}

// The day store called directly (as the managers and the shutdown step call
// it) for a day whose load failed: no list or note, the model's own or
// another, is stored over that day until a load of it succeeds.
TEST_F(DayModelTest, DirectSavesNeverWriteOverADayThatCouldNotBeRead)
{
    const std::string key = "20240316";
    struct Case {
        const char* name;
        std::function<void(DayModel&)> save;
    };
    const Case cases[] = {
        {"own list, savedata2fx_schedule",
         [&key](DayModel& d) {
             d.set_tasks_dirty(true);
             d.savedata2fx_schedule(d.grid_for_view(), key);
         }},
        {"own list, savedata2fx_schedule2", [&key](DayModel& d) { d.savedata2fx_schedule2(d.grid_for_view(), key); }},
        {"another list, savedata2fx_schedule",
         [&key](DayModel& d) {
             TaskGrid other;
             other.add(open_task("覆盖"));
             d.set_tasks_dirty(true);
             d.savedata2fx_schedule(other, key);
         }},
        {"another list, savedata2fx_schedule2", [&key](DayModel& d) { TaskGrid empty; d.savedata2fx_schedule2(empty, key); }},
        {"own note, savedata2fx_note", [&key](DayModel& d) { d.savedata2fx_note(d.note(), key); }},
        {"own note, savedata2fx_note2", [&key](DayModel& d) { d.savedata2fx_note2(d.note(), key); }},
        {"another note, savedata2fx_note", [&key](DayModel& d) { d.savedata2fx_note("覆盖", key); }},
        {"another note, savedata2fx_note2", [&key](DayModel& d) { d.savedata2fx_note2("", key); }},
    };
    day.show_first_day(2024y / March / 15d);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replace_day_tasks(state.database, key, {open_task("十六日")});
        replace_day_note(state.database, key, "十六日便笺");
        {
            TSQLiteDatabase locker;
            open_other(locker);
            locker.run_statement("BEGIN EXCLUSIVE");
            EXPECT_THROW(day.select_day(16), ESQLiteException);
            locker.run_statement("ROLLBACK");
        }
        ASSERT_FALSE(day.tasks_readable());
        ASSERT_FALSE(day.note_readable());
        c.save(day);
        EXPECT_FALSE(state.tasks_dirty);
        EXPECT_EQ(stored("20240316"), std::vector<TaskRow> {open_task("十六日")});
        EXPECT_EQ(load_day_note(state.database, "20240316"), "十六日便笺");
        day.select_day(15);
    }
}

// Rows only another program writes, which the list cannot hold exactly: the
// day shows what it can, says why it takes no change, and its rows stay as
// stored whatever is done; the days around it are read and stored as ever.
TEST_F(DayModelTest, ADayWithRowsTheListCannotHoldExactlyTakesNoChange)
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
    const char* const foreign = "SELECT quote(lb) || quote(sState) || quote(sItem) FROM zor_schedule "
                                "WHERE sDate = '20240316' ORDER BY ID";
    const auto stored_as = [this, foreign] {
        std::string rows;
        state.database.read_each_text(foreign, [&rows](std::string_view row) { (rows += row) += '\n'; });
        return rows;
    };
    day.show_first_day(2024y / March / 15d);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.untyped_columns) {
            state.database.run_statement("DROP TABLE zor_schedule");
            state.database.run_statement("CREATE TABLE zor_schedule (ID INTEGER PRIMARY KEY, sDate, lb, sState, sItem)");
        }
        replace_day_tasks(state.database, "20240316", {open_task("十六日")});
        state.database.run_statement(
            (std::string("INSERT INTO zor_schedule (sDate, lb, sState, sItem) VALUES ('20240316', ") + c.values + ")")
                .c_str());
        const std::string before = stored_as();

        EXPECT_EQ(failure_of<EInexactTasks>([this] { day.select_day(16); }), inexact_tasks_failure);
        EXPECT_EQ(day.task_grid().row(1).sItem, "十六日");
        EXPECT_FALSE(day.tasks_readable());
        EXPECT_EQ(day.tasks_refusal(), inexact_tasks_refusal);
        EXPECT_FALSE(day.add_task({0, TaskState::open, "覆盖"}));
        EXPECT_FALSE(day.switch_current_task());
        EXPECT_FALSE(state.tasks_dirty);
        day.set_tasks_dirty(true);
        day.savedata2fx_schedule(day.grid_for_view(), "20240316");
        TaskGrid other;
        EXPECT_THROW(day.load_schedule(other, "20240316"), EInexactTasks);
        other.add(open_task("覆盖"));
        day.set_tasks_dirty(true);
        day.savedata2fx_schedule(other, "20240316");
        EXPECT_EQ(stored_as(), before);

        // The day before is read and stored as ever.
        day.select_day(15);
        EXPECT_TRUE(day.tasks_readable());
        EXPECT_TRUE(day.tasks_refusal().empty());
        ASSERT_TRUE(day.add_task({0, TaskState::open, "十五日"}));
        day.select_day(17);
        EXPECT_EQ(stored_as(), before);
        EXPECT_EQ(stored("20240315").back().sItem, "十五日");
        replace_day_tasks(state.database, "20240315", {});
        day.select_day(15);
    }
}

// A list or note area that did read the day (a manager's, while the main
// window's part stays unread) stores it as ever.
TEST_F(DayModelTest, ADayReadAgainElsewhereIsStoredFromThere)
{
    replace_day_tasks(state.database, "20240316", {open_task("十六日")});
    replace_day_note(state.database, "20240316", "十六日便笺");
    day.show_first_day(2024y / March / 15d);
    {
        TSQLiteDatabase locker;
        open_other(locker);
        locker.run_statement("BEGIN EXCLUSIVE");
        EXPECT_THROW(day.select_day(16), ESQLiteException);
        locker.run_statement("ROLLBACK");
    }
    TaskGrid list;
    day.load_schedule(list, state.sel_daykey);
    ASSERT_TRUE(list.add(open_task("加")));
    day.set_tasks_dirty(true);
    day.savedata2fx_schedule(list, state.sel_daykey);
    EXPECT_EQ(stored("20240316"), (std::vector<TaskRow> {open_task("十六日"), open_task("加")}));
    std::string area;
    day.load_note(area, state.sel_daykey);
    day.savedata2fx_note(area + "加", state.sel_daykey);
    EXPECT_EQ(load_day_note(state.database, "20240316"), "十六日便笺加");

    // The main window's own list and note were never read: still not stored.
    day.savedata2fx_schedule2(day.grid_for_view(), state.sel_daykey);
    day.savedata2fx_note(day.note(), state.sel_daykey);
    EXPECT_EQ(stored("20240316").size(), 2u);
    EXPECT_EQ(load_day_note(state.database, "20240316"), "十六日便笺加");
}

TEST_F(DayModelTest, AMoveStoresTheCopyAndTheDayWithoutItTogether)
{
    replace_day_tasks(state.database, "20240315", {open_task("一"), open_task("二")});
    day.show_first_day(2024y / March / 15d);
    ASSERT_TRUE(day.add_task({0, TaskState::open, "未存"}));
    const CarryOver step = day.carry_over_finish(TaskChangeResult {2024y / April / 20d, true, true});
    ASSERT_EQ(step.kind, CarryOver::Kind::insert);

    EXPECT_EQ(stored("20240420"), std::vector<TaskRow> {open_task("【变更】一")});
    // The rest of the list, unsaved addition included, is stored with it.
    EXPECT_EQ(stored("20240315"), (std::vector<TaskRow> {open_task("二"), open_task("未存")}));
    EXPECT_EQ(day.task_grid().rows_to_save(), stored("20240315"));
    EXPECT_FALSE(state.tasks_dirty);
    EXPECT_EQ(view.header, "2024-4");
    EXPECT_EQ(state.sel_daykey, "20240315");
}

TEST_F(DayModelTest, AFailedMoveChangesNeitherDayNorTheList)
{
    replace_day_tasks(state.database, "20240315", {open_task("一")});
    day.show_first_day(2024y / March / 15d);
    state.database.run_statement("CREATE TRIGGER full BEFORE INSERT ON zor_schedule WHEN NEW.sDate = '20240420' "
                                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(day.carry_over_finish(TaskChangeResult {2024y / April / 20d, true, true}), ESQLiteException);
    EXPECT_TRUE(stored("20240420").empty());
    EXPECT_EQ(stored("20240315"), std::vector<TaskRow> {open_task("一")});
    EXPECT_EQ(day.task_grid().row(1).sItem, "一");
    EXPECT_EQ(view.header, "2024-3");
}

TEST_F(DayModelTest, ACopyLeavesTheDayAndTheListAsTheyWere)
{
    replace_day_tasks(state.database, "20240315", {open_task("一")});
    day.show_first_day(2024y / March / 15d);
    day.carry_over_finish(TaskChangeResult {2024y / April / 20d, false, false});
    EXPECT_EQ(stored("20240420"), std::vector<TaskRow> {open_task("一")});
    EXPECT_EQ(stored("20240315"), std::vector<TaskRow> {open_task("一")});
    EXPECT_TRUE(day.task_grid().holds_tasks());
    EXPECT_FALSE(state.tasks_dirty);
}

TEST_F(DayModelTest, NotesKeepCrLfInTheFileAndLfOnScreen)
{
    day.show_first_day(2024y / March / 15d);
    day.savedata2fx_note("\n 第一行\n\n第二行 \n", state.sel_daykey);
    EXPECT_EQ(load_day_note(state.database, "20240315"), "第一行\r\n\r\n第二行");
    day.select_day(16);
    day.select_day(15);
    EXPECT_EQ(day.note(), "第一行\n\n第二行");
    EXPECT_EQ(view.note, day.note());

    day.savedata2fx_note(" \n\t", state.sel_daykey);
    EXPECT_FALSE(day_has_note(state.database, "20240315"));
    day.savedata2fx_note2("无处可存", "");
    EXPECT_EQ(state.database.run_query("SELECT * FROM zor_note").row_total(), 0);
}

TEST_F(DayModelTest, ShutdownRunsEveryStepOnceAndReportsWhatFailed)
{
    day.show_first_day(2024y / March / 15d);
    ASSERT_TRUE(day.add_task({0, TaskState::open, "待存"}));
    int settings_writes = 0;
    const auto failing_settings = [&settings_writes] {
        ++settings_writes;
        throw std::runtime_error("Cannot write the file \"vkoset.trvi\"");
    };
    const std::vector<std::string> failures = day.doformclose(failing_settings);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("vkoset.trvi"), std::string::npos);
    EXPECT_FALSE(state.database.is_open());
    EXPECT_TRUE(day.doformclose(failing_settings).empty());
    EXPECT_EQ(settings_writes, 1);

    TSQLiteDatabase check;
    open_other(check);
    EXPECT_EQ(load_day_tasks(check, "20240315"), std::vector<TaskRow> {open_task("待存")});
}

TEST_F(DayModelTest, TaskReminderCountsTodaysTasks)
{
    replace_day_tasks(state.database, "20240315", {open_task("存着的")});
    replace_day_tasks(state.database, "20240316", {open_task("明天"), {"B", "已完成", "明天完成"}});
    day.show_first_day(2024y / March / 15d);
    ASSERT_TRUE(day.add_task({0, TaskState::done, "未存的"}));
    // Today selected: the list on show, unsaved changes included.
    EXPECT_EQ(day.taskcheck(2024y / March / 15d), (TaskCount {1, 1}));
    // Another day is today (the program ran past midnight): its stored tasks.
    EXPECT_EQ(day.taskcheck(2024y / March / 16d), (TaskCount {1, 1}));
    EXPECT_EQ(day.taskcheck(2024y / March / 17d), (TaskCount {0, 0}));
    EXPECT_TRUE(state.tasks_dirty);
}

} // namespace
