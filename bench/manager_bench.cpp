// Opening the two managers offscreen on the sample data files of every size
// (sample_database.h): the query of the days, the tree, the window and its
// first paint, then closing it as the program does, with the memory the
// process keeps afterwards. Beside each, the yardstick: the bare query of the
// distinct days and the read of each, the least any opening can cost; and the
// tree built from the manager's own query without a window.

#include "bench/offscreen_application.h"
#include "bench/sample_database.h"
#include "common/release_free_memory.h"
#include "forms/notes/note_manager.h"
#include "forms/tasks/task_manager.h"
#include "models/main/day_model.h"
#include "store/day_tree.h"
#include "store/sqlite_database.h"
#include "store/statements.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <QTreeView>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// The main window's part in an opening: nothing to redraw here.
class NoDayView : public DayView {
public:
    void show_month(const MonthModel&) override {}
    void show_tasks() override {}
    void show_note(const std::string&) override {}
};

// A sample data file open as the main window holds it.
struct OpenSample {
    AppState state;
    NoDayView view;
    DayModel day {state, view};

    explicit OpenSample(int task_count) { state.database.open_database(sample_database(task_count).path()); }
    ~OpenSample() { state.database.close_database(); }
};

// The sample with the benchmark's number of tasks, built and opened on first
// use, before any timing.
OpenSample& sample(const benchmark::State& state)
{
    static std::map<int, std::unique_ptr<OpenSample>> open;
    std::unique_ptr<OpenSample>& sample = open[int(state.range(0))];
    if (!sample)
        sample = std::make_unique<OpenSample>(int(state.range(0)));
    return *sample;
}

// The years the tree of a sample lists: every year of 1901-2050, none when empty.
int sample_years(const benchmark::State& state)
{
    return state.range(0) == 0 ? 0 : 150;
}

// The process's resident memory now, in bytes (not its peak, which
// getrusage reports and which never goes down).
double resident_bytes()
{
    long size = 0;
    long resident = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// The bare query of the distinct days and the read of each, nothing else.
void read_distinct_days(benchmark::State& state, const char* query)
{
    TSQLiteDatabase& db = sample(state).state.database;
    for (auto _ : state) {
        TSQLiteTable rows = db.run_query(query);
        std::size_t length = 0;
        for (; !rows.at_end(); rows.next_row())
            length += rows.field_text("sDate").size();
        benchmark::DoNotOptimize(length);
    }
}

// The manager's own query and the tree built from it, without a window.
void read_tree(benchmark::State& state, const char* query)
{
    OpenSample& open = sample(state);
    std::size_t years = 0;
    for (auto _ : state)
        years = read_day_tree(open.state.database, query).size();
    if (int(years) != sample_years(state))
        state.SkipWithError("the tree does not list the sample's years");
}

using ShowManager = void (*)(AppState&, DayModel&, QWidget*);

// Opens the manager through `show`, the function behind the main window's
// "管理", which builds it and runs it modally; timed until its first paint.
// It is then closed as the user closes it, and `show` destroys it and gives
// the memory back as it does in the program.
//
// rss_kept_MiB: the resident memory after the manager has closed (and any
// deferred deletions have run) minus that just before it opened, averaged
// over the iterations. Each iteration starts from a heap that has given back
// its free pages, as the program leaves it after closing a manager: with a
// heap that still held the free pages of an earlier opening, an opening would
// reuse them and show no growth, however much it kept. The first opening in
// the process also fills Qt's lasting caches (fonts, glyphs, styles); the
// untimed opening before the loop takes that, so that the figure is what
// every opening leaves, whichever rows run and in which order.
template <typename Window>
void open_manager(benchmark::State& state, ShowManager show)
{
    OpenSample& open = sample(state);
    const int years = sample_years(state);

    // Once the manager is open and modal: paints it, checks its tree and
    // closes it. Any other modal window (an error box) is closed, so that the
    // opening always ends.
    bool timed = false;
    auto paint_and_close = [&](Window& window) {
        window.repaint();
        if (timed)
            state.PauseTiming();
        auto* tree = window.template findChild<QTreeView*>("RzTreeView1");
        const bool listed = tree && tree->model()->rowCount() == years;
        window.close();
        if (!listed)
            state.SkipWithError("the tree does not list the sample's years");
    };
    auto open_once = [&] {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* window = qobject_cast<Window*>(modal)) {
                opened = true;
                paint_and_close(*window);
            } else if (modal) {
                modal->close();
            }
        });
        show(open.state, open.day, nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!opened)
            state.SkipWithError("the manager did not open modally");
        return opened;
    };

    if (!open_once())
        return;
    timed = true;
    double kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        release_free_memory();
        const double before = resident_bytes();
        state.ResumeTiming();
        if (!open_once() || state.error_occurred())
            break;
        kept += resident_bytes() - before;
        state.ResumeTiming();
    }
    state.counters["rss_kept_MiB"] = benchmark::Counter(kept / (1024.0 * 1024.0), benchmark::Counter::kAvgIterations);
}

void BM_task_days_distinct(benchmark::State& state)
{
    read_distinct_days(state, "SELECT DISTINCT sDate FROM zor_schedule");
}
BENCHMARK(BM_task_days_distinct)->Apply(each_sample_size)->Unit(benchmark::kMillisecond);

void BM_task_day_tree(benchmark::State& state)
{
    read_tree(state, statements::all_task_days);
}
BENCHMARK(BM_task_day_tree)->Apply(each_sample_size)->Unit(benchmark::kMillisecond);

void BM_open_task_manager(benchmark::State& state)
{
    open_manager<Tfrm_schedule_manage>(state, show_schedule_manage);
}
BENCHMARK(BM_open_task_manager)->Apply(each_sample_size)->Unit(benchmark::kMillisecond);

void BM_note_days_distinct(benchmark::State& state)
{
    read_distinct_days(state, "SELECT DISTINCT sDate FROM zor_note");
}
BENCHMARK(BM_note_days_distinct)->Apply(each_sample_size)->Unit(benchmark::kMillisecond);

void BM_note_day_tree(benchmark::State& state)
{
    read_tree(state, statements::all_note_days);
}
BENCHMARK(BM_note_day_tree)->Apply(each_sample_size)->Unit(benchmark::kMillisecond);

void BM_open_note_manager(benchmark::State& state)
{
    open_manager<Tfrm_note_manage>(state, show_note_manage);
}
BENCHMARK(BM_open_note_manager)->Apply(each_sample_size)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return run_offscreen_benchmarks(argc, argv);
}
