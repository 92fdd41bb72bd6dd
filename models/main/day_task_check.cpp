#include "models/main/day_task_check.h"

#include "models/main/day_tasks.h"
#include "models/tasks/task_store.h"
#include "store/day_key.h"

DayTaskCheck::DayTaskCheck(AppState& state, const DayTasks& tasks) : state_(state), tasks_(tasks) {}

TaskCount DayTaskCheck::taskcheck(std::chrono::year_month_day today)
{
    const std::string key = day_key(today);
    if (key == state_.sel_daykey)
        return count_tasks(tasks_.task_grid());
    TaskGrid stored;
    stored.load(load_day_tasks(state_.database, key));
    return count_tasks(stored);
}
