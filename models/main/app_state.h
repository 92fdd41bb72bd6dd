#pragma once
// The main program's process-wide record, owned by the main window for the whole run.

#include "calendar/holiday_files.h"
#include "common/program_files.h"
#include "settings/settings.h"
#include "store/sqlite_database.h"

#include <cstdint>
#include <string>
#include <vector>

struct AppState {
    std::string program_folder;   // the program file's folder: with_trailing_separator
    std::string data_folder;      // the settings file's and data file's: with_trailing_separator
    std::string data_file_path;   // data_folder + the data file name
    TSQLiteDatabase database;     // open from start-up to shutdown
    Settings settings;
    HolidayCalendar holidays;     // the built-in years and the user's holiday files
    std::vector<RefusedHolidayFile> refused_holiday_files;  // the files not used, and why

    // The selection. sel_day is kept as the user chose it and may exceed the
    // length of the month; the selected date is clamped_date(sel_year, sel_month, sel_day).
    std::uint16_t sel_year = 0;
    std::uint16_t sel_month = 0;
    std::uint16_t sel_day = 0;
    std::string sel_daykey;       // "yyyymmdd" of the selected date; empty until the first show

    bool tasks_dirty = false;     // the task list on screen holds unsaved changes
    bool taskhint_showing = false;// the task reminder window is on screen
    bool closed = false;          // the shutdown step ran: the database is closed, nothing is loaded or stored
};
