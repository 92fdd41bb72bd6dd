// Cost of one whole run of the integration helper as Kelvara starts it: a new
// process that reads the settings file, applies both steps and exits. The
// built grv_reg runs from a temporary program folder with a private home and
// configuration folder.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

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
    char path[] = "/bin/true";
    char* argv[] = {path, nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, path, nullptr, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) != pid)
            state.SkipWithError("/bin/true failed");
    }
}
BENCHMARK(spawn_true)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
