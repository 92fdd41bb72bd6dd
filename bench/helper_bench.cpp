// Cost of one whole run of the integration helper as Kelvara starts it: a new
// process that reads the settings file, applies both steps and exits. The
// built grv_reg runs from a temporary program folder with a private home and
// configuration folder. helper_against_true compares it with the least a
// process costs: each helper run is paired with a run of /bin/true, the two
// taking turns in going first, and the ratio reported is the median of the
// pairs' ratios, with their smallest and largest.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

double monotonic_ms()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Starts /bin/true and waits for it; false when that failed.
bool run_true()
{
    char path[] = "/bin/true";
    char* argv[] = {path, nullptr};
    pid_t pid = 0;
    int status = 0;
    return posix_spawn(&pid, path, nullptr, nullptr, argv, environ) == 0 && waitpid(pid, &status, 0) == pid;
}

double median_of(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

class HelperFolder {
public:
    explicit HelperFolder(const char* settings)
    {
        std::string pattern = (fs::temp_directory_path() / "kelvara-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        root_ = pattern;
        fs::create_directories(root_ / "app");
        fs::create_directories(root_ / "home" / "Desktop");
        helper_ = (root_ / "app" / "grv_reg").string();
        fs::copy_file(GRV_REG_PATH, helper_);
        std::ofstream(root_ / "app" / "vkoset.trvi", std::ios::binary) << settings;

        env_text_ = {"HOME=" + (root_ / "home").string(), "XDG_CONFIG_HOME=" + (root_ / "config").string()};
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "HOME=", 5) != 0 && std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0)
                env_text_.push_back(*e);
        for (std::string& e : env_text_)
            envp_.push_back(e.data());
        envp_.push_back(nullptr);
    }
    ~HelperFolder() { fs::remove_all(root_); }

    // Starts the helper and waits for it; false when it failed.
    bool run()
    {
        char* argv[] = {helper_.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, helper_.c_str(), nullptr, nullptr, argv, envp_.data()) != 0)
            return false;
        int status = 0;
        return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    fs::path root_;
    std::string helper_;
    std::vector<std::string> env_text_;
    std::vector<char*> envp_;
};

// Both wanted, as after most confirmations: the shortcut is written afresh,
// the start-up entry is found identical and left alone.
void helper_run_both_on(benchmark::State& state)
{
    HelperFolder folder("[option]\r\ndesktoplink=1\r\nautorun=1\r\n");
    for (auto _ : state)
        if (!folder.run())
            state.SkipWithError("grv_reg failed");
}
BENCHMARK(helper_run_both_on)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both unwanted: two deletions of files that are already gone.
void helper_run_both_off(benchmark::State& state)
{
    HelperFolder folder("[option]\r\ndesktoplink=0\r\nautorun=0\r\n");
    for (auto _ : state)
        if (!folder.run())
            state.SkipWithError("grv_reg failed");
}
BENCHMARK(helper_run_both_off)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor on this machine: starting and waiting for a process that does nothing.
void spawn_true(benchmark::State& state)
{
    for (auto _ : state)
        if (!run_true())
            state.SkipWithError("/bin/true failed");
}
BENCHMARK(spawn_true)->Unit(benchmark::kMillisecond)->UseRealTime();

// The helper against /bin/true, pair by pair; the iteration time is a pair's.
void helper_against_true(benchmark::State& state, const char* settings)
{
    HelperFolder folder(settings);
    std::vector<double> helper_ms;
    std::vector<double> true_ms;
    std::vector<double> ratios;
    bool helper_first = true;
    for (auto _ : state) {
        double helper = 0;
        double floor = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const double started = monotonic_ms();
            if ((turn == 0) == helper_first) {
                if (!folder.run())
                    state.SkipWithError("grv_reg failed");
                helper = monotonic_ms() - started;
            } else {
                if (!run_true())
                    state.SkipWithError("/bin/true failed");
                floor = monotonic_ms() - started;
            }
        }
        helper_first = !helper_first;
        helper_ms.push_back(helper);
        true_ms.push_back(floor);
        ratios.push_back(helper / floor);
    }
    if (ratios.empty())
        return;
    state.counters["grv_reg_ms"] = median_of(helper_ms);
    state.counters["true_ms"] = median_of(true_ms);
    state.counters["ratio"] = median_of(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
}
BENCHMARK_CAPTURE(helper_against_true, both_on, "[option]\r\ndesktoplink=1\r\nautorun=1\r\n")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(helper_against_true, both_off, "[option]\r\ndesktoplink=0\r\nautorun=0\r\n")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
