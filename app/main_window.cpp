#include "app/main_window.h"

#include "app/caption_bar.h"
#include "app/clock.h"
#include "app/error_box.h"
#include "app/month_view.h"
#include "notes/note_area.h"
#include "tasks/task_grid_view.h"
#include "app/session_end.h"
#include "ui/controls.h"
#include "ui/skin.h"
#include "app/slanted_tab_bar.h"
#include "common/single_instance.h"
#include "store/database_file.h"
#include "store/day_key.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int client_width = TFRM_Date::outer_width - 2 * TFRM_Date::border_px;   // 322
constexpr int client_height = TFRM_Date::outer_height - CaptionBar::height_px
                              - TFRM_Date::border_px;                              // 536
constexpr int month_view_height = 254;
constexpr int bottom_bar_height = 32;
constexpr int page_control_height = client_height - month_view_height - bottom_bar_height;

constexpr char instance_mark[] = "scr_gravlet_vko";


} // namespace

TFRM_Date::TFRM_Date(std::string program_folder, const Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      clock_(clock)
{
    setObjectName("FRM_Date");
    setWindowTitle("Kelvara");
    setFixedSize(outer_width, outer_height);
    setAttribute(Qt::WA_QuitOnClose, true);
    state_.program_folder = std::move(program_folder);
    FormCreate();
}

TFRM_Date::~TFRM_Date()
{
    doformclose();
}

void TFRM_Date::FormCreate()
{
    second_instance_ = false;
    if (!apponlyonetime()) {
        second_instance_ = true;
        return;
    }
    try {
        initvar();
        initapp_fromlocalset();
        initapp_fromfx();
        state_.sel_daykey.clear();
        build_client_area();
        start_date_ = clock_.today();
    } catch (const std::exception& e) {
        start_failed_ = true;
        show_error(this, e.what());
        return;
    }
    session_end_ = new SessionEndWatcher(this);
    connect(session_end_, &SessionEndWatcher::session_ending, this, &TFRM_Date::winexit);
}

bool TFRM_Date::apponlyonetime()
{
    instance_mark_ = std::make_unique<SingleInstanceMark>(instance_mark);
    if (instance_mark_->claimed())
        return true;
    show_refusal(this, QString::fromUtf8("“Kelvara”已运行！"));
    return false;
}

void TFRM_Date::initvar()
{
    state_.program_folder = with_trailing_separator(state_.program_folder);
    state_.tasks_dirty = false;
    state_.taskhint_showing = false;
}

void TFRM_Date::initapp_fromlocalset()
{
    state_.settings = read_settings(state_.program_folder + settings_file_name);

    Timer_taskhint = new QTimer(this);
    Timer_taskhint->setObjectName("Timer_taskhint");
    connect(Timer_taskhint, &QTimer::timeout, this, &TFRM_Date::Timer_taskhintTimer);
    if (flag_on(state_.settings.taskhint_use)) {
        Timer_taskhint->setInterval(taskhint_interval_ms(state_.settings));
        Timer_taskhint->start();
    }
}

void TFRM_Date::initapp_fromfx()
{
    state_.data_file_path = state_.program_folder + data_file_name;
    open_or_create_database(state_.database, state_.data_file_path);

    Timer_apprun = new QTimer(this);
    Timer_apprun->setObjectName("Timer_apprun");
    Timer_apprun->setInterval(2000);
    connect(Timer_apprun, &QTimer::timeout, this, &TFRM_Date::Timer_apprunTimer);
    Timer_apprun->start();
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
    caption_bar_->setGeometry(0, 0, outer_width, CaptionBar::height_px);
    connect(caption_bar_, &CaptionBar::close_clicked, this, &QWidget::close);
    connect(caption_bar_, &CaptionBar::drag_to, this, [this](QPoint top_left) { move(top_left); });

    client_ = new QWidget(this);
    client_->setObjectName("client_area");
    client_->setGeometry(border_px, CaptionBar::height_px, client_width, client_height);

    month_view_ = new MonthView(client_);
    month_view_->setObjectName("month_view");
    month_view_->setGeometry(0, 0, client_width, month_view_height);
    connect_month_view();

    page_control_ = new SlantedTabWidget(client_);
    page_control_->setObjectName("page_control");
    page_control_->setGeometry(0, month_view_height, client_width, page_control_height);

    auto* tasks_page = new QWidget;
    tasks_page->setObjectName("tab_tasks");
    page_control_->addTab(tasks_page, QString::fromUtf8("计划任务"));
    auto* notes_page = new QWidget;
    notes_page->setObjectName("tab_notes");
    page_control_->addTab(notes_page, QString::fromUtf8("记事便笺"));

    const int button_top = page_control_height - SlantedTabBar::height_px - 25 - 3;
    const int list_height = button_top - 3;

    sg_mon_log = new TaskGridView(task_grid_, tasks_page);
    sg_mon_log->setObjectName("sg_mon_log");
    sg_mon_log->setGeometry(0, 0, client_width, list_height);
    connect(sg_mon_log, &TaskGridView::double_clicked, this, &TFRM_Date::sg_mon_logDblClick);

    Memo_note = new NoteArea(notes_page);
    Memo_note->setObjectName("Memo_note");
    Memo_note->setGeometry(0, 0, client_width, list_height);
    connect(Memo_note, &NoteArea::double_clicked, this, &TFRM_Date::Memo_noteDblClick);

    const struct { const char* name; const char* caption; } task_buttons[] = {
        {"bt_plan_add", "添加"}, {"bt_plan_del", "删除"}, {"bt_plan_edit", "编辑"},
        {"Button7", "提醒"},     {"Button8", "管理"},     {"Button2", "变更"},
    };
    int left = 4;
    for (const auto& b : task_buttons) {
        make_button(tasks_page, b.name, QString::fromUtf8(b.caption), QRect(left, button_top, 45, 25));
        left += 45 + 8;
    }
    auto on_click = [this](const char* name, void (TFRM_Date::*handler)()) {
        connect(findChild<QPushButton*>(name), &QPushButton::clicked, this, handler);
    };
    on_click("bt_plan_add", &TFRM_Date::bt_plan_addClick);
    on_click("bt_plan_del", &TFRM_Date::bt_plan_delClick);
    on_click("bt_plan_edit", &TFRM_Date::bt_plan_editClick);
    on_click("Button2", &TFRM_Date::Button2Click);

    make_button(notes_page, "Button1", QString::fromUtf8("编辑(&E)"), QRect(4, button_top, 55, 25));
    make_button(notes_page, "Button9", QString::fromUtf8("管理"), QRect(4 + 55 + 8, button_top, 55, 25));
    on_click("Button1", &TFRM_Date::Memo_noteDblClick);

    auto* bottom_bar = new QWidget(client_);
    bottom_bar->setObjectName("ToolBar1");
    bottom_bar->setGeometry(0, client_height - bottom_bar_height, client_width, bottom_bar_height);
    tool_button_ = new QToolButton(bottom_bar);
    tool_button_->setObjectName("ToolButton1");
    tool_button_->setGeometry(0, 0, 32, 32);
    tool_button_->setAutoRaise(true);
    home_link_ = new QLabel(QString::fromUtf8("访问软件主页"), bottom_bar);
    home_link_->setObjectName("l_info");
    home_link_->move(42, 7);
    home_link_->setCursor(Qt::PointingHandCursor);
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
    state_.sel_year = static_cast<std::uint16_t>(int(start_date_.year()));
    state_.sel_month = static_cast<std::uint16_t>(unsigned(start_date_.month()));
    state_.sel_day = static_cast<std::uint16_t>(unsigned(start_date_.day()));
    run_action(this, [this] {
        fill_month(start_date_);
        state_.sel_daykey = day_key(start_date_);
        load_schedule(task_grid_, state_.sel_daykey);
        sg_mon_log->refresh();
        load_note(Memo_note, state_.sel_daykey);
    });

    setWindowOpacity(applied_form_blend(state_.settings) / 255.0);
    place_on_screen();
}

void TFRM_Date::place_on_screen()
{
    const Settings& s = state_.settings;
    QPoint where(0, 0);
    if (s.pos_top >= 0 && s.pos_left >= 0)
        where = QPoint(s.pos_left, s.pos_top);
    // A remembered position off the screen (another monitor set-up, a window
    // closed while slid out) would leave the window unreachable.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        where.setX(std::clamp(where.x(), area.left(), std::max(area.left(), area.right() + 1 - outer_width)));
        where.setY(std::clamp(where.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer_height)));
    }
    move(where);
    resize(outer_width, outer_height);
}

void TFRM_Date::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), skin::border);
    p.fillRect(QRect(border_px, CaptionBar::height_px, client_width, client_height), Qt::white);
}

void TFRM_Date::closeEvent(QCloseEvent* event)
{
    doformclose();
    event->accept();
    QApplication::quit();
}

void TFRM_Date::winexit()
{
    doformclose();
    QApplication::quit();
}

void TFRM_Date::save_local_trvi()
{
    Settings s = state_.settings;
    s.pos_top = y();
    s.pos_left = x();
    write_settings(state_.program_folder + settings_file_name, s);
}

void TFRM_Date::doformclose()
{
    if (closed_)
        return;
    closed_ = true;
    if (second_instance_ || start_failed_)
        return;
    run_action(this, [this] { save_local_trvi(); });
    if (state_.tasks_dirty)
        run_action(this, [this] { savedata2fx_schedule(task_grid_, state_.sel_daykey); });
    state_.database.close_database();
}

void TFRM_Date::Timer_apprunTimer()
{
    Timer_apprun->stop();
}

void TFRM_Date::Timer_taskhintTimer()
{
}
