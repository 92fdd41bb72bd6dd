#include "models/main/day_shutdown.h"

#include "models/main/day_note.h"
#include "models/main/day_tasks.h"

#include <exception>

DayShutdown::DayShutdown(AppState& state, DayTasks& tasks, DayNote& note) : state_(state), tasks_(tasks), note_(note) {}

std::vector<std::string> DayShutdown::doformclose(const std::function<void()>& save_settings)
{
    std::vector<std::string> failures;
    state_.closed = true;
    const auto step = [&failures](const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& e) {
            failures.emplace_back(e.what());
        }
    };
    step(save_settings);
    step([this] { tasks_.store_pending_tasks(); });
    step([this] { note_.store_open_note(); });
    step([this] { state_.database.close_database(); });
    return failures;
}
