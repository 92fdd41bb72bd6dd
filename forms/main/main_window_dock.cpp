// The main window's docking and auto-hide: a caption drag is clamped into the
// primary screen's work area and notes the edges it touches; while docked, the cursor
// watch slides the window out through its edge and back in. The rules are
// DockController's; this file feeds it the screen, the cursor and the ticks.

#include "forms/main/main_window.h"

#include "widgets/caption_bar.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTimer>

namespace {

// A global point in the controller's coordinates, which start at the top-left
// corner of the primary screen's work area.
ScreenPoint on_screen(QPoint global, const QRect& area)
{
    return {global.x() - area.left(), global.y() - area.top()};
}

QPoint global_point(ScreenPoint p, const QRect& area)
{
    return {p.x + area.left(), p.y + area.top()};
}

// Starts `timer` unless it runs already (a restart would delay its tick), or stops it.
void set_running(QTimer* timer, bool on)
{
    if (!on)
        timer->stop();
    else if (!timer->isActive())
        timer->start();
}

} // namespace

void TFRM_Date::build_dock_timers()
{
    Timer1_ = new QTimer(this);
    Timer1_->setObjectName("Timer1");
    Timer1_->setInterval(10);
    connect(Timer1_, &QTimer::timeout, this, &TFRM_Date::Timer1Timer);

    Timer_formhide_ = new QTimer(this);
    Timer_formhide_->setObjectName("Timer_formhide");
    Timer_formhide_->setInterval(5);
    connect(Timer_formhide_, &QTimer::timeout, this, &TFRM_Date::Timer_formhideTimer);
}

void TFRM_Date::sync_dock_timers()
{
    set_running(Timer1_, dock_.timer1_on());
    set_running(Timer_formhide_, dock_.timer_formhide_on());
}

void TFRM_Date::winmoving(QPoint proposed)
{
    const QRect area = primary_work_area();
    if (area.isEmpty()) {
        move(proposed);
        return;
    }
    dock_.set_screen({area.width(), area.height()});
    const ScreenPoint corner = on_screen(proposed, area);
    dock_.winmoving({corner.x, corner.y, corner.x + outer_width, corner.y + outer_height});
    move(global_point(dock_.position(), area));
    sync_dock_timers();
}

void TFRM_Date::Timer1Timer()
{
    const QRect area = primary_work_area();
    if (area.isEmpty())
        return;
    const QPoint cursor = QCursor::pos();
    // The window itself is under the cursor on its caption bar and frame, not
    // on its inner controls. The window system is asked only where the window
    // lies; the point inside it is taken from where the window was put, since
    // the window's own idea of its place may lag a slide by a few ticks.
    const QPoint corner = global_point(dock_.position(), area);
    bool itself = false;
    if (QRect(corner, size()).contains(cursor) && QApplication::topLevelAt(cursor) == this) {
        const QWidget* part = childAt(cursor - corner);
        itself = !part || part == caption_bar_;
    }
    // A menu (the main menu, a drop-down, a context menu) or a modal window
    // of the program is open: the user is working with the window even when
    // the cursor is over that menu or window outside it.
    const bool in_use = QApplication::activePopupWidget() || QApplication::activeModalWidget();
    dock_.Timer1Timer(on_screen(cursor, area), itself, in_use);
    sync_dock_timers();
}

void TFRM_Date::Timer_formhideTimer()
{
    const QRect area = primary_work_area();
    if (area.isEmpty())
        return;
    dock_.set_screen({area.width(), area.height()});
    move(global_point(dock_.Timer_formhideTimer(), area));
    sync_dock_timers();
}
