#include "widgets/controls.h"

#include "widgets/skin.h"

#include <QButtonGroup>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

bool shown_owner(const QWidget& window)
{
    const QWidget* owner = window.parentWidget();
    return owner && owner->isVisible();
}

// The frame a window manager put around the last of our windows it framed. A
// window not framed yet is placed as if it were to get the same (none without
// a window manager), and placed again once its own frame is known.
QMargins last_frame;

// The frame around the top-level `window` as the window system reports it;
// none while the window is not on screen or nothing frames it. Asked before a
// window manager has framed the window, X11 may answer with negative widths,
// which count as none known yet.
QMargins frame_of(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    if (!handle || !window.isVisible())
        return {};
    const QMargins frame = handle->frameMargins();
    const bool whole = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return whole ? frame : QMargins();
}

// Where the frame of the shown top-level `window` is on the screen, as the
// window system has it: the widget's own idea of its place may lag behind
// what a window manager did with it.
QRect frame_on_screen(const QWidget& window)
{
    return QRect(window.mapToGlobal(QPoint(0, 0)), window.size()).marginsAdded(frame_of(window));
}

// The part of the screen around the middle of `area` that windows may take:
// its available geometry, without the panels or the task bar.
QRect available_around(const QRect& area)
{
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : area;
}

// `place` moved just far enough to lie inside `bounds`; one larger than
// `bounds` keeps its top-left corner inside them.
QRect kept_inside(QRect place, const QRect& bounds)
{
    place.moveLeft(std::max(bounds.left(), std::min(place.left(), bounds.right() + 1 - place.width())));
    place.moveTop(std::max(bounds.top(), std::min(place.top(), bounds.bottom() + 1 - place.height())));
    return place;
}

// Places the top-level `window`, framed by `frame`, with the middle of its
// frame at the middle of `area`, then moved as far as needed for the whole
// frame to lie in the available part of the screen (a box centred on a window
// at a screen edge would hang over it). The window itself is placed inside
// the frame: what Qt keeps of a frame for a widget that moves its frame may
// be out of date once a window manager has framed it.
void centre_frame(QWidget& window, const QRect& area, QMargins frame)
{
    QRect place(QPoint(0, 0), window.size().grownBy(frame));
    place.moveCenter(area.center());
    window.setGeometry(kept_inside(place, available_around(area)).marginsRemoved(frame));
}

// Centres `window` in `area` again once a window manager has framed it: the
// window was placed before its frame, title bar included, was known. Looks
// for the frame during the window's first ten seconds on screen, then leaves:
// a window manager on a busy machine may frame it a second or more after it
// shows, and no one can move it before it is framed.
class FrameCentring : public QObject {
public:
    FrameCentring(QWidget& window, const QRect& area) : QObject(&window), window_(window), area_(area)
    {
        setObjectName(QStringLiteral("frame_centring"));
        window.installEventFilter(this);
        poll_.setInterval(10);
        connect(&poll_, &QTimer::timeout, this, &FrameCentring::look);
        if (window.isVisible())
            start();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            start();
        else if (event->type() == QEvent::Move && poll_.isActive())
            look();
        return false;
    }

private:
    void start()
    {
        shown_.start();
        poll_.start();
    }

    void look()
    {
        const QMargins frame = frame_of(window_);
        if (frame.isNull()) {
            if (shown_.hasExpired(10000)) {
                poll_.stop();
                deleteLater();
            }
            return;
        }
        poll_.stop();
        last_frame = frame;
        centre_frame(window_, area_, frame);
        deleteLater();
    }

    QWidget& window_;
    QRect area_;
    QTimer poll_;
    QElapsedTimer shown_;
};

// Moves the top-level `window` so that its frame, the title bar a window
// manager adds included, has its middle at the middle of `area`, in screen
// coordinates.
void centre_in(QWidget& window, const QRect& area)
{
    delete window.findChild<QObject*>(QStringLiteral("frame_centring"), Qt::FindDirectChildrenOnly);
    const QMargins known = frame_of(window);
    centre_frame(window, area, known.isNull() ? last_frame : known);
    if (known.isNull())
        new FrameCentring(window, area);
}

