#include "models/main/manager_handover.h"

#include "models/main/day_note.h"
#include "models/main/day_selection.h"
#include "models/main/day_tasks.h"

ManagerHandover::ManagerHandover(AppState& state, MonthShown& month, DayTasks& tasks, DayNote& note)
    : state_(state), month_(month), tasks_(tasks), note_(note)
{
}

void ManagerHandover::open_task_manager(const std::function<void()>& show_manager)
{
    tasks_.savedata2fx_schedule(tasks_.grid_for_view(), state_.sel_daykey);
    show_manager();
    // A shutdown step that ran while the manager was open closed the database.
    if (state_.closed)
        return;
    month_.refill_month();
    tasks_.load_tasks();
}

void ManagerHandover::open_note_manager(const std::function<void()>& show_manager)
{
    show_manager();
    if (state_.closed)
        return;
    month_.refill_month();
    note_.load_shown_note();
}
