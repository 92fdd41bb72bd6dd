#include "forms/main/main_window.h"

#include "forms/main/month_view.h"
#include "forms/main/session_end.h"
#include "forms/main/system_close.h"
#include "forms/notes/note_area.h"
#include "models/main/clock.h"
#include "models/main/day_model.h"
#include "models/main/session.h"
#include "models/main/window_placement.h"
#include "widgets/caption_bar.h"
#include "widgets/controls.h"
#include "widgets/error_box.h"
#include "widgets/home_page_link.h"
#include "widgets/menu_button.h"
#include "widgets/skin.h"
#include "widgets/slanted_tab_bar.h"
#include "widgets/task_grid_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cstdio>

namespace {

constexpr int client_width = TFRM_Date::outer_width - 2 * TFRM_Date::border_px;   // 322
constexpr int client_height = TFRM_Date::outer_height - CaptionBar::height_px
                              - TFRM_Date::border_px;                              // 536
constexpr int month_view_height = 254;
constexpr int bottom_bar_height = 32;
constexpr int page_control_height = client_height - month_view_height - bottom_bar_height;
constexpr int page_button_top = page_control_height - SlantedTabBar::height_px - 25 - 3;
constexpr int page_list_height = page_button_top - 3;

} // namespace

TFRM_Date::TFRM_Date(std::string program_folder, const Clock& clock, QWidget* parent, int lock_wait)
    : TFRM_Date(SessionFolders {program_folder, {program_folder, {}}}, clock, parent, lock_wait)
{
}

TFRM_Date::TFRM_Date(SessionFolders folders, const Clock& clock, QWidget* parent, int lock_wait)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      session_(std::make_unique<AppSession>(std::move(folders), clock, static_cast<DayView&>(*this),
                                            lock_wait)),
      state_(session_->state()),
      day_(session_->day()),
      clock_(clock),
      // The screen's size is asked for at each drag step and slide tick.
      dock_(ScreenSize {}, outer_width, outer_height)
{
    setObjectName("FRM_Date");
    setWindowTitle("Kelvara");
    setFixedSize(outer_width, outer_height);
    setAttribute(Qt::WA_QuitOnClose, true);
    // An always-on-top tool window is hovered without a click: its tool tips
    // show while it is not the active window.
    setAttribute(Qt::WA_AlwaysShowToolTips, true);
    // Window managers keep ordinary windows mostly on screen, which would stop
    // a slide short of its 4-pixel end; a dock-type window they leave where
    // the program puts it, above the others and off the task bar. X11 takes
    // the type only on an existing native window.
    create();
    setAttribute(Qt::WA_X11NetWmWindowTypeDock);
    FormCreate();
}

TFRM_Date::~TFRM_Date()
{
    // A window torn down without a close event still stores its day; nobody
    // is left to read a box by then.
    for (const std::string& failure : doformclose())
        std::fprintf(stderr, "Kelvara: %s\n", failure.c_str());
}

// Start-up: the session's steps; the window shows how they ended.
void TFRM_Date::FormCreate()
{
    const SessionStart started = session_->start({[this] { initapp_fromlocalset(); },
                                                  [this] { initapp_fromfx(); }});
    second_instance_ = started.outcome == SessionStart::Outcome::second_instance;
    if (!apponlyonetime())
        return;
    if (started.outcome == SessionStart::Outcome::failed) {
        // Nothing was written and nothing is left open; the program ends.
        // The reason goes to standard error too: a signal may end the box.
        start_failed_ = true;
        std::fprintf(stderr, "Kelvara: %s\n", started.error.c_str());
        show_error(this, started.error.c_str());
        return;
    }
    build_client_area();
    session_end_ = new SessionEndWatcher(this);
    connect(session_end_, &SessionEndWatcher::session_ending, this, &TFRM_Date::winexit);
    // Alt+F4 closes the window as the close box does, also where a window
    // manager takes the keys and drops the command for a dock-type window.
    connect(new SystemCloseWatcher(*this), &SystemCloseWatcher::close_requested, this, &QWidget::close);
}

// Says "“Kelvara”已运行！" when the session found another copy running.
bool TFRM_Date::apponlyonetime()
{
    if (!second_instance_)
        return true;
    std::fprintf(stderr, "Kelvara: %s\n", second_instance_message);
    show_refusal(this, QString::fromUtf8(second_instance_message));
    return false;
}

// The settings are read: Timer_taskhint armed from them.
void TFRM_Date::initapp_fromlocalset()
{
    Timer_taskhint_ = new QTimer(this);
    Timer_taskhint_->setObjectName("Timer_taskhint");
    connect(Timer_taskhint_, &QTimer::timeout, this, &TFRM_Date::Timer_taskhintTimer);
    arm_task_reminder();
    apply_week_start();
}

