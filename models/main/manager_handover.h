#pragma once
// The day handed over to the task and note managers from the main window, and
// taken back once they have closed, so that the main window shows what the
// manager left.

#include "models/main/app_state.h"

#include <functional>

class DayNote;
class DayTasks;
class MonthShown;

class ManagerHandover {
public:
    ManagerHandover(AppState& state, MonthShown& month, DayTasks& tasks, DayNote& note);

    // The task manager: the main list stored if changed, `show_manager` run,
    // then the month refilled and the selected day's tasks loaded again.
    void open_task_manager(const std::function<void()>& show_manager);
    // The note manager likewise: `show_manager`, then the month refilled and
    // the selected day's note loaded again.
    void open_note_manager(const std::function<void()>& show_manager);

private:
    AppState& state_;
    MonthShown& month_;
    DayTasks& tasks_;
    DayNote& note_;
};
