// The main program's run without a window: start-up in an empty folder, a
// second copy, a data file that cannot be used, the shutdown step once, its
// failures with nobody watching, and a session end while a manager is open.

#include "models/main/session.h"

#include "common/single_instance.h"
#include "models/notes/note_manager_model.h"
#include "models/notes/note_store.h"
#include "models/tasks/task_manager_model.h"
#include "models/tasks/task_store.h"
#include "settings/settings.h"
#include "store/database_file.h"
#include "tests/support/day_model_fixture.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace std::chrono;
using testing::HasSubstr;

namespace {

// Every entry of a folder with its bytes; a folder as "<folder>".
std::map<std::string, std::string> folder_contents(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        contents[entry.path().filename().string()] =
            entry.is_directory() ? "<folder>" : file_bytes(entry.path().string());
    return contents;
}

// The day node of `key` in `tree`.
const DayTreeNode* day_node(const std::vector<DayTreeNode>& tree, const char* key)
{
    for (const DayTreeNode& year : tree)
        for (const DayTreeNode& month : year.children)
            for (const DayTreeNode& day : month.children)
                if (day_key_of(day) == key)
                    return &day;
    ADD_FAILURE() << "no node for " << key;
    return nullptr;
}

class SessionTest : public testing::Test {
protected:
    std::string settings_path() const { return folder.file(settings_file_name); }
    std::string data_path() const { return folder.file(data_file_name); }

    // A data file holding `tasks` under 20240315 and a note under 20240316.
    void store_day(const std::vector<TaskRow>& tasks) const
    {
        TSQLiteDatabase db;
        open_or_create_database(db, data_path());
        replace_day_tasks(db, "20240315", tasks);
        replace_day_note(db, "20240316", "十六日便笺");
    }