// The database is open: Timer_apprun counts down to the anniversary check.
void TFRM_Date::initapp_fromfx()
{
    Timer_apprun_ = new QTimer(this);
    Timer_apprun_->setObjectName("Timer_apprun");
    Timer_apprun_->setInterval(2000);
    connect(Timer_apprun_, &QTimer::timeout, this, &TFRM_Date::Timer_apprunTimer);
    Timer_apprun_->start();

    // Started by the start-up check: a program that runs into a new day
    // checks that day's anniversaries too.
    Timer_daychange_ = new QTimer(this);
    Timer_daychange_->setObjectName("Timer_daychange");
    Timer_daychange_->setInterval(60 * 1000);
    connect(Timer_daychange_, &QTimer::timeout, this, &TFRM_Date::Timer_daychangeTimer);
}

void TFRM_Date::build_client_area()
{
    QFont window_font = skin::ui_font(12);
    setFont(window_font);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, skin::window_text);
    setPalette(pal);
    setAutoFillBackground(true);

    caption_bar_ = new CaptionBar("Kelvara", this);
    caption_bar_->setObjectName("caption_bar");
    caption_bar_->setGeometry(0, 0, outer_width, CaptionBar::height_px);
    connect(caption_bar_, &CaptionBar::close_clicked, this, &QWidget::close);
    connect(caption_bar_, &CaptionBar::drag_to, this, &TFRM_Date::winmoving);

    client_ = new QWidget(this);
    client_->setObjectName("client_area");
    client_->setGeometry(border_px, CaptionBar::height_px, client_width, client_height);

    month_view_ = new MonthView(client_);
    month_view_->setObjectName("month_view");
    month_view_->setGeometry(0, 0, client_width, month_view_height);
    connect_month_view();

    auto* page_control = new SlantedTabWidget(client_);
    page_control->setObjectName("page_control");
    page_control->setGeometry(0, month_view_height, client_width, page_control_height);
    auto* tasks_page = new QWidget;
    tasks_page->setObjectName("tab_tasks");
    page_control->addTab(tasks_page, QString::fromUtf8("计划任务"));
    notes_page_ = new QWidget;
    notes_page_->setObjectName("tab_notes");
    page_control->addTab(notes_page_, QString::fromUtf8("记事便笺"));
    // The note tab lies beneath the task tab at start: its controls are not
    // part of the first picture.
    connect(page_control, &QTabWidget::currentChanged, this, [this, page_control](int index) {
        if (page_control->widget(index) == notes_page_)
            build_note_page();
    });

    build_task_page(tasks_page, page_list_height, page_button_top);
    build_bottom_bar();
    build_dock_timers();
}

void TFRM_Date::build_task_page(QWidget* page, int list_height, int button_top)
{
    sg_mon_log_ = new TaskGridView(day_.tasks.grid_for_view(), page);
    sg_mon_log_->setObjectName("sg_mon_log");
    sg_mon_log_->setGeometry(0, 0, client_width, list_height);
    connect(sg_mon_log_, &TaskGridView::double_clicked, this, &TFRM_Date::sg_mon_logDblClick);

    const struct {
        const char* name;
        const char* caption;
        void (TFRM_Date::*handler)();
    } buttons[] = {
        {"bt_plan_add", "添加", &TFRM_Date::bt_plan_addClick},
        {"bt_plan_del", "删除", &TFRM_Date::bt_plan_delClick},
        {"bt_plan_edit", "编辑", &TFRM_Date::bt_plan_editClick},
        {"Button7", "提醒", &TFRM_Date::Button7Click},
        {"Button8", "管理", &TFRM_Date::Button8Click},
        {"Button2", "变更", &TFRM_Date::Button2Click},
    };
    int left = 4;
    for (const auto& b : buttons) {
        QPushButton* button = make_button(page, b.name, QString::fromUtf8(b.caption), QRect(left, button_top, 45, 25));
        if (b.handler)
            connect(button, &QPushButton::clicked, this, b.handler);
        left += 45 + 8;
    }
}

void TFRM_Date::build_note_page()
{
    if (Memo_note_)
        return;
    QWidget* page = notes_page_;
    Memo_note_ = new NoteArea(page);
    Memo_note_->setObjectName("Memo_note");
    Memo_note_->setGeometry(0, 0, client_width, page_list_height);
    Memo_note_->setPlainText(QString::fromStdString(day_.note.text()));
    connect(Memo_note_, &NoteArea::double_clicked, this, &TFRM_Date::Memo_noteDblClick);

    QPushButton* edit = make_button(page, "Button1", QString::fromUtf8("编辑(&E)"), QRect(4, page_button_top, 55, 25));
    connect(edit, &QPushButton::clicked, this, &TFRM_Date::Memo_noteDblClick);
    QPushButton* manage = make_button(page, "Button9", QString::fromUtf8("管理"), QRect(4 + 55 + 8, page_button_top, 55, 25));
    connect(manage, &QPushButton::clicked, this, &TFRM_Date::Button9Click);

    // Children made after their parent was shown stay hidden until shown; Tab
    // goes through them right after the task tab's controls, as if they had
    // been built with them.
    QWidget* after = client_->findChild<QPushButton*>("Button2");
    for (QWidget* next : {static_cast<QWidget*>(Memo_note_), static_cast<QWidget*>(edit), static_cast<QWidget*>(manage)}) {
        next->show();
        setTabOrder(after, next);
        after = next;
    }
}

