// Every window and box the program opens besides its main window, on the
// offscreen platform: the button Enter presses, and the buttons its title bar
// offers. Opened the way the user opens them where that is one click.

#include "forms/anniversaries/reminder_window.h"
#include "forms/main/main_window.h"
#include "forms/notes/note_editor.h"
#include "forms/tasks/task_change_dialog.h"
#include "tests/support/modal.h"
#include "tests/support/window_folder.h"
#include "widgets/controls.h"
#include "widgets/error_box.h"
#include "widgets/skin.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

using namespace std::chrono;

namespace {

constexpr year_month_day today = 2024y / March / 15d;

// Runs a check on a window while it is open.
using Check = std::function<void(QWidget*)>;

// Runs `check` on the modal window that `open` opens, then closes that window.
void on_modal(const std::function<void()>& open, const Check& check)
{
    bool ran = false;
    when_modal([&](QWidget* window) {
        ran = true;
        check(window);
        if (window->isVisible())
            window->close();
        // A manager that stays open after its close box answers with a box.
        if (window->isVisible())
            fail_and_close(window, "the window did not close");
    });
    open();
    QVERIFY(ran);
}

struct Window {
    const char* name;
    // Opens the window over the main window and runs the check on it.
    void (*open)(TFRM_Date* main, const Check& check);
    // The objectName of the button Enter presses; empty for a message box,
    // whose own button takes Enter.
    const char* default_button;
    // A window without a frame offers no title-bar buttons at all.
    bool frameless;
};

const Window windows[] = {
    {"关于", [](TFRM_Date* w, const Check& check) {
         on_modal([w] { w->main_menu()->findChild<QAction*>("N8")->trigger(); }, check);
     }, "Button1", false},
    {"选项设置", [](TFRM_Date* w, const Check& check) {
         on_modal([w] { w->main_menu()->findChild<QAction*>("N5")->trigger(); }, check);
     }, "Button1", false},
    {"纪念日提醒", [](TFRM_Date* w, const Check& check) {
         on_modal([w] { w->main_menu()->findChild<QAction*>("N10")->trigger(); }, check);
     }, "Button1", false},
    {"新建任务", [](TFRM_Date* w, const Check& check) {
         on_modal([w] { w->findChild<QPushButton*>("bt_plan_add")->click(); }, check);
     }, "Button1", false},
    {"计划变更", [](TFRM_Date*, const Check& check) {
         Tfrm_taskchange dialog(today);
         dialog.show();
         check(&dialog);
     }, "Button1", false},
    {"计划任务管理", [](TFRM_Date* w, const Check& check) {
         on_modal([w] { w->findChild<QPushButton*>("Button8")->click(); }, check);
     }, "Button1", false},
    {"备忘录管理", [](TFRM_Date* w, const Check& check) {
         w->note_area();   // builds the note tab with its buttons
         on_modal([w] { w->findChild<QPushButton*>("Button9")->click(); }, check);
     }, "Button1", false},
    {"记事编辑", [](TFRM_Date*, const Check& check) {
         Tfrm_noteedit editor(nullptr, "记事", "2024-03-15", "标题", Settings{});
         editor.show();
         check(&editor);
     }, "Button1", true},
    {"纪念日提醒 reminder", [](TFRM_Date* w, const Check& check) {
         std::unique_ptr<QDialog> window(show_datehintmess(w, "今天距离【生日】还有3天！"));
         check(window.get());
     }, "Button1", false},
    {"任务提醒", [](TFRM_Date* w, const Check& check) {
         bool showing = false;
         std::unique_ptr<QDialog> window(show_taskhintmess(w, "x", showing));
         check(window.get());
     }, "Button1", false},
    {"refusal box", [](TFRM_Date* w, const Check& check) {
         on_modal([w] { show_refusal(w, "计划安排不能为空！"); }, check);
     }, "", false},
    {"error box", [](TFRM_Date* w, const Check& check) {
         on_modal([w] { show_error(w, "database is locked"); }, check);
     }, "", false},
    // Wider than the main window: centred on it at a screen edge, it would hang over.
    {"wide error box", [](TFRM_Date* w, const Check& check) {
         on_modal([w] {
             show_error(w, "数据文件正被另一个程序锁定，这次操作未能完成。请等那个程序用完数据文件后再试一次。"
                           "\n\ndatabase is locked");
         }, check);
     }, "", false},
};

// A dark desktop theme's palette, as qt6ct's "darker" or KDE's Breeze Dark
// give it: light texts on dark grounds.
QPalette dark_desktop_palette()
{
    QPalette dark(QColor(53, 53, 53));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Base, QColor(42, 42, 42));
        dark.setColor(group, QPalette::Text, Qt::white);
        dark.setColor(group, QPalette::WindowText, Qt::white);
        dark.setColor(group, QPalette::ButtonText, Qt::white);
    }
    return dark;
}

