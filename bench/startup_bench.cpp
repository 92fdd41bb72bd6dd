// Start-up of the whole program against the least a Qt Widgets window costs:
// Kelvara and the minimal window (minimal_window.cpp, same size, kind,
// compiler and flags) run in turn under one private Xvfb, the order flipping
// at each repetition, and each reports
//   - the time from just before the process is started to its first paint:
//     first_paint_shim is preloaded into both and writes the moment of the
//     first flush of the window's pixels to the X server, then holds the
//     program there until the harness kills it;
//   - the peak memory up to that moment (the child's ru_maxrss from wait4).
// The figures are counters; run with repetitions and read the medians
// (scripts/bench does). The iteration time is Kelvara's time. An argument
// after the benchmark's own options names another program to time in
// Kelvara's place: an earlier build, say, or one_line_window.cpp.
//
// Kelvara runs from a program folder of its own under $TMPDIR (a hard link to
// the built program, so that it finds its files in that folder), with a
// private HOME and XDG_RUNTIME_DIR for its single-instance lock:
//   startup_warm   the folder holds the data file and the settings file of an
//                  earlier run that ended normally;
//   startup_first  the folder holds only the program: the data file is built
//                  during start-up (keep $TMPDIR on a disk: its flushes count).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

long long monotonic_ns()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Start {
    double ms = 0;   // start to first paint
    double mb = 0;   // peak resident memory, MiB
};

// Reads one line from fd within timeout_ms; empty when nothing came.
std::string read_line(int fd, int timeout_ms)
{
    std::string text;
    const long long deadline = monotonic_ns() + timeout_ms * 1000000LL;
    while (text.find('\n') == std::string::npos) {
        const long long left_ms = (deadline - monotonic_ns()) / 1000000;
        pollfd p {fd, POLLIN, 0};
        if (left_ms <= 0 || poll(&p, 1, int(left_ms)) <= 0)
            return {};
        char buffer[64];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return {};
        text.append(buffer, std::size_t(n));
    }
    return text;
}

std::string kelvara_program = KELVARA_PATH;

// One private Xvfb, a private home and the program folders, for the whole run.
class Stage {
public:
    Stage()
    {
        std::string pattern = (fs::temp_directory_path() / "kelvara-startup-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        root_ = pattern;
        for (const char* folder : {"home", "runtime", "warm", "first", "minimal"})
            fs::create_directories(root_ / folder);
        fs::permissions(root_ / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        for (const char* folder : {"warm", "first"}) {
            std::error_code error;
            fs::create_hard_link(kelvara_program, root_ / folder / "Kelvara", error);
            if (error)
                fs::copy_file(kelvara_program, root_ / folder / "Kelvara");
        }
        start_xvfb();
    }

    ~Stage()
    {
        if (xvfb_ > 0) {
            kill(xvfb_, SIGTERM);
            waitpid(xvfb_, nullptr, 0);
        }
        std::error_code error;
        fs::remove_all(root_, error);
    }

    bool ready() const { return !display_.empty(); }

    // Runs program until its first paint (hold = it is then killed) or, without
    // hold, until the first paint and then asks it to end with SIGTERM.
    std::optional<Start> run(const std::string& program, bool hold)
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return std::nullopt;
        fcntl(fds[1], F_SETFD, 0);  // the write end goes to the child

        std::vector<std::string> env_text = {
            "HOME=" + (root_ / "home").string(),
            "XDG_RUNTIME_DIR=" + (root_ / "runtime").string(),
            "XDG_CONFIG_HOME=" + (root_ / "home" / ".config").string(),
            "DISPLAY=" + display_,
            "QT_QPA_PLATFORM=xcb",
            std::string("LD_PRELOAD=") + FIRST_PAINT_SHIM_PATH,
            "FIRST_PAINT_FD=" + std::to_string(fds[1]),
        };
        if (hold)
            env_text.push_back("FIRST_PAINT_HOLD=1");
        static const char* const replaced[] = {"HOME=", "XDG_RUNTIME_DIR=", "XDG_CONFIG_HOME=", "DISPLAY=",
                                               "QT_QPA_PLATFORM=", "LD_PRELOAD=", "WAYLAND_DISPLAY=",
                                               "FIRST_PAINT_"};
        for (char** e = environ; *e; ++e) {
            bool keep = true;
            for (const char* prefix : replaced)
                keep = keep && std::strncmp(*e, prefix, std::strlen(prefix)) != 0;
            if (keep)
                env_text.push_back(*e);
        }
        std::vector<char*> envp;
        for (std::string& e : env_text)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string path = program;
        char* argv[] = {path.data(), nullptr};

        const long long started = monotonic_ns();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data());
        close(fds[1]);
        if (spawned != 0) {
            close(fds[0]);
            return std::nullopt;
        }
        const std::string line = read_line(fds[0], 30000);
        close(fds[0]);
        kill(pid, hold || line.empty() ? SIGKILL : SIGTERM);
        int status = 0;
        rusage usage {};
        wait4(pid, &status, 0, &usage);
        if (line.empty())
            return std::nullopt;
        return Start {double(std::atoll(line.c_str()) - started) / 1e6, double(usage.ru_maxrss) / 1024.0};
    }

