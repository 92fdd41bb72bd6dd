#pragma once
// One run of the main program from start-up to shutdown, without a window:
// the single-instance mark, AppState, the selected day and the anniversary
// check. The main window creates it, shows what it reports and asks it what
// its timers run.

#include "models/anniversaries/anniversary_check.h"
#include "models/main/app_state.h"
#include "models/main/day_model.h"
#include "models/main/window_placement.h"
#include "store/data_folder.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Clock;
class SingleInstanceMark;

// The mark that tells the running copy apart from a second one.
inline constexpr char single_instance_name[] = "scr_gravlet_vko";
// The box a second copy shows before it ends.
inline constexpr char second_instance_message[] = "“Kelvara”已运行！";

// How start-up ended.
struct SessionStart {
    enum class Outcome {
        ok,               // running: the settings are read and the database is open
        second_instance,  // another copy runs: no file was read or written
        failed,           // a step failed (`error`), the single-instance mark's set-up
                          // included: nothing was written, nothing is open
    };
    Outcome outcome = Outcome::ok;
    std::string error;
};

// What the window arms at the start-up steps that make it possible; either may be empty.
struct StartSteps {
    std::function<void()> settings_read;  // after initapp_fromlocalset: the task reminder
    std::function<void()> database_open;  // after initapp_fromfx: the anniversary check's timer
};

// Where the program runs from and where its data lives.
struct SessionFolders {
    std::string program_folder;  // the program's files, the helper among them
    DataFolderChoice data;       // the settings file and the data file
};

class AppSession {
public:
    // `folders` names the program's folder and the data's; `clock` answers
    // every "what day is it"; `view` redraws the day. A refusal in the data
    // folder's choice leads the text of a start-up that fails. `lock_wait`
    // (milliseconds) is how long a statement waits for another program's
    // lock on the data file once started.
    AppSession(SessionFolders folders, const Clock& clock, DayView& view, int lock_wait = lock_wait_ms);
    // One folder holds the program and its data.
    AppSession(std::string program_folder, const Clock& clock, DayView& view, int lock_wait = lock_wait_ms);
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // Start-up, once: the single-instance test, initvar, the settings, the
    // database, the empty day key, today's date as the start date. A second
    // copy stops at the first step; a failing step stops there and leaves
    // nothing open, so that nothing is written afterwards.
    SessionStart start(const StartSteps& steps = {});
    // Started and not yet shut down.
    bool running() const { return phase_ == Phase::running; }

    // The steps of start-up, in their order.
    // Claims the mark; false when another copy holds it or the mark failed.
    bool apponlyonetime();
    // The program and data folders end in a separator; both flags cleared.
    void initvar();
    // The settings: the defaults overlaid with the settings file, when it exists;
    // then the holiday arrangements.
    void initapp_fromlocalset();
    // The built-in holiday years overlaid with the files of the data folder's
    // "holidays" folder; each file not used is named on standard error.
    void read_holidays();
    // The data file opened, created whole when it is missing.
    void initapp_fromfx();

    // The date start-up took as today; the first show selects it.
    std::chrono::year_month_day start_date() const { return start_date_; }
    // The first show: the start date selected and loaded.
    void show_first_day();

    AppState& state() { return state_; }
    const AppState& state() const { return state_; }
    DayModel& day() { return day_; }
    const DayModel& day() const { return day_; }

    // The anniversaries due today, for the start-up check and each new date;
    // none for a date checked before, and none unless running.
    std::vector<std::string> check_anniversaries();
    // The periodic task reminder's text for today, when tasks are open and
    // no reminder is on screen; nothing unless running.
    std::optional<std::string> taskcheck();

    // Writes the settings file with the window at `where`.
    void save_local_trvi(ScreenPoint where);
    // The shutdown step: the settings with the window at `where`, the pending
    // task changes (an open manager's included), the database closed. Runs
    // once, and only after a start-up that succeeded; every step runs even
    // when one before it failed. Returns the failures' texts.
    std::vector<std::string> doformclose(ScreenPoint where);
    // The shutdown step ran and something failed to store.
    bool shutdown_failed() const { return shutdown_failed_; }

private:
    enum class Phase { created, refused, failed, running, closed };

    const Clock& clock_;
    std::unique_ptr<SingleInstanceMark> instance_mark_;
    AppState state_;
    DayModel day_;
    AnniversaryReminder anniversary_reminder_;
    std::chrono::year_month_day start_date_ {};
    Phase phase_ = Phase::created;
    std::string data_folder_refusal_;
    bool shutdown_failed_ = false;
};
