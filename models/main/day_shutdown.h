#pragma once
// The day's part of the shutdown step: what is pending stored, the database
// closed. AppSession runs it, once.

#include "models/main/app_state.h"

#include <functional>
#include <string>
#include <vector>

class DayNote;
class DayTasks;

class DayShutdown {
public:
    DayShutdown(AppState& state, DayTasks& tasks, DayNote& note);

    // `save_settings`, the pending task changes (an open task manager's list
    // under its day), an open note manager's changed note, the database
    // closed; from then on nothing is loaded or stored (AppState::closed).
    // Every step runs even when one before it failed; nothing is drawn again.
    // Returns the failures' texts.
    std::vector<std::string> doformclose(const std::function<void()>& save_settings);

private:
    AppState& state_;
    DayTasks& tasks_;
    DayNote& note_;
};
