#pragma once
// TFRM_Date, the main window: start-up, shutdown, the window frame and the
// client area that hosts the month view, the day task list and the day note.

#include "app/app_state.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <string>

class CaptionBar;
class Clock;
class QTabWidget;
class QTimer;
class QToolButton;
class QLabel;
class SessionEndWatcher;
class SingleInstanceMark;

class TFRM_Date : public QWidget {
    Q_OBJECT
public:
    static constexpr int outer_width = 328;
    static constexpr int outer_height = 560;
    static constexpr int border_px = 3;

    // Runs the whole start-up. `program_folder` is where the settings file
    // and the data file live; `clock` answers every "what day is it".
    TFRM_Date(std::string program_folder, const Clock& clock, QWidget* parent = nullptr);
    ~TFRM_Date() override;

    // Another copy was already running: this one read and wrote nothing.
    bool second_instance() const { return second_instance_; }
    // A start-up step failed (its error was shown): nothing is to be written.
    bool start_failed() const { return start_failed_; }

    AppState& app_state() { return state_; }
    const Clock& clock() const { return clock_; }

    // The shutdown step: settings, pending task changes, database. Runs at
    // most once, whichever of close, session end or signal comes first.
    void doformclose();

    void save_local_trvi();

    QTimer* Timer_apprun = nullptr;
    QTimer* Timer_taskhint = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    bool apponlyonetime();
    void initvar();
    void initapp_fromlocalset();
    void initapp_fromfx();
    void build_client_area();
    void place_on_screen();
    void winexit();

    void Timer_apprunTimer();
    void Timer_taskhintTimer();

    std::unique_ptr<SingleInstanceMark> instance_mark_;
    AppState state_;
    const Clock& clock_;
    std::chrono::year_month_day start_date_ {};
    bool second_instance_ = false;
    bool start_failed_ = false;
    bool shown_once_ = false;
    bool closed_ = false;

    CaptionBar* caption_bar_ = nullptr;
    QWidget* client_ = nullptr;
    QWidget* month_panel_ = nullptr;
    QTabWidget* page_control_ = nullptr;
    QToolButton* tool_button_ = nullptr;
    QLabel* home_link_ = nullptr;
    SessionEndWatcher* session_end_ = nullptr;
};
