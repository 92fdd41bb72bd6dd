#include "forms/main/system_close.h"

#include <QAbstractNativeEventFilter>

// No window manager takes Alt+F4 from a Windows window: the keys reach it,
// or Windows' own close command (WM_CLOSE) does.
void SystemCloseWatcher::watch_window_manager(QWidget&)
{
}
