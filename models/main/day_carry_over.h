#pragma once
// Carry-over of the main list's current task to another day ("顺延"): what to
// do before the dialog, and after it.

#include "models/main/app_state.h"
#include "models/tasks/carry_over.h"

#include <optional>

class DayTasks;
class MonthShown;

class DayCarryOver {
public:
    DayCarryOver(AppState& state, MonthShown& month, DayTasks& tasks);

    // Whether the dialog is asked, or why not.
    CarryOver carry_over_start() const;
    // After the dialog: a move stores the copy and the day without the task
    // in one transaction before the list changes; a copy stores the copy
    // alone. Then the month of the target date is shown. A failed store
    // changes neither day nor the list.
    CarryOver carry_over_finish(const std::optional<TaskChangeResult>& answer);

private:
    AppState& state_;
    MonthShown& month_;
    DayTasks& tasks_;
};
