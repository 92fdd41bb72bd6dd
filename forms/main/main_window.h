#pragma once
// TFRM_Date, the main window: the window frame and the client area that hosts
// the month view, the day task list and the day note. Start-up and shutdown
// run in AppSession and the day's state and sequences in DayModel; the window
// forwards what the user does to them and shows what they report.

#include "models/main/day_view.h"
#include "models/main/dock_controller.h"
#include "store/sqlite_database.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class AppSession;
class CaptionBar;
class Clock;
class DayModel;
class MenuButton;
class MonthView;
class NoteArea;
class QMenu;
class QTimer;
class SessionEndWatcher;
class TaskGridView;
enum class OptionPage;
struct AppState;
struct MonthModel;
struct SessionFolders;
struct Settings;

class TFRM_Date : public QWidget, private DayView {
    Q_OBJECT
public:
    static constexpr int outer_width = 328;
    static constexpr int outer_height = 560;
    static constexpr int border_px = 3;

    // Runs the whole start-up. `folders` names the program's folder and
    // where the settings file and the data file live; `clock` answers every
    // "what day is it"; `lock_wait` (milliseconds) is how long a statement
    // waits for another program's lock on the data file (tests that hold
    // locks on purpose shorten it).
    TFRM_Date(SessionFolders folders, const Clock& clock, QWidget* parent = nullptr, int lock_wait = lock_wait_ms);
    // The same with the program and its data in one folder.
    TFRM_Date(std::string program_folder, const Clock& clock, QWidget* parent = nullptr,
              int lock_wait = lock_wait_ms);
    ~TFRM_Date() override;

    // Another copy was already running: this one read and wrote nothing.
    bool second_instance() const { return second_instance_; }
    // A start-up step failed (its error was shown): nothing is to be written.
    bool start_failed() const { return start_failed_; }
    // The shutdown step could not store everything (its errors were reported).
    bool shutdown_failed() const;
    // The program's exit status once its event loop ended with `loop_code`:
    // 1 when the shutdown step could not store everything, so that the status
    // says so too; otherwise `loop_code`.
    int exit_status(int loop_code) const;

    const AppState& app_state() const { return state_; }
    const DayModel& day() const { return day_; }
    // The note area of the tab "记事便笺"; the tab's controls are built when it
    // is first shown or by this call.
    NoteArea* note_area();
    // The menu the tool button of the bottom bar drops down; built when it is
    // first dropped down or by this call.
    QMenu* main_menu();

    // The session is ending or the process was asked to end (a signal): the
    // shutdown step runs with nobody watching, so a failure is written to
    // standard error instead of waiting on a box, and the program ends
    // whatever window is open.
    void winexit();

    // The options dialog on `page`; when it returns, Settings holds the
    // confirmed values, or is unchanged after a cancel.
    void show_option(OptionPage page);

    // Timer ticks; tests tick them directly instead of waiting.
    // The anniversary check, once, about two seconds after start-up.
    void Timer_apprunTimer();
    // Every minute after the start-up check: the check again when the date has changed.
    void Timer_daychangeTimer();
    // The periodic task reminder.
    void Timer_taskhintTimer();
    // The cursor watch of the auto-hide, every 10 ms while docked.
    void Timer1Timer();
    // One step of a slide in or out, every 5 ms while it runs.
    void Timer_formhideTimer();