// The colours every text of `window` is drawn in and on, one line a control:
// a control's text and its ground (a label's is its parent's unless it fills
// its own). Typed text that hardly differs from its field is marked "unreadable".
QStringList text_colours(QWidget* window)
{
    QStringList found;
    const auto note = [&found](const QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole ground) {
        const QWidget* under = ground == QPalette::Window && !widget->autoFillBackground() && widget->parentWidget()
                                   ? widget->parentWidget() : widget;
        const QColor fore = widget->palette().color(text);
        const QColor back = under->palette().color(ground);
        const bool typed = ground == QPalette::Base;
        const bool unreadable = typed && std::abs(fore.lightness() - back.lightness()) < 50;
        found << QStringLiteral("%1 %2: %3 on %4%5").arg(widget->metaObject()->className(), widget->objectName(),
                                                         fore.name(), back.name(), unreadable ? " unreadable" : "");
    };
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w)
            || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
            note(w, QPalette::Text, QPalette::Base);
        else if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w))
            note(w, QPalette::ButtonText, QPalette::Button);
        else if (qobject_cast<const QLabel*>(w))
            note(w, QPalette::WindowText, QPalette::Window);
    }
    return found;
}

} // namespace

class DialogFramesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFolder> folder_;
    TFRM_Date* w_ = nullptr;

    static void rows()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(windows)); ++i)
            QTest::newRow(windows[i].name) << i;
    }

private slots:
    void init()
    {
        folder_ = std::make_unique<WindowFolder>();
        w_ = folder_->start(today);
    }
    void cleanup()
    {
        folder_.reset();
        w_ = nullptr;
    }

    // Enter presses one button in each dialog, the one that confirms or closes it.
    void enter_presses_the_default_button_data() { rows(); }
    void enter_presses_the_default_button()
    {
        QFETCH(int, index);
        const Window& window = windows[index];
        if (!*window.default_button)
            QSKIP("a message box's own button takes Enter");
        QStringList defaults;
        window.open(w_, [&defaults](QWidget* dialog) {
            for (const QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->isDefault())
                    defaults << button->objectName();
        });
        QCOMPARE(defaults, QStringList {window.default_button});
    }

    // The title bar offers the close box and nothing else: no minimise, no
    // maximise (the program has no task-bar button to bring a window back).
    void title_bar_offers_only_the_close_box_data() { rows(); }
    void title_bar_offers_only_the_close_box()
    {
        QFETCH(int, index);
        const Window& window = windows[index];
        Qt::WindowFlags flags;
        window.open(w_, [&flags](QWidget* dialog) { flags = dialog->windowHandle()->flags(); });
        const Qt::WindowFlags never = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                      | Qt::WindowFullscreenButtonHint | Qt::WindowContextHelpButtonHint;
        QCOMPARE(flags & never, Qt::WindowFlags());
        if (window.frameless) {
            QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        } else {
            // Without the customize hint the window system adds its own buttons.
            QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
            QVERIFY(flags.testFlag(Qt::WindowTitleHint));
            QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        }
    }

    // Under a dark desktop theme every text the user types or reads is drawn
    // as on a desktop without a theme: the program brings its own light palette.
    void texts_keep_their_colours_under_a_dark_desktop_palette_data() { rows(); }
    void texts_keep_their_colours_under_a_dark_desktop_palette()
    {
        QFETCH(int, index);
        const Window& window = windows[index];
        QStringList light, dark;
        window.open(w_, [&light](QWidget* dialog) { light = text_colours(dialog); });
        QApplication::setPalette(dark_desktop_palette());
        skin::use_light_palette();   // as the program's start does
        window.open(w_, [&dark](QWidget* dialog) { dark = text_colours(dialog); });
        QApplication::setPalette(skin::light_palette());
        QVERIFY(!light.isEmpty());
        QCOMPARE(dark, light);
        QVERIFY2(!dark.join('\n').contains("unreadable"), qPrintable(dark.join('\n')));
    }

    // Wherever the main window stands (at a screen edge, as it is meant to),
    // each window lies wholly inside the screen's available area, and stays on
    // top of other windows as the main window does, so that a window manager
    // never keeps it beneath that window.
    void placed_inside_the_screen_and_on_top_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("main_at");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint corners[] = {screen.topLeft(),
                                  screen.bottomRight() - QPoint(TFRM_Date::outer_width, TFRM_Date::outer_height)
                                      + QPoint(1, 1)};
        for (int i = 0; i < int(std::size(windows)); ++i)
            for (const QPoint& corner : corners)
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2,%3").arg(windows[i].name).arg(corner.x()).arg(corner.y())))
                    << i << corner;
    }
    void placed_inside_the_screen_and_on_top()
    {
        QFETCH(int, index);
        QFETCH(QPoint, main_at);
        w_->move(main_at);
        QRect place;
        Qt::WindowFlags flags;
        windows[index].open(w_, [&](QWidget* dialog) {
            place = dialog->frameGeometry();
            flags = dialog->windowHandle()->flags();
        });
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(place), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(place.x()).arg(place.y())
                                                    .arg(place.width()).arg(place.height())));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    }

    // A window manager may offer minimising all the same: a window minimised
    // comes straight back, since nothing else would bring it back.
    void minimised_window_comes_back_data() { rows(); }
    void minimised_window_comes_back()
    {
        QFETCH(int, index);
        const Window& window = windows[index];
        if (window.frameless)
            QSKIP("nothing frames it, nothing minimises it");
        window.open(w_, [](QWidget* dialog) {
            dialog->setWindowState(Qt::WindowMinimized);
            QTRY_VERIFY_WITH_TIMEOUT(!dialog->isMinimized(), 2000);
            QVERIFY(dialog->isVisible());
        });
    }
};

QTEST_MAIN(DialogFramesTest)
#include "dialog_frames_test.moc"
