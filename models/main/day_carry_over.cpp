#include "models/main/day_carry_over.h"

#include "models/main/day_selection.h"
#include "models/main/day_tasks.h"
#include "models/tasks/task_store.h"

DayCarryOver::DayCarryOver(AppState& state, MonthShown& month, DayTasks& tasks)
    : state_(state), month_(month), tasks_(tasks)
{
}

CarryOver DayCarryOver::carry_over_start() const
{
    return ::carry_over_start(tasks_.task_grid());
}

CarryOver DayCarryOver::carry_over_finish(const std::optional<TaskChangeResult>& answer)
{
    CarryOver step = ::carry_over_finish(tasks_.task_grid(), state_.sel_daykey, answer);
    if (step.kind != CarryOver::Kind::insert || !tasks_.tasks_readable())
        return step;
    if (step.remove_source) {
        // The list changes only once the move is stored.
        TaskGrid without = tasks_.task_grid();
        without.remove_current();
        move_task(state_.database, step.target_key, step.copy, state_.sel_daykey, without.rows_to_save());
        tasks_.stored_as(std::move(without));
    } else {
        insert_task(state_.database, step.target_key, step.copy);
    }
    month_.fill_month(answer->date);
    return step;
}