    // Docking: the edges touched and the slide requested last.
    const DockController& dock() const { return dock_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // FormResize: a size given from outside is set back to 328 x 560.
    void resizeEvent(QResizeEvent* event) override;

private:
    // Start-up: the session's steps, and what the window shows and arms for them.
    void FormCreate();
    // The first show: the start date selected and loaded, the window placed.
    void FormShow();
    // Says "“Kelvara”已运行！" when the session found another copy running.
    bool apponlyonetime();
    // The settings are read: Timer_taskhint armed from them.
    void initapp_fromlocalset();
    // The database is open: Timer_apprun counts down to the anniversary check.
    void initapp_fromfx();
    void build_client_area();
    void build_task_page(QWidget* page, int list_height, int button_top);
    void build_note_page();
    void build_bottom_bar();
    void place_on_screen();

    // The primary screen's work area in global coordinates: the screen without
    // the panels or the task bar, which must never cover the window or its
    // strip. Docking, the slides and both clamps work in it; empty when there
    // is no screen.
    static QRect primary_work_area();
    // Docking and auto-hide. A caption drag proposes the window's top-left corner.
    void winmoving(QPoint proposed);
    void build_dock_timers();
    void sync_dock_timers();

    // Main menu and the home-page link.
    // ToolButton1, the bottom bar's menu button: drops the menu pm_menu down under it.
    void ToolButton1Click();
    // N5 "选项设置": the options dialog on its first page.
    void N5Click();
    // N10 "纪念日提醒": the anniversary list (Tfrm_datehint).
    void N10Click();
    // N8 "关于": the about box.
    void N8Click();
    // N9 "关闭软件": closes the program through the same shutdown as the close box.
    void N9Click();

    // The shutdown step: the timers stopped, then the session's step (which
    // runs at most once) with the window's present position. Returns what
    // failed to store.
    std::vector<std::string> doformclose();
    // Writes the settings file with the window's present position.
    void save_local_trvi();

    // Options.
    // Timer_taskhint from Settings: on, counting a full interval from now, or off.
    void arm_task_reminder();
    // The drop-down calendars of the dialogs start their weeks as the month view does.
    void apply_week_start();
    // The options dialog's confirmation: Settings, the reminder, the file, the helper.
    void confirm_options(const Settings& chosen);
    // Starts the integration helper from the program folder.
    void regautoandlink();

    // DayView.
    void show_month(const MonthModel& month) override;
    void show_tasks() override;
    void show_note(const std::string& text) override;

    // Month view.
    void connect_month_view();
    // A day cell of the month grid pressed: that day of the selected month selected.
    void CnDayMouseDown(int day);
    // sb_date_left, the left arrow: the month before the one shown.
    void sb_date_leftClick();
    // sb_date_right, the right arrow: the month after the one shown.
    void sb_date_rightClick();
    // lb_today "转到今天": today selected.
    void lb_todayClick();
    // An item of the month menu MenuMonth: that month of the selected year.
    void MenuMonth_1Click(int month);
    // An item of the year menu: that year, the selected month kept.
    void MenuYearClick(int year);

    // Day task list.
    bool tasks_refused();
    // The day task list sg_mon_log double-clicked: the current task's state switched.
    void sg_mon_logDblClick();
    // bt_plan_add "添加": a new task from the task dialog.
    void bt_plan_addClick();
    // bt_plan_del "删除": the current task removed.
    void bt_plan_delClick();
    // bt_plan_edit "编辑": the current task changed in the task dialog.
    void bt_plan_editClick();
    // Button2 "变更": the current task carried over to another day.
    void Button2Click();
    // Button7 "提醒": the options dialog on its task reminder page.
    void Button7Click();
    // Button8 "管理": the task manager.
    void Button8Click();

    // Day note.
    // The note area Memo_note double-clicked, or its "编辑(&E)": the note editor on the day's note.
    void Memo_noteDblClick();
    // Button9 "管理": the note manager.
    void Button9Click();

    // Anniversary and task reminders.
    void check_anniversaries();

    std::unique_ptr<AppSession> session_;
    AppState& state_;   // the session's
    DayModel& day_;     // the session's
    const Clock& clock_;
    bool second_instance_ = false;
    bool start_failed_ = false;
    bool shown_once_ = false;

    CaptionBar* caption_bar_ = nullptr;
    QWidget* client_ = nullptr;
    MonthView* month_view_ = nullptr;
    TaskGridView* sg_mon_log_ = nullptr;
    QWidget* notes_page_ = nullptr;
    NoteArea* Memo_note_ = nullptr;
    QTimer* Timer_apprun_ = nullptr;
    QTimer* Timer_taskhint_ = nullptr;
    QTimer* Timer_daychange_ = nullptr;
    QTimer* Timer1_ = nullptr;
    QTimer* Timer_formhide_ = nullptr;
    DockController dock_;
    MenuButton* ToolButton1_ = nullptr;
    QMenu* pm_menu_ = nullptr;
    SessionEndWatcher* session_end_ = nullptr;
};
