// Opening the two managers offscreen on the sample data files of every size
// (sample_database.h): the query of the days, the tree, the window and its
// first paint, then closing it as the program does, with the memory the
// process keeps afterwards; both for the first opening in a process (each in a
// process of its own, a copy of this program started for it) and for the
// openings after it. Beside each, the yardstick: the bare query of the
// distinct days and the read of each, the least any opening can cost; and the
// tree built from the manager's own query without a window.

#include "bench/offscreen_application.h"
#include "bench/sample_database.h"
#include "common/release_free_memory.h"
#include "forms/main/main_window.h"
#include "forms/notes/note_manager.h"
#include "forms/tasks/task_manager.h"
#include "models/main/day_model.h"
#include "store/day_tree.h"
#include "store/sqlite_database.h"
#include "store/statements.h"
#include "tests/support/fixed_clock.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

using namespace std::chrono;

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

    explicit OpenSample(const std::string& path) { state.database.open_database(path); }
    ~OpenSample() { state.database.close_database(); }
};

// The sample with the benchmark's number of tasks, built and opened on first
// use, before any timing.
OpenSample& sample(const benchmark::State& state)
{
    static std::map<int, std::unique_ptr<OpenSample>> open;
    std::unique_ptr<OpenSample>& sample = open[int(state.range(0))];
    if (!sample)
        sample = std::make_unique<OpenSample>(sample_database(int(state.range(0))).path());
    return *sample;
}

// The years the tree of a sample lists: every year of 1901-2050, none when empty.
int sample_years(int task_count)
{
    return task_count == 0 ? 0 : 150;
}

int sample_years(const benchmark::State& state)
{
    return sample_years(int(state.range(0)));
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

// Shows a manager over the sample as the main window's "管理" does.
using ShowManager = void (*)(OpenSample&);

// Opens a manager through `opener`, which builds it and runs it modally: the
// function behind the main window's "管理", or a click of that button. Once it
// is open and modal it is painted, `painted` is called, its tree is checked to
// list `years` years and it is closed as the user closes it; the function
// behind "管理" then destroys it and gives the memory back as in the program,
// and any deferred deletions run. Any other modal window (an error box) is
// closed, so that the opening always ends. Empty on success, else what went
// wrong.
template <typename Window>
std::string open_and_close(const std::function<void()>& opener, int years, const std::function<void()>& painted)
{
    bool opened = false;
    bool listed = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* window = qobject_cast<Window*>(modal)) {
            opened = true;
            window->repaint();
            painted();
            auto* tree = window->template findChild<QTreeView*>("RzTreeView1");
            listed = tree && tree->model()->rowCount() == years;
            window->close();
        } else if (modal) {
            modal->close();
        }
    });
    opener();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!opened)
        return "the manager did not open modally";
    return listed ? "" : "the tree does not list the sample's years";
}

