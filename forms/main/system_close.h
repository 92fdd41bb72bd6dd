#pragma once
// The system's close command on the main window, Alt+F4, which ends the
// program on every desktop as the close box does. The keys may reach the
// window itself (no window manager, Windows), or a window manager takes them
// and either asks the window to close or, for a dock-type window it does not
// manage (openbox), drops the command: that case is watched for here.

#include <QObject>

#include <memory>

class QAbstractNativeEventFilter;
class QWidget;

class SystemCloseWatcher : public QObject {
    Q_OBJECT
public:
    // Watches the top-level `window`, which must have a native window.
    explicit SystemCloseWatcher(QWidget& window);
    ~SystemCloseWatcher() override;

signals:
    // Alt+F4 was pressed while `window` had the keyboard focus.
    void close_requested();

private:
    // Starts watching for the keys taken by a window manager, on the
    // platforms where one can take them.
    void watch_window_manager(QWidget& window);

    std::unique_ptr<QAbstractNativeEventFilter> grab_filter_;
};
