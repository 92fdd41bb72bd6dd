// The options dialog as the main window opens it from its three places, with a
// stand-in helper program in the temporary program folder.

#include "forms/main/day_cell_grid.h"
#include "forms/main/main_window.h"
#include "forms/main/month_view.h"
#include "forms/settings/option_dialog.h"
#include "widgets/date_field.h"
#include "models/main/clock.h"
#include "models/main/day_model.h"
#include "settings/option_choices.h"
#include "settings/settings.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/modal.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QFontInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace std::chrono;

namespace {

enum class Opening { menu, task_tab, note_editor };

template <typename T>
T* child(QWidget* window, const char* name)
{
    auto* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no child %s", name);
    return found;
}

} // namespace

class OptionDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    FixedClock clock_ {2024y / March / 15d};
    std::unique_ptr<TFRM_Date> w_;

    QString path(const char* name) const { return dir_->filePath(name); }
    Settings stored() const { return read_settings(path(settings_file_name).toStdString()); }
    void write_settings(const QByteArray& option_lines) const
    {
        QFile f(path(settings_file_name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[option]\r\n" + option_lines);
    }
    // A stand-in for the helper: keeps a copy of the settings file as it was
    // when the helper was started.
    void install_helper() const
    {
        QFile f(path("grv_reg"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n"
                "cd \"$(dirname \"$0\")\" && cp vkoset.trvi saw.tmp && mv saw.tmp helper_saw.trvi\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The settings file as the helper found it; waits for the helper to run.
    Settings helper_saw() const
    {
        [this] { QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("helper_saw.trvi")), 10000); }();
        return read_settings(path("helper_saw.trvi").toStdString());
    }
    void start()
    {
        w_ = std::make_unique<TFRM_Date>(dir_->path().toStdString(), clock_);
        w_->show();
    }
    QTimer* reminder() const { return child<QTimer>(w_.get(), "Timer_taskhint"); }
    int opacity() const { return qRound(w_->windowOpacity() * 255); }

    // Opens the dialog the way `opening` does and runs `step` on it.
    void open(Opening opening, std::function<void(Tfrm_option*)> step)
    {
        switch (opening) {
        case Opening::menu:
            when_modal<Tfrm_option>(step);
            w_->show_option(OptionPage::basic);
            break;
        case Opening::task_tab:
            when_modal<Tfrm_option>(step);
            click(w_.get(), "Button7");
            break;
        case Opening::note_editor:
            when_modal([step](QWidget* editor) {
                when_modal<Tfrm_option>(step);
                click(editor, "Button3");
                click(editor, "Button2");
            });
            w_->findChild<QTabWidget*>("page_control")->setCurrentIndex(1);  // "记事便笺" holds "编辑"
            click(w_.get(), "Button1");
            break;
        }
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        qputenv("XDG_RUNTIME_DIR", dir_->path().toUtf8());
    }
    void cleanup()
    {
        w_.reset();
        dir_.reset();
    }

    void openings_show_only_their_page_data()
    {
        QTest::addColumn<Opening>("opening");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("tab");
        QTest::newRow("menu") << Opening::menu << "选项设置" << "TabSheet1" << "基本设置";
        QTest::newRow("task tab") << Opening::task_tab << "任务提醒" << "TabSheet7" << "任务提醒";
        QTest::newRow("note editor") << Opening::note_editor << "编辑器设置" << "TabSheet6" << "备忘录编辑器";
    }
    // A cancel writes nothing and starts no helper.
    void openings_show_only_their_page()
    {
        QFETCH(Opening, opening);
        QFETCH(QString, caption);
        QFETCH(QString, page);
        QFETCH(QString, tab);
        install_helper();
        start();
        bool seen = false;
        open(opening, [&](Tfrm_option* dialog) {
            seen = true;
            QCOMPARE(dialog->windowTitle(), caption);
            auto* pages = child<QTabWidget>(dialog, "RzPageControl1");
            QCOMPARE(pages->currentWidget()->objectName(), page);
            for (int i = 0; i < pages->count(); ++i)
                QCOMPARE(pages->isTabVisible(i), pages->tabText(i) == tab);
            click(dialog, "Button2");
        });
        QVERIFY(seen);
        QVERIFY(!QFile::exists(path(settings_file_name)));
        QVERIFY(!QFile::exists(path("helper_saw.trvi")));
    }

    // Confirming takes the controls of every page, shown or not.
    void confirming_the_basic_page_keeps_the_hidden_pages_values()
    {
        write_settings("taskhint_use=0\r\ntaskhint_time=5\r\nnote_fontsize=13\r\n");
        install_helper();
        start();
        open(Opening::menu, [](Tfrm_option* dialog) {
            QCOMPARE(child<QComboBox>(dialog, "RzComboBox1")->currentIndex(), -1);
            click(dialog, "Button1");
        });
        const Settings saw = helper_saw();
        QCOMPARE(saw.taskhint_time, 5);
        QCOMPARE(saw.taskhint_use, std::string("0"));
        QCOMPARE(saw.note_fontsize, 13);
        QCOMPARE(w_->app_state().settings.note_fontsize, 13);
        QVERIFY(!reminder()->isActive());
    }

    // The file holds the new value before the helper starts.
    void unticking_the_shortcut_is_written_before_the_helper_runs()
    {
        install_helper();
        start();
        open(Opening::menu, [](Tfrm_option* dialog) {
            QVERIFY(child<QCheckBox>(dialog, "cb_desktoplink")->isChecked());
            child<QCheckBox>(dialog, "cb_desktoplink")->setChecked(false);
            click(dialog, "Button1");
        });
        const Settings saw = helper_saw();
        QCOMPARE(saw.desktoplink, std::string("0"));
        QCOMPARE(saw.autorun, std::string("1"));
    }

    void slider_previews_the_opacity_and_confirm_keeps_it()
    {
        install_helper();
        start();
        open(Opening::menu, [this](Tfrm_option* dialog) {
            child<QSlider>(dialog, "TrackBar1")->setValue(100);
            QCOMPARE(opacity(), 100);
            click(dialog, "Button1");
        });
        QCOMPARE(opacity(), 100);
        QCOMPARE(helper_saw().form_blend, 100);
        QCOMPARE(w_->app_state().settings.form_blend, 100);
    }

    void cancel_after_moving_the_slider_restores_the_opacity()
    {
        write_settings("form_blend=200\r\n");
        install_helper();
        start();
        QCOMPARE(opacity(), 200);
        open(Opening::menu, [this](Tfrm_option* dialog) {
            child<QSlider>(dialog, "TrackBar1")->setValue(60);
            QCOMPARE(opacity(), 60);
            click(dialog, "Button2");
        });
        QCOMPARE(opacity(), 200);
        QCOMPARE(w_->app_state().settings.form_blend, 200);
    }

    void the_reminder_follows_its_page_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("hours");
        QTest::newRow("on, 3 hours") << true << 3;
        QTest::newRow("off") << false << 4;
    }
    void the_reminder_follows_its_page()
    {
        QFETCH(bool, tick);
        QFETCH(int, hours);
        install_helper();
        start();
        QVERIFY(reminder()->isActive());
        open(Opening::task_tab, [&](Tfrm_option* dialog) {
            child<QCheckBox>(dialog, "cb_taskhint")->setChecked(tick);
            child<QSpinBox>(dialog, "Edit_taskhint")->setValue(hours);
            click(dialog, "Button1");
        });
        QCOMPARE(reminder()->isActive(), tick);
        if (tick)
            QCOMPARE(reminder()->interval(), hours * 3600 * 1000);
        QCOMPARE(helper_saw().taskhint_time, hours);
    }

    // The editor takes the confirmed note font at once.
    void editor_settings_reapply_the_note_font()
    {
        install_helper();
        start();
        QFont font;
        QColor colour;
        when_modal([&](QWidget* editor) {
            when_modal<Tfrm_option>([](Tfrm_option* dialog) {
                auto* sizes = child<QComboBox>(dialog, "RzComboBox1");
                QCOMPARE(sizes->currentText(), QString("9"));
                sizes->setCurrentText("14");
                auto* colours = child<QComboBox>(dialog, "RzColorComboBox1");
                QCOMPARE(colours->currentText(), QString("蓝色"));
                colours->setCurrentText("红色");
                auto* preview = child<QPlainTextEdit>(dialog, "Memo1");
                QCOMPARE(preview->font().pointSize(), 14);
                QCOMPARE(preview->palette().color(QPalette::Text), QColor(255, 0, 0));
                click(dialog, "Button1");
            });
            click(editor, "Button3");
            auto* memo = child<QPlainTextEdit>(editor, "Memo1");
            font = memo->font();
            colour = memo->palette().color(QPalette::Text);
            click(editor, "Button2");
        });
        w_->findChild<QTabWidget*>("page_control")->setCurrentIndex(1);  // "记事便笺" holds "编辑"
        click(w_.get(), "Button1");
        QCOMPARE(font.pointSize(), 14);
        QCOMPARE(colour, QColor(255, 0, 0));
        QCOMPARE(helper_saw().note_fontcolor, std::string("255"));
    }

    // Values only a hand-edited file holds are shown clamped and stay in the
    // file as they were when the user leaves their controls alone, whichever
    // page was shown; a control the user changes writes its value.
    // The holiday marks and the week's first day: shown from the file (unknown
    // values as the defaults), written only when changed, applied at once to
    // the month view and to the date fields made afterwards.
    void holiday_choices_round_trip_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("shown_marks");
        QTest::addColumn<bool>("shown_monday");
        QTest::addColumn<bool>("toggle_marks");
        QTest::addColumn<bool>("toggle_week");
        QTest::addColumn<QString>("saved_marks");
        QTest::addColumn<QString>("saved_week");
        QTest::newRow("defaults, both changed") << QByteArray() << true << false << true << true << "0" << "1";
        QTest::newRow("defaults, left alone") << QByteArray() << true << false << false << false << "1" << "0";
        QTest::newRow("off and Monday, both changed")
            << QByteArray("holiday_marks=0\r\nweek_start=1\r\n") << false << true << true << true << "1" << "0";
        QTest::newRow("unknown values stay") << QByteArray("holiday_marks=yes\r\nweek_start=7\r\n") << true << false
                                             << false << false << "yes" << "7";
        QTest::newRow("unknown week changed") << QByteArray("holiday_marks=yes\r\nweek_start=7\r\n") << true
                                              << false << false << true << "yes" << "1";
    }
    void holiday_choices_round_trip()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, shown_marks);
        QFETCH(bool, shown_monday);
        QFETCH(bool, toggle_marks);
        QFETCH(bool, toggle_week);
        QFETCH(QString, saved_marks);
        QFETCH(QString, saved_week);
        write_settings(stored);
        install_helper();
        start();
        open(Opening::menu, [&](Tfrm_option* dialog) {
            auto* marks = child<QCheckBox>(dialog, "cb_holiday_marks");
            auto* week = child<QComboBox>(dialog, "cb_week_start");
            QCOMPARE(marks->text(), QStringLiteral("显示法定节假日（休/班）"));
            QCOMPARE(marks->isChecked(), shown_marks);
            QCOMPARE(week->count(), 2);
            QCOMPARE(week->itemText(0), QStringLiteral("星期日"));
            QCOMPARE(week->itemText(1), QStringLiteral("星期一"));
            QCOMPARE(week->currentIndex(), shown_monday ? 1 : 0);
            QCOMPARE(child<QLabel>(dialog, "lb_holiday_years")->text(), QStringLiteral("节假日安排：2007–2027年"));
            // Inside the page, under the controls above.
            QVERIFY(child<QWidget>(dialog, "TabSheet1")->rect().contains(
                child<QLabel>(dialog, "lb_holiday_years")->geometry()));
            if (toggle_marks)
                marks->setChecked(!marks->isChecked());
            if (toggle_week)
                week->setCurrentIndex(1 - week->currentIndex());
            click(dialog, "Button1");
        });
        const Settings saw = helper_saw();
        QCOMPARE(QString::fromStdString(saw.holiday_marks), saved_marks);
        QCOMPARE(QString::fromStdString(saw.week_start), saved_week);

        const bool monday = saved_week == "1";
        auto* view = w_->findChild<MonthView*>();
        QCOMPARE(view->findChild<QLabel*>("weekday_label_0")->text(),
                 monday ? QStringLiteral("星期一") : QStringLiteral("星期日"));
        // 15 March 2024, a Friday: the fifth column from Monday, the sixth from Sunday.
        QCOMPARE(view->day_cells()->look(monday ? 19 : 20).day, 15);
        std::unique_ptr<QDateEdit> field(make_date_field(nullptr, "date", QDate(2024, 3, 15), {0, 0, 156, 25}));
        QCOMPARE(field->calendarWidget()->firstDayOfWeek(), monday ? Qt::Monday : Qt::Sunday);
        set_date_field_week_start(Qt::Sunday);
    }

    // A holiday file the program could not use is named under the controls.
    void refused_holiday_files_are_named()
    {
        QVERIFY(QDir(dir_->path()).mkdir("holidays"));
        QFile bad(path("holidays/x.json"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not json");
        bad.close();
        QFile good(path("holidays/2028.json"));
        QVERIFY(good.open(QIODevice::WriteOnly));
        good.write(R"({"year": 2028, "papers": [], "days": [{"name": "元旦", "date": "2028-01-01", "isOffDay": true}]})");
        good.close();
        start();
        open(Opening::menu, [&](Tfrm_option* dialog) {
            auto* line = child<QLabel>(dialog, "lb_holiday_years");
            QCOMPARE(line->text(), QStringLiteral("节假日安排：2007–2028年（未使用：x.json）"));
            QVERIFY(line->toolTip().contains(QStringLiteral("x.json：不是有效的 JSON")));
            click(dialog, "Button2");
        });
    }

    void hand_edited_values_stay_unless_changed_data()
    {
        QTest::addColumn<Opening>("opening");
        QTest::addColumn<int>("new_hours");  // 0: the interval is left alone
        QTest::newRow("menu") << Opening::menu << 0;
        QTest::newRow("task tab") << Opening::task_tab << 0;
        QTest::newRow("note editor") << Opening::note_editor << 0;
        QTest::newRow("task tab, interval changed") << Opening::task_tab << 5;
    }
    void hand_edited_values_stay_unless_changed()
    {
        QFETCH(Opening, opening);
        QFETCH(int, new_hours);
        write_settings("form_blend=10\r\ntaskhint_time=48\r\nautorun=yes\r\n");
        install_helper();
        start();
        QCOMPARE(opacity(), 30);
        open(opening, [&](Tfrm_option* dialog) {
            QCOMPARE(child<QSlider>(dialog, "TrackBar1")->value(), 30);
            QCOMPARE(child<QSpinBox>(dialog, "Edit_taskhint")->value(), 24);
            QVERIFY(!child<QCheckBox>(dialog, "cb_autorun")->isChecked());
            if (new_hours)
                child<QSpinBox>(dialog, "Edit_taskhint")->setValue(new_hours);
            click(dialog, "Button1");
        });
        const Settings saw = helper_saw();
        QCOMPARE(saw.form_blend, 10);
        QCOMPARE(saw.taskhint_time, new_hours ? new_hours : 48);
        QCOMPARE(saw.autorun, std::string("yes"));
        QCOMPARE(w_->app_state().settings.form_blend, 10);
        QCOMPARE(opacity(), 30);
        QCOMPARE(reminder()->interval(), (new_hours ? new_hours : 24) * 3600 * 1000);
    }

    // The stored colour is a number: spelt with a leading zero or a sign it
    // still selects its colour, and it stays spelt as it was unless another
    // colour is picked.
    void note_colour_is_read_as_a_number_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");  // empty: no selection
        QTest::newRow("leading zero") << QByteArray("016711680") << "蓝色";
        QTest::newRow("sign") << QByteArray("+255") << "红色";
        QTest::newRow("plain") << QByteArray("65280") << "酸橙色";
        QTest::newRow("not a number") << QByteArray("blue") << "";
        QTest::newRow("negative") << QByteArray("-1") << "";
        QTest::newRow("not a basic colour") << QByteArray("1") << "";
    }
    void note_colour_is_read_as_a_number()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        write_settings("note_fontcolor=" + stored + "\r\n");
        install_helper();
        start();
        open(Opening::note_editor, [&](Tfrm_option* dialog) {
            auto* colours = child<QComboBox>(dialog, "RzColorComboBox1");
            QCOMPARE(colours->currentIndex() >= 0, !shown.isEmpty());
            QCOMPARE(colours->currentText(), shown);
            click(dialog, "Button1");
        });
        QCOMPARE(helper_saw().note_fontcolor, stored.toStdString());
    }

    // Quote marks around a value are dropped as the Windows profile functions do.
    void quoted_flags_tick_their_boxes()
    {
        write_settings("desktoplink=\"1\"\r\nautorun='1'\r\ntaskhint_use=\"0\"\r\n");
        install_helper();
        start();
        QVERIFY(!reminder()->isActive());
        open(Opening::menu, [](Tfrm_option* dialog) {
            QVERIFY(child<QCheckBox>(dialog, "cb_desktoplink")->isChecked());
            QVERIFY(child<QCheckBox>(dialog, "cb_autorun")->isChecked());
            QVERIFY(!child<QCheckBox>(dialog, "cb_taskhint")->isChecked());
            click(dialog, "Button2");
        });
    }

    // A face the system lacks: the list shows the face the editor draws with
    // instead, and the file keeps the stored name until another face is picked.
    void missing_face_shows_the_face_in_use()
    {
        write_settings("note_fontname=\xB2\xBB\xB4\xE6\xD4\xDA\xB5\xC4\xD7\xD6\xCC\xE5\r\n");  // 不存在的字体
        install_helper();
        start();
        QCOMPARE(w_->app_state().settings.note_fontname, std::string("不存在的字体"));
        QString in_use;
        QString other;
        open(Opening::note_editor, [&](Tfrm_option* dialog) {
            auto* faces = child<QComboBox>(dialog, "RzFontComboBox1");
            in_use = QFontInfo(child<QPlainTextEdit>(dialog, "Memo1")->font()).family();
            QVERIFY(faces->currentIndex() >= 0);
            QCOMPARE(faces->currentText(), in_use);
            other = faces->itemText(faces->currentIndex() == 0 ? 1 : 0);
            click(dialog, "Button1");
        });
        QCOMPARE(helper_saw().note_fontname, std::string("不存在的字体"));
        QVERIFY(!in_use.isEmpty());

        QFile::remove(path("helper_saw.trvi"));
        open(Opening::note_editor, [&](Tfrm_option* dialog) {
            child<QComboBox>(dialog, "RzFontComboBox1")->setCurrentText(other);
            click(dialog, "Button1");
        });
        QCOMPARE(QString::fromStdString(helper_saw().note_fontname), other);
    }

    // The error box shows why; the dialog stays open and what was written stays.
    void a_helper_that_cannot_start_leaves_the_dialog_open()
    {
        start();
        QString error;
        bool still_open = false;
        open(Opening::menu, [&](Tfrm_option* dialog) {
            child<QCheckBox>(dialog, "cb_autorun")->setChecked(false);
            when_modal<QMessageBox>([&](QMessageBox* box) {
                error = box->text();
                box->accept();
            });
            click(dialog, "Button1");
            still_open = dialog->isVisible();
            click(dialog, "Button2");
        });
        QVERIFY(still_open);
        QVERIFY2(error.contains(path("grv_reg")), qPrintable(error));
        QCOMPARE(stored().autorun, std::string("0"));
        QCOMPARE(w_->app_state().settings.autorun, std::string("0"));
    }
};

QTEST_MAIN(OptionDialogTest)
#include "option_dialog_test.moc"
