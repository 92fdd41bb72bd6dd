// A whole day change of the main window on the offscreen platform: the changed
// task list of the day being left is written, the month view refilled and the
// new day's tasks and note loaded, through the real TFRM_Date on the sample
// databases (bench/sample_database.h, the number of tasks being the last
// argument), both days holding 10 tasks.

#include "bench/offscreen_application.h"
#include "bench/sample_database.h"
#include "forms/main/main_window.h"
#include "forms/main/month_view.h"
#include "models/main/app_state.h"
#include "models/main/clock.h"
#include "models/main/day_model.h"
#include "models/tasks/task_store.h"
#include "store/day_key.h"
#include "store/sqlite_database.h"
#include "tests/support/fixed_clock.h"
#include "widgets/task_grid_view.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>
#include <QTemporaryDir>

#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono;

namespace {

constexpr year_month_day start_day = 2024y / March / 15d;
constexpr int other_day = 16;
constexpr int tasks_per_day = 10;

// The program folder: a sample database with both days given 10 tasks.
std::string program_folder(int task_count)
{
    static std::map<int, std::string> prepared;
    if (const auto found = prepared.find(task_count); found != prepared.end())
        return found->second;
    const SampleDatabase& sample = sample_database(task_count);
    std::vector<TaskRow> rows;
    for (int i = 1; i <= tasks_per_day; ++i)
        rows.push_back({"A", "进行中", "任务 " + std::to_string(i)});
    TSQLiteDatabase db;
    db.open_database(sample.path());
    replace_day_tasks(db, day_key(start_day), rows);
    replace_day_tasks(db, day_key(start_day.year() / start_day.month() / other_day), rows);
    db.close_database();
    return prepared.emplace(task_count, sample.folder().string()).first->second;
}

// Argument edited: 1 = row 1's state is switched before each change (untimed),
// so the day being left is written; 0 = the list is left as loaded.
// Argument repaint: 1 = the repaint that follows in the event loop is timed too.
// The last argument: the number of tasks in the data file.
void BM_day_change(benchmark::State& state)
{
    const bool edited = state.range(0) != 0;
    const bool repaint = state.range(1) != 0;
    const int task_count = int(state.range(2));
    FixedClock clock(start_day);
    TFRM_Date w(program_folder(task_count), clock);
    if (w.second_instance() || w.start_failed()) {
        state.SkipWithError("the main window did not start");
        return;
    }
    w.show();
    QCoreApplication::processEvents();
    auto* month_view = w.findChild<MonthView*>("month_view");
    auto* task_list = w.findChild<TaskGridView*>("sg_mon_log");

    int day = int(unsigned(start_day.day()));
    for (auto _ : state) {
        if (edited) {
            state.PauseTiming();
            // Row 1 is current after every load; a double-click switches it.
            emit task_list->double_clicked();
            if (repaint)
                QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        day = day == other_day ? int(unsigned(start_day.day())) : other_day;
        emit month_view->day_pressed(day);
        if (repaint)
            QCoreApplication::processEvents();
    }

    TSQLiteDatabase db;
    db.open_database(sample_database(task_count).path());
    if (w.app_state().tasks_dirty || w.app_state().sel_day != day
        || w.day().tasks.task_grid().row_count() != tasks_per_day + 1
        || load_day_tasks(db, day_key(start_day)).size() != tasks_per_day
        || load_day_tasks(db, day_key(start_day.year() / start_day.month() / other_day)).size() != tasks_per_day)
        state.SkipWithError("the day change did not save and load as expected");
    state.SetLabel(edited ? "save 10 tasks, refill, load 10 tasks" : "refill, load 10 tasks");
}
// The three ways of changing day, at every size.
void ways_and_sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"edited", "repaint", ""});
    for (const auto& [edited, repaint] : {std::pair {1, 0}, std::pair {1, 1}, std::pair {0, 0}})
        for (int count : sample_task_counts)
            benchmark->Args({edited, repaint, count});
}
BENCHMARK(BM_day_change)->Apply(ways_and_sizes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir runtime_folder;
    qputenv("XDG_RUNTIME_DIR", runtime_folder.path().toUtf8());
    return run_offscreen_benchmarks(argc, argv);
}
