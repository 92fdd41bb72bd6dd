// The main window's docking and auto-hide: a caption drag is clamped into the
// primary screen and notes the edges it touches; while docked, the cursor
// watch slides the window out through its edge and back in. The rules are
// DockController's; this file feeds it the screen, the cursor and the ticks.

#include "app/main_window.h"

#include "app/caption_bar.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTimer>

namespace {

// The whole primary screen in global coordinates; empty when there is none.
QRect primary_screen_area()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

// A global point in the controller's coordinates, which start at the primary
// screen's top-left corner.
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
    const QRect area = primary_screen_area();
    if (area.isEmpty()) {
        move(proposed);
        return;
    }
    dock_.set_screen({area.width(), area.height()});
    const ScreenPoint corner = on_screen(proposed, area);
    const EdgeRect clamped = dock_.winmoving({corner.x, corner.y, corner.x + outer_width, corner.y + outer_height});
    move(global_point({clamped.left, clamped.top}, area));
    sync_dock_timers();
}

void TFRM_Date::Timer1Timer()
{
    const QRect area = primary_screen_area();
    if (area.isEmpty())
        return;
    const QPoint cursor = QCursor::pos();
    // Only the caption bar and the frame count as the window itself; asking
    // the window system which window is under the cursor is needed only where
    // the window lies.
    bool itself = false;
    if (geometry().contains(cursor)) {
        const QWidget* under = QApplication::widgetAt(cursor);
        itself = under == this || under == caption_bar_;
    }
    dock_.Timer1Timer(cursor_on_window(on_screen(cursor, area), itself, on_screen(pos(), area),
                                       outer_width, outer_height));
    sync_dock_timers();
}

void TFRM_Date::Timer_formhideTimer()
{
    const QRect area = primary_screen_area();
    if (area.isEmpty())
        return;
    dock_.set_screen({area.width(), area.height()});
    move(global_point(dock_.Timer_formhideTimer(on_screen(pos(), area)), area));
    sync_dock_timers();
}