// Later openings: timed until the first paint, each after an untimed one.
//
// rss_kept_MiB: the resident memory after the manager has closed (and any
// deferred deletions have run) minus that just before it opened, averaged
// over the iterations. Each iteration starts from a heap that has given back
// its free pages, as the program leaves it after closing a manager: with a
// heap that still held the free pages of an earlier opening, an opening would
// reuse them and show no growth, however much it kept. The first opening in
// the process also fills Qt's lasting caches (fonts, glyphs, styles); the
// untimed opening before the loop takes that, so that the figure is what
// every later opening leaves, whichever rows run and in which order. The first
// opening itself is BM_first_open_*.
template <typename Window>
void open_manager(benchmark::State& state, ShowManager show)
{
    OpenSample& open = sample(state);
    const int years = sample_years(state);
    bool timed = false;
    const auto painted = [&] {
        if (timed)
            state.PauseTiming();
    };

    const auto opener = [&] { show(open); };
    if (const std::string error = open_and_close<Window>(opener, years, painted); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    timed = true;
    double kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        release_free_memory();
        const double before = resident_bytes();
        state.ResumeTiming();
        if (const std::string error = open_and_close<Window>(opener, years, painted); !error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        kept += resident_bytes() - before;
        state.ResumeTiming();
    }
    state.counters["rss_kept_MiB"] = benchmark::Counter(kept / (1024.0 * 1024.0), benchmark::Counter::kAvgIterations);
}

// The option that makes this program a first opening: --first-opening=<kind>
// ("task" or "note"), followed by the program folder and the number of years
// the tree lists.
constexpr const char* first_opening_option = "--first-opening=";

// In a process of its own, the first opening of a manager there, as in the
// program: the main window started on the folder's data file (on a fixed day)
// and painted on the tab that holds the manager's "管理" (`tab`, which the
// user shows first), then that button clicked. Prints the milliseconds to the
// manager's first paint and the bytes of resident memory the process keeps
// once the manager has closed and the main window has refilled its month and
// day; the exit status is 1 with the reason on stderr when it failed.
template <typename Window>
int first_opening(const std::string& folder, int years, int tab, const char* button_name)
{
    const FixedClock clock(2024y / March / 15d);
    TFRM_Date main_window(folder, clock);
    auto* tabs = main_window.findChild<QTabWidget*>("page_control");
    if (main_window.second_instance() || main_window.start_failed() || !tabs) {
        std::fprintf(stderr, "manager_bench: the main window did not start\n");
        return 1;
    }
    main_window.show();
    QCoreApplication::processEvents();
    tabs->setCurrentIndex(tab);
    main_window.repaint();
    auto* button = main_window.findChild<QPushButton*>(button_name);
    if (!button) {
        std::fprintf(stderr, "manager_bench: no %s in the main window\n", button_name);
        return 1;
    }

    release_free_memory();
    const double before = resident_bytes();
    const auto start = std::chrono::steady_clock::now();
    double ms = 0;
    const std::string error = open_and_close<Window>(
        [button] { button->click(); }, years,
        [&] { ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(); });
    if (!error.empty()) {
        std::fprintf(stderr, "manager_bench: %s\n", error.c_str());
        return 1;
    }
    std::printf("%.6f %.0f\n", ms, resident_bytes() - before);
    return 0;
}

// A copy of the sample data file in a folder of its own, so that the main
// window the first openings start changes nothing the other benchmarks read;
// made once per size, removed at exit.
std::string first_opening_folder(int task_count)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<QTemporaryDir>& folder = folders[task_count];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        const std::filesystem::path data = sample_database(task_count).path();
        std::filesystem::copy_file(data, std::filesystem::path(folder->path().toStdString()) / data.filename());
    }
    return folder->path().toStdString();
}

// The first opening: each iteration starts this program afresh for one
// opening (first_opening) and takes its time and memory. Only the opening is
// timed, not the process's start or the main window's.
//
// rss_kept_MiB: as for the later openings, and likewise averaged.
void first_open_manager(benchmark::State& state, const char* kind)
{
    const std::string command = "'/proc/" + std::to_string(getpid()) + "/exe' " + first_opening_option + kind + " '" +
                                first_opening_folder(int(state.range(0))) + "' " + std::to_string(sample_years(state));
    double kept = 0;
    for (auto _ : state) {
        std::FILE* child = popen(command.c_str(), "r");
        double ms = 0;
        double bytes = 0;
        const bool read = child && std::fscanf(child, "%lf %lf", &ms, &bytes) == 2;
        const int status = child ? pclose(child) : -1;
        if (!read || status != 0) {
            state.SkipWithError("the first opening failed");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        kept += bytes;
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
    open_manager<Tfrm_schedule_manage>(
        state, [](OpenSample& open) { show_schedule_manage(open.day.tasks, open.state.database, nullptr); });
}
BENCHMARK(BM_open_task_manager)->Apply(each_sample_size)->Unit(benchmark::kMillisecond);

void BM_first_open_task_manager(benchmark::State& state)
{
    first_open_manager(state, "task");
}
// Each iteration a process: a few, not as many as the timing would ask for.
BENCHMARK(BM_first_open_task_manager)->Apply(each_sample_size)->UseManualTime()->Iterations(5)
    ->Unit(benchmark::kMillisecond);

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
    open_manager<Tfrm_note_manage>(
        state, [](OpenSample& open) { show_note_manage(open.day.note, open.state.database, nullptr); });
}
BENCHMARK(BM_open_note_manager)->Apply(each_sample_size)->Unit(benchmark::kMillisecond);

void BM_first_open_note_manager(benchmark::State& state)
{
    first_open_manager(state, "note");
}
BENCHMARK(BM_first_open_note_manager)->Apply(each_sample_size)->UseManualTime()->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strncmp(argv[1], first_opening_option, std::strlen(first_opening_option)) == 0) {
        const std::string kind = argv[1] + std::strlen(first_opening_option);
        const std::string folder = argv[2];
        const int years = std::atoi(argv[3]);
        int qt_argc = 1;
        return run_offscreen(qt_argc, argv, [&] {
            return kind == "task" ? first_opening<Tfrm_schedule_manage>(folder, years, 0, "Button8")
                                  : first_opening<Tfrm_note_manage>(folder, years, 1, "Button9");
        });
    }
    return run_offscreen_benchmarks(argc, argv);
}
