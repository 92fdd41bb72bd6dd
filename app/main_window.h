#pragma once
// TFRM_Date, the main window: start-up, shutdown, the window frame and the
// client area that hosts the month view, the day task list and the day note.

#include "app/app_state.h"
#include "tasks/task_grid.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <string>

class CaptionBar;
class Clock;
class MonthView;
class NoteArea;
class QPlainTextEdit;
class TaskGridView;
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

    // Month view: redraws it for the month of `date` with that day framed.
    void fill_month(std::chrono::year_month_day date);
    void CnDayMouseDown(int day);
    void CnDayClick(int day);
    void sb_date_leftClick();
    void sb_date_rightClick();
    void lb_todayClick();
    void MenuMonth_1Click(int month);
    void MenuYearClick(int year);

    // Day task list: load into a grid, write it when changed, write it always.
    void load_schedule(TaskGrid& grid, const std::string& day_key);
    void savedata2fx_schedule(TaskGrid& grid, const std::string& day_key);
    void savedata2fx_schedule2(TaskGrid& grid, const std::string& day_key);
    void sg_mon_logDblClick();
    void bt_plan_addClick();
    void bt_plan_delClick();
    void bt_plan_editClick();
    void Button2Click();

    // Day note: load into a text area, store it (and redraw the month view).
    void load_note(QPlainTextEdit* memo, const std::string& day_key);
    void savedata2fx_note(QPlainTextEdit* memo, const std::string& day_key);
    void savedata2fx_note2(QPlainTextEdit* memo, const std::string& day_key);
    void Memo_noteDblClick();

    // The selected date: clamped_date of sel_year, sel_month, sel_day.
    std::chrono::year_month_day selected_date() const;

    MonthView* month_view() const { return month_view_; }
    TaskGrid& task_grid() { return task_grid_; }
    TaskGridView* sg_mon_log = nullptr;
    NoteArea* Memo_note = nullptr;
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

    // Saves the day being left, then selects year-month-day (the day as
    // chosen, unclamped), refills the month view and loads the day.
    void change_selection(int year, int month, int day);
    void connect_month_view();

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
    MonthView* month_view_ = nullptr;
    TaskGrid task_grid_;
    QTabWidget* page_control_ = nullptr;
    QToolButton* tool_button_ = nullptr;
    QLabel* home_link_ = nullptr;
    SessionEndWatcher* session_end_ = nullptr;
};
