#include "forms/main/system_close.h"

#include <QAbstractNativeEventFilter>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

SystemCloseWatcher::SystemCloseWatcher(QWidget& window) : QObject(&window)
{
    // The keys as they reach the window: an X server without a window
    // manager has no close command of its own, and Windows closes a window
    // only when nothing takes the keys first.
    auto* keys = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), &window);
    keys->setContext(Qt::WindowShortcut);
    connect(keys, &QShortcut::activated, this, &SystemCloseWatcher::close_requested);
    watch_window_manager(window);
}

SystemCloseWatcher::~SystemCloseWatcher() = default;
