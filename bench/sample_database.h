#pragma once
// The database every benchmark over stored days reads: 100,000 tasks and
// 20,000 notes, each on a uniformly random day of 1901-2050.

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

inline constexpr int sample_task_count = 100'000;
inline constexpr int sample_note_count = 20'000;

// First and last day the sample rows are spread over.
inline constexpr std::chrono::sys_days sample_first_day{std::chrono::year{1901} / 1 / 1};
inline constexpr std::chrono::sys_days sample_last_day{std::chrono::year{2050} / 12 / 31};

// A uniformly random day of sample_first_day .. sample_last_day.
std::chrono::sys_days random_sample_day(std::mt19937& random);

// A private temporary folder holding the sample data file under the program's
// own data file name; built complete on construction, removed with the object.
class SampleDatabase {
public:
    SampleDatabase();
    ~SampleDatabase();
    SampleDatabase(const SampleDatabase&) = delete;
    SampleDatabase& operator=(const SampleDatabase&) = delete;

    // The folder: usable as the main window's program folder.
    const std::filesystem::path& folder() const { return folder_; }
    // The data file inside the folder.
    const std::string& path() const { return path_; }

private:
    std::filesystem::path folder_;
    std::string path_;
};

// The sample database of this process, built on first use and removed at exit.
const SampleDatabase& sample_database();