    // The mark lives in a folder of this test's own, not the user's.
    TempFolder runtime;
    ScopedEnv runtime_dir {"XDG_RUNTIME_DIR", runtime.path().string().c_str()};
    TempFolder folder;
    FixedClock clock {2024y / March / 15d};
    RecordingView view;
    AppSession session {folder.path().string(), clock, view};
};

TEST_F(SessionTest, AFirstStartInAnEmptyFolderCreatesTheDataFileAndTakesTheDefaults)
{
    std::vector<std::string> order;
    const StartSteps steps {
        [&] { order.push_back(session.state().database.is_open() ? "settings, database open" : "settings"); },
        [&] { order.push_back(session.state().database.is_open() ? "database" : "database, not open"); },
    };
    const SessionStart started = session.start(steps);
    ASSERT_EQ(started.outcome, SessionStart::Outcome::ok) << started.error;
    EXPECT_TRUE(session.running());
    EXPECT_EQ(order, (std::vector<std::string> {"settings", "database"}));

    const AppState& state = session.state();
    EXPECT_EQ(state.settings, Settings {});
    EXPECT_EQ(state.program_folder.back(), std::filesystem::path::preferred_separator);
    EXPECT_EQ(state.data_file_path, state.program_folder + data_file_name);
    EXPECT_TRUE(std::filesystem::is_regular_file(data_path()));
    EXPECT_FALSE(std::filesystem::exists(settings_path()));
    EXPECT_TRUE(state.sel_daykey.empty());
    EXPECT_FALSE(state.tasks_dirty || state.taskhint_showing);
    EXPECT_EQ(session.start_date(), 2024y / March / 15d);

    session.show_first_day();
    EXPECT_EQ(state.sel_daykey, "20240315");
    EXPECT_EQ(view.header.empty(), false);

    // The settings file appears at shutdown, with the window's position.
    EXPECT_TRUE(session.doformclose({40, 70}).empty());
    const Settings written = read_settings(settings_path());
    EXPECT_EQ(written.pos_left, 40);
    EXPECT_EQ(written.pos_top, 70);
    EXPECT_EQ(written.form_blend, Settings {}.form_blend);
}

TEST_F(SessionTest, ASecondCopyTouchesNoFile)
{
    store_day({open_task("跑步")});
    Settings mine;
    mine.form_blend = 100;
    write_settings(settings_path(), mine);
    const auto before = folder_contents(folder.path());

    const SingleInstanceMark running(single_instance_name);
    ASSERT_TRUE(running.claimed());
    bool stepped = false;
    const SessionStart started = session.start({[&] { stepped = true; }, [&] { stepped = true; }});
    EXPECT_EQ(started.outcome, SessionStart::Outcome::second_instance);
    EXPECT_FALSE(stepped);
    EXPECT_FALSE(session.running());
    EXPECT_EQ(session.state().settings.form_blend, 255);  // the file was not read
    EXPECT_FALSE(session.state().database.is_open());

    // Whatever ends this copy stores nothing.
    EXPECT_TRUE(session.doformclose({10, 10}).empty());
    EXPECT_TRUE(session.check_anniversaries().empty());
    EXPECT_EQ(session.taskcheck(), std::nullopt);
    EXPECT_EQ(folder_contents(folder.path()), before);
}

// A single-instance mark that cannot be set up safely (here a fallback folder
// others may write to) ends start-up before anything is read: two copies
// could otherwise run on one data file.
TEST_F(SessionTest, AMarkThatCannotBeSetUpEndsStartUpAndTouchesNoFile)
{
    store_day({open_task("跑步")});
    const auto before = folder_contents(folder.path());
    TempFolder temp;
    const ScopedEnv no_runtime {"XDG_RUNTIME_DIR", nullptr};
    const ScopedEnv tmpdir {"TMPDIR", temp.path().string().c_str()};
    const std::filesystem::path fallback = temp.path() / ("kelvara-" + std::to_string(getuid()));
    std::filesystem::create_directory(fallback);
    std::filesystem::permissions(fallback, std::filesystem::perms::all, std::filesystem::perm_options::replace);

    bool stepped = false;
    const SessionStart started = session.start({[&] { stepped = true; }, [&] { stepped = true; }});
    EXPECT_EQ(started.outcome, SessionStart::Outcome::failed);
    EXPECT_THAT(started.error, testing::StartsWith("Kelvara用来防止重复运行的文件夹“" + fallback.string() + "”不安全"));
    EXPECT_FALSE(stepped);
    EXPECT_FALSE(session.state().database.is_open());
    EXPECT_TRUE(session.doformclose({10, 10}).empty());
    EXPECT_EQ(folder_contents(folder.path()), before);
    EXPECT_TRUE(std::filesystem::is_empty(fallback));
}

// A data file that cannot be opened or is not ours ends start-up: the error
// is reported, nothing stays open and nothing is written, at start-up or
// after it.
struct UnusableDataFile {
    const char* name;
    void (*make)(const std::string& path);
};

void PrintTo(const UnusableDataFile& file, std::ostream* out) { *out << file.name; }

class UnusableDataFileTest : public SessionTest, public testing::WithParamInterface<UnusableDataFile> {};

TEST_P(UnusableDataFileTest, StartUpEndsCleanlyAndWritesNothing)
{
    Settings mine;
    mine.pos_left = 300;
    write_settings(settings_path(), mine);
    GetParam().make(data_path());
    const auto before = folder_contents(folder.path());

    bool database_step = false;
    const SessionStart started = session.start({{}, [&] { database_step = true; }});
    EXPECT_EQ(started.outcome, SessionStart::Outcome::failed);
    EXPECT_FALSE(started.error.empty());
    EXPECT_FALSE(database_step);
    EXPECT_FALSE(session.running());
    EXPECT_FALSE(session.state().database.is_open());

    EXPECT_TRUE(session.doformclose({0, 0}).empty());
    EXPECT_FALSE(session.shutdown_failed());
    EXPECT_TRUE(session.check_anniversaries().empty());
    EXPECT_EQ(folder_contents(folder.path()), before);
}

const UnusableDataFile unusable_data_files[] = {
    {"AFolderInItsPlace", [](const std::string& path) { std::filesystem::create_directory(path); }},
    {"ZeroLength", [](const std::string& path) { write_bytes(path, ""); }},
    {"NotSqlite", [](const std::string& path) { write_bytes(path, "这不是数据库\r\n"); }},
    // Data on a drive not mounted yet: no empty file is made in its place.
    {"ADanglingLink", [](const std::string& path) { std::filesystem::create_symlink(path + ".missing", path); }},
    {"SqliteWithoutOurTables", [](const std::string& path) {
         TSQLiteDatabase other;
         other.open_database(path);
         other.run_statement("CREATE TABLE other (x TEXT)");
     }},
};

INSTANTIATE_TEST_SUITE_P(Session, UnusableDataFileTest, testing::ValuesIn(unusable_data_files),
                         [](const testing::TestParamInfo<UnusableDataFile>& info) { return info.param.name; });

// A step that fails after the data file opened (the window arming its timer
// for it) ends start-up with the connection let go, nothing written.
TEST_F(SessionTest, AStartUpStepFailingAfterTheDatabaseOpenedClosesIt)
{
    store_day({open_task("跑步")});
    const auto before = folder_contents(folder.path());
    const SessionStart started = session.start({{}, [] { throw std::runtime_error("计时器未能启动"); }});
    EXPECT_EQ(started.outcome, SessionStart::Outcome::failed);
    EXPECT_EQ(started.error, "计时器未能启动");
    EXPECT_FALSE(session.running());
    EXPECT_FALSE(session.state().database.is_open());
    EXPECT_TRUE(session.doformclose({0, 0}).empty());
    EXPECT_EQ(folder_contents(folder.path()), before);
}

// Close, session end and signal all come to the one step: the first runs it,
// the later ones store nothing, whatever changed in between.
TEST_F(SessionTest, TheShutdownStepRunsAtMostOnce)
{
    store_day({open_task("跑步")});
    ASSERT_EQ(session.start().outcome, SessionStart::Outcome::ok);
    session.show_first_day();
    ASSERT_TRUE(session.day().tasks.switch_current_task());

    EXPECT_TRUE(session.doformclose({1, 2}).empty());
    EXPECT_FALSE(session.running());
    EXPECT_FALSE(session.state().database.is_open());
    const auto after_first = folder_contents(folder.path());

    for (const ScreenPoint later : {ScreenPoint {3, 4}, ScreenPoint {5, 6}}) {
        EXPECT_TRUE(session.doformclose(later).empty());
        EXPECT_FALSE(session.state().database.is_open());
    }
    EXPECT_EQ(folder_contents(folder.path()), after_first);
    EXPECT_EQ(read_settings(settings_path()).pos_left, 1);

    TSQLiteDatabase check;
    check.open_database(data_path());
    EXPECT_EQ(load_day_tasks(check, "20240315").at(0).sState, "已完成");
}

// Nobody watches a session end: a failing store ends neither the step nor
// the ones after it; the failures come back in order, and nothing reads the
// database once it is closed (a timer tick that comes late included).
TEST_F(SessionTest, AFailingStoreAtAnUnwatchedShutdownRunsEveryStep)
{
    store_day({open_task("跑步")});
    // A folder in the settings file's place: the write fails.
    std::filesystem::create_directory(settings_path());
    ASSERT_EQ(session.start().outcome, SessionStart::Outcome::ok);
    session.show_first_day();
    ASSERT_TRUE(session.day().tasks.add_task({0, TaskState::open, "存不进去"}));
    ASSERT_NE(session.taskcheck(), std::nullopt);
    session.state().database.run_statement("CREATE TRIGGER full BEFORE INSERT ON zor_schedule "
                                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END");

    const std::vector<std::string> failures = session.doformclose({0, 0});
    ASSERT_EQ(failures.size(), 2u) << testing::PrintToString(failures);
    EXPECT_THAT(failures[0], HasSubstr(settings_file_name));
    EXPECT_THAT(failures[1], HasSubstr("zor_schedule"));
    EXPECT_TRUE(session.shutdown_failed());
    EXPECT_FALSE(session.state().database.is_open());

    clock.set_today(2024y / March / 16d);
    EXPECT_TRUE(session.check_anniversaries().empty());
    EXPECT_EQ(session.taskcheck(), std::nullopt);
    EXPECT_TRUE(session.doformclose({0, 0}).empty());

    TSQLiteDatabase check;
    check.open_database(data_path());
    EXPECT_EQ(load_day_tasks(check, "20240315"), std::vector<TaskRow> {open_task("跑步")});
}

class SessionWithManagerTest : public SessionTest {
protected:
    SessionWithManagerTest()
    {
        store_day({open_task("十五日")});
        EXPECT_EQ(session.start().outcome, SessionStart::Outcome::ok);
        session.show_first_day();
    }

    const std::vector<DayTreeNode> tree = day_tree({"20240315", "20240316"});
};

// The task manager's list, not the main one, is stored under its own day.
TEST_F(SessionWithManagerTest, ASessionEndStoresTheOpenTaskManagersList)
{
    TaskManagerModel tasks(session.day().tasks, session.state().database);
    tasks.choose(day_node(tree, "20240316"));
    tasks.set_editing({1, TaskState::open, "管理器里加的"});
    ASSERT_EQ(tasks.add(), TaskEdit::changed);

    EXPECT_TRUE(session.doformclose({0, 0}).empty());
    EXPECT_NO_THROW(tasks.close());

    TSQLiteDatabase check;
    check.open_database(data_path());
    EXPECT_EQ(load_day_tasks(check, "20240316"), (std::vector<TaskRow> {{"B", "进行中", "管理器里加的"}}));
    EXPECT_EQ(load_day_tasks(check, "20240315"), std::vector<TaskRow> {open_task("十五日")});
}

TEST_F(SessionWithManagerTest, ASessionEndStoresTheOpenNoteManagersChangedNote)
{
    NoteManagerModel notes(session.day().note, session.state().database);
    notes.choose(day_node(tree, "20240316"));
    notes.typed("关机前写的");

    EXPECT_TRUE(session.doformclose({0, 0}).empty());
    EXPECT_NO_THROW(notes.close());

    TSQLiteDatabase check;
    check.open_database(data_path());
    EXPECT_EQ(load_day_note(check, "20240316"), "关机前写的");
    EXPECT_EQ(load_day_note(check, "20240315"), "");
}

} // namespace

namespace {

// Data kept apart from the program: the settings and the data file go to the
// data folder and nothing beside the program; a start-up that still fails
// leads its text with why no folder could be used.
TEST(SessionFolders, DataLivesInTheDataFolderAlone)
{
    TempFolder runtime;
    ScopedEnv runtime_dir {"XDG_RUNTIME_DIR", runtime.path().string().c_str()};
    TempFolder program;
    TempFolder data;
    FixedClock clock {2024y / March / 15d};
    RecordingView view;
    {
        AppSession session {SessionFolders {program.path().string(), {data.path().string(), {}}}, clock, view};
        const SessionStart started = session.start();
        ASSERT_EQ(started.outcome, SessionStart::Outcome::ok) << started.error;
        EXPECT_EQ(session.state().program_folder, program.path().string() + "/");
        EXPECT_EQ(session.state().data_file_path, data.file(data_file_name));
        EXPECT_TRUE(session.doformclose({1, 2}).empty());
    }
    EXPECT_TRUE(std::filesystem::is_empty(program.path()));
    EXPECT_EQ(read_settings(data.file(settings_file_name)).pos_left, 1);

    // A data folder that cannot take the data file.
    const std::string missing = data.file("missing");
    AppSession refused {SessionFolders {program.path().string(), {missing, "用户数据文件夹无法存放数据。"}}, clock, view};
    const SessionStart started = refused.start();
    ASSERT_EQ(started.outcome, SessionStart::Outcome::failed);
    EXPECT_THAT(started.error, testing::StartsWith("用户数据文件夹无法存放数据。\n"));
    EXPECT_THAT(started.error, HasSubstr(missing));
    EXPECT_TRUE(std::filesystem::is_empty(program.path()));
}

} // namespace