NoteArea* TFRM_Date::note_area()
{
    build_note_page();
    return Memo_note_;
}

void TFRM_Date::build_bottom_bar()
{
    auto* bottom_bar = new QWidget(client_);
    bottom_bar->setObjectName("ToolBar1");
    bottom_bar->setGeometry(0, client_height - bottom_bar_height, client_width, bottom_bar_height);
    ToolButton1_ = new MenuButton(bottom_bar);
    ToolButton1_->setObjectName("ToolButton1");
    ToolButton1_->setGeometry(0, 0, 32, 32);
    connect(ToolButton1_, &QToolButton::clicked, this, &TFRM_Date::ToolButton1Click);
    make_home_page_link(bottom_bar, "l_info", QPoint(42, 7), skin::window_text);
}

void TFRM_Date::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shown_once_) {
        shown_once_ = true;
        FormShow();
    }
}

void TFRM_Date::FormShow()
{
    if (second_instance_ || start_failed_) {
        close();
        return;
    }
    run_action(this, [this] { session_->show_first_day(); });
    setWindowOpacity(applied_form_blend(state_.settings) / 255.0);
    place_on_screen();
}

QRect TFRM_Date::primary_work_area()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void TFRM_Date::place_on_screen()
{
    QRect area = primary_work_area();
    if (area.isEmpty())
        area = QRect(0, 0, outer_width, outer_height);
    const ScreenPoint where = start_position(state_.settings.pos_left, state_.settings.pos_top,
                                             {area.left(), area.top(), area.width(), area.height()},
                                             outer_width, outer_height);
    move(where.x, where.y);
    // The program's own position, also where it equals the initial one: a
    // window manager would otherwise place the window where it likes.
    windowHandle()->setPosition(where.x, where.y);
    resize(outer_width, outer_height);
    dock_.place({where.x - area.left(), where.y - area.top()});
}

void TFRM_Date::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), skin::border);
    p.fillRect(QRect(border_px, CaptionBar::height_px, client_width, client_height), Qt::white);
}

void TFRM_Date::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The fixed size is only a hint: without a window manager another
    // program can resize the window all the same. The size is set back once
    // the window system's change has been taken in.
    if (event->size() != QSize(outer_width, outer_height))
        QTimer::singleShot(0, this, [this] { resize(outer_width, outer_height); });
}

// FormClose: the shutdown step with a user watching, its failures in boxes.
void TFRM_Date::closeEvent(QCloseEvent* event)
{
    const std::vector<std::string> failures = doformclose();
    for (const std::string& failure : failures)
        show_error(this, failure.c_str());
    event->accept();
    QApplication::quit();
}

// The session's end or a signal: the shutdown step with nobody watching.
void TFRM_Date::winexit()
{
    const std::vector<std::string> failures = doformclose();
    for (const std::string& failure : failures)
        std::fprintf(stderr, "Kelvara: %s\n", failure.c_str());
    // Every event loop ends, the modal windows' and boxes' included, and any
    // loop started after this returns at once: no window is asked to close,
    // so none can refuse or wait on a box. The stores were tried above.
    QCoreApplication::exit(0);
}

// The settings file written with the window where it is now.
void TFRM_Date::save_local_trvi()
{
    session_->save_local_trvi({x(), y()});
}

// The shutdown step: the timers stopped, then the session's step, which runs once.
std::vector<std::string> TFRM_Date::doformclose()
{
    // No reminder reads the database once it is closed.
    for (QTimer* timer : {Timer_apprun_, Timer_daychange_, Timer_taskhint_, Timer1_, Timer_formhide_})
        if (timer)
            timer->stop();
    return session_->doformclose({x(), y()});
}

bool TFRM_Date::shutdown_failed() const
{
    return session_->shutdown_failed();
}

int TFRM_Date::exit_status(int loop_code) const
{
    return shutdown_failed() ? 1 : loop_code;
}

void TFRM_Date::show_month(const MonthModel& month)
{
    month_view_->show_month(month);
}

void TFRM_Date::show_tasks()
{
    sg_mon_log_->refresh();
}

void TFRM_Date::show_note(const std::string& text)
{
    // A note tab not yet built takes the day's note when it is.
    if (Memo_note_)
        Memo_note_->setPlainText(QString::fromStdString(text));
}
