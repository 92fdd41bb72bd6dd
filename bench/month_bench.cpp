// The month view's cell computation: calendar texts for every day and two mark
// look-ups per day against a data file of 100,000 tasks and 20,000 notes.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "app/month_cells.h"
#include "store/database_file.h"
#include "store/day_key.h"
#include "store/sqlite_database.h"

using namespace std::chrono;

namespace {

constexpr int task_days = 10'000;  // 10 tasks a day
constexpr int tasks_per_day = 10;
constexpr int note_days = 20'000;  // one note a day
const sys_days first_day = sys_days{2000y / 1 / 1};

void exec(sqlite3* connection, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(connection, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "sqlite3_exec failed";
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

void insert_rows(const std::string& path)
{
    sqlite3* connection = nullptr;
    if (sqlite3_open(path.c_str(), &connection) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path);
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> guard(connection, sqlite3_close);
    exec(connection, "BEGIN TRANSACTION");

    sqlite3_stmt* task = nullptr;
    sqlite3_prepare_v2(connection, "INSERT INTO zor_schedule (sDate, lb, sState, sItem) VALUES (?, 'A', '进行中', ?)",
                       -1, &task, nullptr);
    for (int d = 0; d < task_days; ++d) {
        const std::string key = day_key(year_month_day{first_day + days{d}});
        for (int i = 0; i < tasks_per_day; ++i) {
            const std::string text = "任务 " + std::to_string(i);
            sqlite3_bind_text(task, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(task, 2, text.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(task);
            sqlite3_reset(task);
        }
    }
    sqlite3_finalize(task);

    // Notes on every other day, so that months hold both marked and unmarked days.
    sqlite3_stmt* note = nullptr;
    sqlite3_prepare_v2(connection, "INSERT INTO zor_note (sDate, sNote) VALUES (?, '今天的笔记')", -1, &note, nullptr);
    for (int d = 0; d < note_days; ++d) {
        const std::string key = day_key(year_month_day{first_day + days{2 * d}});
        sqlite3_bind_text(note, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(note);
        sqlite3_reset(note);
    }
    sqlite3_finalize(note);
    exec(connection, "COMMIT");
}

// A data file built once per run in a private temporary folder.
struct Fixture {
    std::filesystem::path folder;
    TSQLiteDatabase database;

    Fixture()
    {
        folder = std::filesystem::temp_directory_path() / ("kelvara_month_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const std::string path = (folder / "vkomtpn.db").string();
        open_or_create_database(database, path);
        database.close_database();
        insert_rows(path);
        open_or_create_database(database, path);
    }

    ~Fixture()
    {
        database.close_database();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

// Months 2000-01 .. 2054-xx in turn: within and beyond the stored days.
year_month_day month_number(int i)
{
    const int months = i % 660;
    return year{2000 + months / 12} / month{static_cast<unsigned>(months % 12 + 1)} / day{15};
}

void BM_month_model_database(benchmark::State& state)
{
    TSQLiteDatabase& database = fixture().database;
    int i = 0;
    for (auto _ : state) {
        MonthModel model = month_model(month_number(i++), database);
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_month_model_database)->Unit(benchmark::kMicrosecond);

void BM_month_model_calendar_only(benchmark::State& state)
{
    const auto none = [](const std::string&) { return false; };
    int i = 0;
    for (auto _ : state) {
        MonthModel model = month_model(month_number(i++), none, none);
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_month_model_calendar_only)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
