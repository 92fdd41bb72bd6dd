#include "forms/main/system_close.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr xcb_keysym_t keysym_f4 = 0xffc1;
constexpr int mod1_row = 3;   // Shift, Lock, Control, Mod1 (Alt), ...

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Whether F4 and a key of the Alt modifier (Mod1) are held down now, as the X
// server has the keyboard.
bool alt_f4_held(xcb_connection_t* connection)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_keycode_t first = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto keymap_asked = xcb_query_keymap(connection);
    const auto modifiers_asked = xcb_get_modifier_mapping(connection);
    const auto keysyms_asked = xcb_get_keyboard_mapping(connection, first, static_cast<uint8_t>(count));
    const ReplyPtr<xcb_query_keymap_reply_t> keymap(xcb_query_keymap_reply(connection, keymap_asked, nullptr),
                                                    &std::free);
    const ReplyPtr<xcb_get_modifier_mapping_reply_t> modifiers(
        xcb_get_modifier_mapping_reply(connection, modifiers_asked, nullptr), &std::free);
    const ReplyPtr<xcb_get_keyboard_mapping_reply_t> keysyms(
        xcb_get_keyboard_mapping_reply(connection, keysyms_asked, nullptr), &std::free);
    if (!keymap || !modifiers || !keysyms)
        return false;
    const auto down = [&keymap](xcb_keycode_t key) { return (keymap->keys[key / 8] >> (key % 8)) & 1; };

    bool f4 = false;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(keysyms.get());
    const int per_key = keysyms->keysyms_per_keycode;
    for (int i = 0; i < count && !f4; ++i)
        for (int j = 0; j < per_key && !f4; ++j)
            f4 = syms[i * per_key + j] == keysym_f4 && down(static_cast<xcb_keycode_t>(first + i));

    bool alt = false;
    const xcb_keycode_t* modifier_keys = xcb_get_modifier_mapping_keycodes(modifiers.get());
    const int per_modifier = modifiers->keycodes_per_modifier;
    for (int j = 0; j < per_modifier && !alt; ++j) {
        const xcb_keycode_t key = modifier_keys[mod1_row * per_modifier + j];
        alt = key != 0 && down(key);
    }
    return f4 && alt;
}

// A window manager that takes a key combination grabs the keyboard when it
// is pressed, and the window with the focus hears of it as a loss of focus
// "because of a grab". Alt+F4 then held down means the system's close
// command, which the window manager may drop for a window it does not manage.
class GrabbedCloseKeys : public QAbstractNativeEventFilter {
public:
    GrabbedCloseKeys(SystemCloseWatcher& watcher, xcb_connection_t* connection, xcb_window_t window)
        : watcher_(watcher), connection_(connection), window_(window)
    {
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_FOCUS_OUT)
            return false;
        const auto* focus = reinterpret_cast<const xcb_focus_out_event_t*>(event);
        if (focus->mode == XCB_NOTIFY_MODE_GRAB && focus->event == window_ && alt_f4_held(connection_)) {
            SystemCloseWatcher* watcher = &watcher_;
            QTimer::singleShot(0, watcher, [watcher] { emit watcher->close_requested(); });
        }
        return false;
    }

private:
    SystemCloseWatcher& watcher_;
    xcb_connection_t* connection_;
    xcb_window_t window_;
};

} // namespace

void SystemCloseWatcher::watch_window_manager(QWidget& window)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;   // Wayland or no display: the keys reach the window as keys
    grab_filter_ = std::make_unique<GrabbedCloseKeys>(*this, x11->connection(),
                                                      static_cast<xcb_window_t>(window.winId()));
    QCoreApplication::instance()->installNativeEventFilter(grab_filter_.get());
}
