#pragma once
// A main window started in a temporary program folder of its own, with the
// test's own connection to its data file for preparing and checking. The
// window waits test_lock_wait for another program's lock.

#include "forms/main/main_window.h"
#include "models/main/clock.h"
#include "store/database_file.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/lock_wait.h"

#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class WindowFolder {
public:
    WindowFolder() { qputenv("XDG_RUNTIME_DIR", dir_.path().toUtf8()); }
    ~WindowFolder()
    {
        check_.reset();
        window_.reset();
    }

    std::string folder() const { return dir_.path().toStdString(); }
    std::string data_file() const { return folder() + "/vkomtpn.db"; }

    // Starts the window on `today`, after `prepare` wrote the data file.
    TFRM_Date* start(std::chrono::year_month_day today,
                     const std::function<void(TSQLiteDatabase&)>& prepare = {})
    {
        if (prepare) {
            TSQLiteDatabase setup;
            open_or_create_database(setup, data_file());
            prepare(setup);
        }
        clock_ = std::make_unique<FixedClock>(today);
        window_ = std::make_unique<TFRM_Date>(folder(), *clock_, nullptr, test_lock_wait);
        window_->show();
        return window_.get();
    }

    // The test's connection to the data file, opened on first use.
    TSQLiteDatabase& db()
    {
        if (!check_) {
            check_ = std::make_unique<TSQLiteDatabase>();
            check_->open_database(data_file());
        }
        return *check_;
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<FixedClock> clock_;
    std::unique_ptr<TFRM_Date> window_;
    std::unique_ptr<TSQLiteDatabase> check_;
};
