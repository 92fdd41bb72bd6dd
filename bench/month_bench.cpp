// The month view's cell computation: calendar texts for every day and two mark
// look-ups per day against the sample databases (bench/sample_database.h), the
// number of tasks being the argument; and the calendar texts alone. Each also
// with the "休"/"班" marks of the built-in holiday years.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "bench/sample_database.h"
#include "calendar/holiday_files.h"
#include "models/main/month_cells.h"
#include "store/sqlite_database.h"

using namespace std::chrono;

namespace {

// A sample data file, open for the whole run; closed before the file goes.
struct OpenSample {
    TSQLiteDatabase database;

    explicit OpenSample(int task_count) { database.open_database(sample_database(task_count).path()); }
    ~OpenSample() { database.close_database(); }
};

TSQLiteDatabase& sample(int task_count)
{
    static std::map<int, std::unique_ptr<OpenSample>> open;
    std::unique_ptr<OpenSample>& sample = open[task_count];
    if (!sample)
        sample = std::make_unique<OpenSample>(task_count);
    return sample->database;
}

// Months 2000-01 .. 2054-12 in turn: within and beyond the stored days.
year_month_day month_number(int i)
{
    const int months = i % 660;
    return year{2000 + months / 12} / month{static_cast<unsigned>(months % 12 + 1)} / day{15};
}

// The built-in holiday years, read once.
const HolidayCalendar& holidays()
{
    static const HolidayCalendar calendar = built_in_holidays();
    return calendar;
}

MonthOptions with_marks()
{
    MonthOptions options;
    options.holidays = &holidays();
    return options;
}

void BM_month_model_database(benchmark::State& state)
{
    TSQLiteDatabase& database = sample(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        MonthModel model = month_model(month_number(i++), database);
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_month_model_database)->Apply(each_sample_size)->Unit(benchmark::kMicrosecond);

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

void BM_month_model_database_holiday_marks(benchmark::State& state)
{
    TSQLiteDatabase& database = sample(int(state.range(0)));
    const MonthOptions options = with_marks();
    int i = 0;
    for (auto _ : state) {
        MonthModel model = month_model(month_number(i++), database, options);
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_month_model_database_holiday_marks)->Apply(each_sample_size)->Unit(benchmark::kMicrosecond);

void BM_month_model_calendar_only_holiday_marks(benchmark::State& state)
{
    const auto none = [](const std::string&) { return false; };
    const MonthOptions options = with_marks();
    int i = 0;
    for (auto _ : state) {
        MonthModel model = month_model(month_number(i++), none, none, options);
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_month_model_calendar_only_holiday_marks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