// The buttons of the title bar: the close box alone, neither minimise nor
// maximise (a minimised window of a program without a task-bar button is
// hard to get back).
constexpr Qt::WindowFlags close_box_only = Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                           | Qt::WindowCloseButtonHint;

// Brings a window that was minimised all the same straight back: some window
// managers offer minimising whatever a window asks for, and a modal window
// minimised would leave the program blocked behind nothing to be seen.
class NoMinimising : public QObject {
public:
    explicit NoMinimising(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isMinimized())
                QTimer::singleShot(0, window, [window] {
                    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                });
        }
        return false;
    }
};

// Qt places a message box before the box has taken its size, and over its
// owner even while the owner is hidden (the second copy's main window never
// shows). This one is placed once its size is known: over a shown owner,
// otherwise in the middle of the screen. It stays on top like the program's
// other windows: a window manager keeps an ordinary box beneath the main
// window, which is always on top, and beneath the running copy's.
class PlacedMessageBox : public QMessageBox {
public:
    PlacedMessageBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons,
                     QWidget* parent)
        : QMessageBox(icon, caption, text, buttons, parent,
                      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint
                          | close_box_only)
    {
        new NoMinimising(*this);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (shown_owner(*this))
            centre_in(*this, frame_on_screen(*parentWidget()->window()));
        else
            centre_on_screen(*this);
    }
};

} // namespace

QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, QRect place)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    // A button never becomes the default by taking the focus: Enter belongs to
    // the text fields, or to the one default button a dialog names.
    button->setAutoDefault(false);
    return button;
}

QButtonGroup* make_choices(QGroupBox& box, const QStringList& items, int columns)
{
    // Each choice centres its circle in its row.
    auto* group = new QButtonGroup(&box);
    const int per_column = (static_cast<int>(items.size()) + columns - 1) / columns;
    const QRect room = box.contentsRect();
    const int width = (room.width() - 5) / columns;
    const int height = room.height() / per_column;
    const int top = room.top() + (room.height() % per_column) / 2;
    for (int i = 0; i < items.size(); ++i) {
        auto* choice = new QRadioButton(items[i], &box);
        choice->setGeometry(room.left() + 5 + i / per_column * width, top + i % per_column * height,
                            width, height);
        group->addButton(choice, i);
    }
    group->button(0)->setChecked(true);
    return group;
}

QLabel* make_label(QWidget* parent, const char* name, const QString& text, QRect place,
                   const QFont& font, QColor colour, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAlignment(alignment);
    if (place.size().isEmpty()) {
        label->move(place.topLeft());
        label->adjustSize();
    } else {
        label->setGeometry(place);
    }
    return label;
}

void show_message(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                  const QString& text)
{
    make_message_box(parent, icon, caption, text, QMessageBox::Ok)->exec();
}

std::unique_ptr<QMessageBox> make_message_box(QWidget* parent, QMessageBox::Icon icon,
                                              const QString& caption, const QString& text,
                                              QMessageBox::StandardButtons buttons)
{
    // X11 titles a window whose title is empty with the program's name: a
    // box meant to have no caption gets a blank one.
    return std::make_unique<PlacedMessageBox>(icon, caption.isEmpty() ? QStringLiteral(" ") : caption,
                                              text, buttons, parent);
}

void show_refusal(QWidget* parent, const QString& text)
{
    show_message(parent, QMessageBox::Information, QString(), text);
}

void centre_on_screen(QWidget& window)
{
    QScreen* screen = shown_owner(window) ? window.parentWidget()->screen()
                                          : QGuiApplication::primaryScreen();
    if (screen)
        centre_in(window, screen->availableGeometry());
}

void make_tool_dialog(QDialog& dialog, int width, int height)
{
    dialog.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | close_box_only);
    new NoMinimising(dialog);
    dialog.setFont(skin::ui_font_pt(9));
    dialog.setFixedSize(width, height);
    centre_on_screen(dialog);
}
