// The crash test's writer: opens the data file in the folder given and saves
// generation after generation of crash_days through the program's own save
// operations (a day's tasks, a day's note, the anniversary table, a carry-over
// move), until it is killed. After every save it writes "<generation> <what>"
// as a line to standard output.
//
// Usage: crash_writer <folder> <first generation>

#include "models/anniversaries/anniversary_list.h"
#include "models/anniversaries/anniversary_store.h"
#include "models/main/day_model.h"
#include "models/tasks/task_store.h"
#include "store/database_file.h"
#include "store/day_key.h"
#include "tests/store/crash_days.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

class NoView : public DayView {
public:
    void show_month(const MonthModel&) override {}
    void show_tasks() override {}
    void show_note(const std::string&) override {}
};

void report(long n, const std::string& what)
{
    std::printf("%ld %s\n", n, what.c_str());
    std::fflush(stdout);
}

// Carries the moving task from whichever of the two days holds it to the
// other, as the carry-over dialog's "删除原任务" without "设置变更标识" does.
void move_once(AppState& state, DayModel& day)
{
    using namespace crash_days;
    const auto on_from = load_day_tasks(state.database, day_key(move_from));
    const bool from_holds = std::find(on_from.begin(), on_from.end(), mover) != on_from.end();
    const std::chrono::year_month_day source = from_holds ? move_from : move_to;
    const std::chrono::year_month_day target = from_holds ? move_to : move_from;
    day.selection.select_day(int(unsigned(source.day())));
    const TaskGrid& grid = day.tasks.task_grid();
    int row = 1;
    while (row < grid.row_count() && grid.row(row) != mover)
        ++row;
    if (row == grid.row_count())
        throw std::runtime_error("the moving task is on neither day");
    day.tasks.grid_for_view().select(row);
    const CarryOver step = day.carry_over.carry_over_finish(TaskChangeResult {target, true, false});
    if (step.kind != CarryOver::Kind::insert)
        throw std::runtime_error("the move was refused");
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: crash_writer <folder> <first generation>\n");
        return 2;
    }
    try {
        using namespace crash_days;
        AppState state;
        state.program_folder = std::string(argv[1]) + "/";
        open_or_create_database(state.database, state.program_folder + data_file_name);
        NoView view;
        DayModel day(state, view);
        day.selection.show_first_day(move_from);
        // The move comes after every day, so that kills often find one under way.
        for (long n = std::atol(argv[2]);; ++n) {
            for (std::size_t i = 0; i < saved_days.size(); ++i) {
                TaskGrid grid;
                for (const TaskRow& row : day_tasks(i, n))
                    grid.add(row);
                day.tasks.savedata2fx_schedule2(grid, day_key(saved_days[i]));
                report(n, "tasks " + std::to_string(i));
                day.note.savedata2fx_note2(day_note(i, n), day_key(saved_days[i]));
                report(n, "note " + std::to_string(i));
                move_once(state, day);
                report(n, "move");
            }
            AnniversaryList list;
            for (const AnniversaryRow& row : anniversaries(n))
                list.add(row);
            replace_anniversaries(state.database, list.rows_to_save());
            report(n, "anniversaries");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "crash_writer: %s\n", e.what());
        return 1;
    }
}
