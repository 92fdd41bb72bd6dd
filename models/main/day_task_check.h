#pragma once
// The task reminder's count of today's tasks, from the main list or the data file.

#include "models/anniversaries/task_reminder.h"
#include "models/main/app_state.h"

#include <chrono>

class DayTasks;

class DayTaskCheck {
public:
    DayTaskCheck(AppState& state, const DayTasks& tasks);

    // The list on show when today is selected (unsaved changes included),
    // otherwise today's stored tasks.
    TaskCount taskcheck(std::chrono::year_month_day today);

private:
    AppState& state_;
    const DayTasks& tasks_;
};
