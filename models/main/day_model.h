#pragma once
// The selected day as the main window shows it, in one model per job: the
// selection and the month on show, the day's task list, its note, carry-over,
// the handover to the managers, the task reminder's count and the day's part
// of the shutdown. Toolkit-free: the window forwards what the user does to
// these and redraws through DayView.
//
// Operations that throw (a database failure, an unwritable file) leave each
// model consistent; see each for how.

#include "models/main/app_state.h"
#include "models/main/day_carry_over.h"
#include "models/main/day_note.h"
#include "models/main/day_selection.h"
#include "models/main/day_shutdown.h"
#include "models/main/day_task_check.h"
#include "models/main/day_tasks.h"
#include "models/main/day_view.h"
#include "models/main/manager_handover.h"

struct DayModel {
    DayModel(AppState& state, DayView& view)
        : month(state, view),
          tasks(state, view, month),
          note(state, view, month),
          selection(state, month, tasks, note),
          carry_over(state, month, tasks),
          managers(state, month, tasks, note),
          task_check(state, tasks),
          shutdown(state, tasks, note)
    {
    }
    DayModel(const DayModel&) = delete;
    DayModel& operator=(const DayModel&) = delete;

    MonthShown month;
    DayTasks tasks;
    DayNote note;
    DaySelection selection;
    DayCarryOver carry_over;
    ManagerHandover managers;
    DayTaskCheck task_check;
    DayShutdown shutdown;
};
