#pragma once
// A DayModel over a fresh data file in a temporary folder, with a view that
// records what the model asks it to redraw.

#include "models/main/day_model.h"
#include "models/tasks/task_store.h"
#include "store/database_file.h"
#include "tests/support/lock_wait.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Records what the model asks the window to redraw.
class RecordingView : public DayView {
public:
    void show_month(const MonthModel& month) override
    {
        ++fills;
        header = month.year_text + "-" + month.month_text;
        shown = month;
    }
    void show_tasks() override { ++task_shows; }
    void show_note(const std::string& text) override { note = text; }

    int fills = 0;
    int task_shows = 0;
    std::string header;
    MonthModel shown;   // the last month drawn
    std::string note;
};

inline TaskRow open_task(const char* text) { return {"A", "进行中", text}; }

class DayModelTest : public testing::Test {
protected:
    DayModelTest()
    {
        state.program_folder = folder.path().string() + "/";
        state.database.set_lock_wait(test_lock_wait);
        open_or_create_database(state.database, folder.file(data_file_name));
    }

    // Another connection to the same file, as another program would hold it.
    void open_other(TSQLiteDatabase& other) const { other.open_database(folder.file(data_file_name)); }
    std::vector<TaskRow> stored(const char* key) { return load_day_tasks(state.database, key); }

    TempFolder folder;
    AppState state;
    RecordingView view;
    DayModel day {state, view};
};