    std::string kelvara(const char* folder) const { return (root_ / folder / "Kelvara").string(); }
    fs::path folder(const char* name) const { return root_ / name; }

private:
    void start_xvfb()
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::string xvfb = "Xvfb";
        std::vector<std::string> args = {xvfb, "-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten",
                                         "tcp", "-noreset"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawnp(&xvfb_, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned == 0) {
            const std::string line = read_line(fds[0], 30000);
            if (!line.empty())
                display_ = std::string(":").append(line, 0, line.find('\n'));
        } else {
            xvfb_ = 0;
        }
        close(fds[0]);
    }

    fs::path root_;
    pid_t xvfb_ = 0;
    std::string display_;
};

Stage& stage()
{
    static Stage instance;
    return instance;
}

// One repetition: both programs once, in the order the repetition's parity gives.
void run_pair(benchmark::State& state, const char* folder, bool first_start)
{
    Stage& s = stage();
    if (!s.ready()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    static int repetition = 0;
    const bool kelvara_first = repetition++ % 2 == 0;
    std::optional<Start> kelvara;
    std::optional<Start> minimal;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == kelvara_first) {
                if (first_start)
                    for (const char* file : {"vkomtpn.db", "vkoset.trvi"})
                        fs::remove(s.folder(folder) / file);
                kelvara = s.run(s.kelvara(folder), true);
            } else {
                minimal = s.run(MINIMAL_WINDOW_PATH, true);
            }
        }
        if (!kelvara || !minimal) {
            state.SkipWithError("a program showed no window");
            return;
        }
        state.SetIterationTime(kelvara->ms / 1000);
    }
    state.counters["Kelvara_ms"] = kelvara->ms;
    state.counters["minimal_ms"] = minimal->ms;
    state.counters["Kelvara_MB"] = kelvara->mb;
    state.counters["minimal_MB"] = minimal->mb;
}

// Warm start: the files of an earlier run that ended normally (SIGTERM runs
// the shutdown step, which writes the settings file) are in the folder. A
// warm-up start of each program, unmeasured, comes first.
void startup_warm(benchmark::State& state)
{
    static const bool prepared = [] {
        Stage& s = stage();
        return s.ready() && s.run(s.kelvara("warm"), false) && s.run(MINIMAL_WINDOW_PATH, true);
    }();
    if (!prepared) {
        state.SkipWithError("the warm folder could not be prepared");
        return;
    }
    run_pair(state, "warm", false);
}
BENCHMARK(startup_warm)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// First start: an empty program folder each time.
void startup_first(benchmark::State& state)
{
    run_pair(state, "first", true);
}
BENCHMARK(startup_first)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    // Medians need repetitions: 21 unless the options ask for another number.
    std::vector<char*> args(argv, argv + argc);
    std::string default_repetitions = "--benchmark_repetitions=21";
    bool repetitions_given = false;
    for (char* arg : args)
        repetitions_given = repetitions_given || std::strncmp(arg, "--benchmark_repetitions", 23) == 0;
    if (!repetitions_given)
        args.insert(args.begin() + 1, default_repetitions.data());
    argc = int(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "usage: %s [benchmark options] [Kelvara program]\n", argv[0]);
        return 2;
    }
    if (argc == 2)
        kelvara_program = fs::absolute(argv[1]).string();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
