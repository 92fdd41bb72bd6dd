#include "models/main/session.h"

#include "calendar/holiday_files.h"
#include "common/gbk.h"
#include "common/program_files.h"
#include "common/single_instance.h"
#include "models/anniversaries/task_reminder.h"
#include "models/main/clock.h"
#include "settings/settings.h"
#include "store/database_file.h"

#include <cstdio>
#include <exception>

AppSession::AppSession(SessionFolders folders, const Clock& clock, DayView& view, int lock_wait)
    : clock_(clock), day_(state_, view), anniversary_reminder_(state_.database)
{
    state_.database.set_lock_wait(lock_wait);
    state_.program_folder = std::move(folders.program_folder);
    state_.data_folder = std::move(folders.data.folder);
    data_folder_refusal_ = std::move(folders.data.refusal);
}

AppSession::AppSession(std::string program_folder, const Clock& clock, DayView& view, int lock_wait)
    : AppSession(SessionFolders {program_folder, {program_folder, {}}}, clock, view, lock_wait)
{
}

AppSession::~AppSession() = default;

SessionStart AppSession::start(const StartSteps& steps)
{
    // Start-up runs once per session.
    if (phase_ != Phase::created)
        return {phase_ == Phase::refused ? SessionStart::Outcome::second_instance : SessionStart::Outcome::failed, {}};
    if (!apponlyonetime()) {
        // A mark that could not be set up cannot tell a second copy from the
        // first: the start fails with its reason, before anything is read.
        if (!instance_mark_->failure().empty()) {
            phase_ = Phase::failed;
            return {SessionStart::Outcome::failed, instance_mark_->failure()};
        }
        phase_ = Phase::refused;
        return {SessionStart::Outcome::second_instance, {}};
    }
    try {
        initvar();
        initapp_fromlocalset();
        if (steps.settings_read)
            steps.settings_read();
        initapp_fromfx();
        if (steps.database_open)
            steps.database_open();
        state_.sel_daykey.clear();
        start_date_ = clock_.today();
    } catch (const std::exception& e) {
        phase_ = Phase::failed;
        // Nothing of a failed start-up is written: a connection that did open
        // is let go without a write.
        try {
            state_.database.close_database();
        } catch (const std::exception&) {
        }
        return {SessionStart::Outcome::failed,
                data_folder_refusal_.empty() ? std::string(e.what()) : data_folder_refusal_ + "\n" + e.what()};
    }
    phase_ = Phase::running;
    return {SessionStart::Outcome::ok, {}};
}

bool AppSession::apponlyonetime()
{
    instance_mark_ = std::make_unique<SingleInstanceMark>(single_instance_name);
    return instance_mark_->claimed();
}

void AppSession::initvar()
{
    state_.program_folder = with_trailing_separator(state_.program_folder);
    state_.data_folder = with_trailing_separator(state_.data_folder);
    state_.tasks_dirty = false;
    state_.taskhint_showing = false;
}

void AppSession::initapp_fromlocalset()
{
    state_.settings = read_settings(state_.data_folder + settings_file_name);
    read_holidays();
}

void AppSession::read_holidays()
{
    const std::string folder = state_.data_folder + holiday_folder_name;
    HolidayFiles files = read_holiday_folder(path_from_utf8(folder));
    for (const RefusedHolidayFile& refused : files.refused)
        std::fprintf(stderr, "节假日文件未使用：%s/%s：%s\n", folder.c_str(), refused.file_name.c_str(),
                     refused.reason.c_str());
    state_.holidays = holiday_calendar_with(files);
    state_.refused_holiday_files = std::move(files.refused);
}

void AppSession::initapp_fromfx()
{
    state_.data_file_path = state_.data_folder + data_file_name;
    open_or_create_database(state_.database, state_.data_file_path);
}

void AppSession::show_first_day()
{
    day_.selection.show_first_day(start_date_);
}

std::vector<std::string> AppSession::check_anniversaries()
{
    if (!running())
        return {};
    return anniversary_reminder_.check(clock_.today());
}

std::optional<std::string> AppSession::taskcheck()
{
    if (!running() || state_.taskhint_showing)
        return std::nullopt;
    return task_reminder_text(day_.task_check.taskcheck(clock_.today()));
}

void AppSession::save_local_trvi(ScreenPoint where)
{
    Settings s = state_.settings;
    s.pos_top = where.y;
    s.pos_left = where.x;
    write_settings(state_.data_folder + settings_file_name, s);
}

std::vector<std::string> AppSession::doformclose(ScreenPoint where)
{
    // The one place that keeps the shutdown to a single run.
    if (!running())
        return {};
    phase_ = Phase::closed;
    std::vector<std::string> failures = day_.shutdown.doformclose([this, where] { save_local_trvi(where); });
    shutdown_failed_ = !failures.empty();
    return failures;
}
