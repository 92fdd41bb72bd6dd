// The main window's start-up and shutdown in a temporary program folder.

#include "forms/main/main_window.h"
#include "models/main/clock.h"
#include "models/main/day_model.h"
#include "models/tasks/task_store.h"
#include "settings/settings.h"
#include "store/database_file.h"
#include "tests/support/fixed_clock.h"
#include "widgets/task_grid_view.h"

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace std::chrono;

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    std::string folder() const { return dir_.path().toStdString() + "/"; }
    QByteArray read_file(const char* name) const
    {
        QFile f(dir_.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QTimer* timer(const TFRM_Date& w, const char* name)
    {
        auto* found = w.findChild<QTimer*>(name);
        if (!found)
            qFatal("no timer %s", name);
        return found;
    }
    // Ends the session the way a signal does: from the event loop, which
    // winexit ends (with every loop started after it, until this one returns).
    static void end_session(TFRM_Date& w)
    {
        QTimer::singleShot(0, &w, [&w] { w.winexit(); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }
    void write_settings_text(const QByteArray& text) const
    {
        QFile f(dir_.filePath(settings_file_name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

private slots:
    void init()
    {
        QVERIFY(dir_.isValid());
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        qputenv("XDG_RUNTIME_DIR", dir_.path().toUtf8());
    }

    void first_start_creates_data_and_opens_today_at_origin()
    {
        FixedClock clock(2024y / March / 15d);
        {
            TFRM_Date w(folder(), clock);
            QVERIFY(!w.second_instance());
            QVERIFY(!w.start_failed());
            QVERIFY(QFile::exists(dir_.filePath(data_file_name)));
            QVERIFY(!QFile::exists(dir_.filePath(settings_file_name)));
            w.show();
            QCOMPARE(w.pos(), QPoint(0, 0));
            QCOMPARE(w.size(), QSize(328, 560));
            QCOMPARE(w.windowOpacity(), 1.0);
            QVERIFY(w.testAttribute(Qt::WA_AlwaysShowToolTips));
            QCOMPARE(w.app_state().sel_daykey, std::string("20240315"));
            QCOMPARE(w.app_state().sel_day, 15);
            QVERIFY(timer(w, "Timer_apprun")->isActive());
            QVERIFY(timer(w, "Timer_taskhint")->isActive());
            QCOMPARE(timer(w, "Timer_taskhint")->interval(), 2 * 3600 * 1000);
            w.move(40, 50);
            w.close();
        }
        const QByteArray text = read_file(settings_file_name);
        QVERIFY(text.startsWith("[option]\r\npos_top=50\r\npos_left=40\r\nform_blend=255\r\n"));
    }

    // Stored position and opacity are applied, clamped where only a
    // hand-edited file could hold them.
    void settings_applied_at_first_show_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<int>("hint_ms");
        QTest::newRow("stored") << QByteArray("[option]\r\npos_top=100\r\npos_left=200\r\nform_blend=128\r\n")
                                << QPoint(200, 100) << 128 / 255.0 << 2 * 3600000;
        QTest::newRow("one negative") << QByteArray("[option]\r\npos_top=-5\r\npos_left=100\r\n")
                                      << QPoint(0, 0) << 1.0 << 2 * 3600000;
        QTest::newRow("off screen") << QByteArray("[option]\r\npos_top=5000\r\npos_left=5000\r\n")
                                    << QPoint(1280 - 328, 800 - 560) << 1.0 << 2 * 3600000;
        QTest::newRow("invisible, hourly 0") << QByteArray("[option]\r\nform_blend=0\r\ntaskhint_time=0\r\n")
                                            << QPoint(0, 0) << 30 / 255.0 << 3600000;
        QTest::newRow("three hours") << QByteArray("[option]\r\ntaskhint_time=3\r\n")
                                     << QPoint(0, 0) << 1.0 << 3 * 3600000;
    }
    void settings_applied_at_first_show()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QPoint, pos);
        QFETCH(double, opacity);
        QFETCH(int, hint_ms);
        write_settings_text(settings);
        FixedClock clock(2024y / March / 15d);
        TFRM_Date w(folder(), clock);
        w.show();
        QCOMPARE(w.pos(), pos);
        QVERIFY(qAbs(w.windowOpacity() - opacity) < 0.01);
        QCOMPARE(timer(w, "Timer_taskhint")->interval(), hint_ms);
    }

    void reminder_off_keeps_its_interval_in_the_file()
    {
        write_settings_text("[option]\r\ntaskhint_use=0\r\ntaskhint_time=7\r\n");
        FixedClock clock(2024y / March / 15d);
        {
            TFRM_Date w(folder(), clock);
            w.show();
            QVERIFY(!timer(w, "Timer_taskhint")->isActive());
            w.close();
        }
        QVERIFY(read_file(settings_file_name).contains("taskhint_use=0\r\ntaskhint_time=7\r\n"));
    }

    void unreadable_data_file_ends_start_up_without_writing()
    {
        // A folder where the data file should be: SQLite cannot open it.
        QVERIFY(QDir(dir_.path()).mkdir(data_file_name));
        FixedClock clock(2024y / March / 15d);
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        {
            TFRM_Date w(folder(), clock);
            QVERIFY(w.start_failed());
        }
        QVERIFY(!QFile::exists(dir_.filePath(settings_file_name)));
    }

    void shutdown_runs_once()
    {
        FixedClock clock(2024y / March / 15d);
        TFRM_Date w(folder(), clock);
        w.show();
        end_session(w);
        QFile::remove(dir_.filePath(settings_file_name));
        w.close();
        QVERIFY(!QFile::exists(dir_.filePath(settings_file_name)));
        QVERIFY(!w.app_state().database.is_open());
    }

    // A settings file that cannot be written ends neither the program nor the
    // remaining steps: the pending tasks are still stored. A close by the user
    // shows the failure; a signal or session end (nobody watching) shows no box.
    void unwritable_settings_at_shutdown_data()
    {
        QTest::addColumn<bool>("interactive");
        QTest::newRow("close") << true;
        QTest::newRow("session end") << false;
    }
    void unwritable_settings_at_shutdown()
    {
        QFETCH(bool, interactive);
        // A folder in the settings file's place: the rename onto it fails.
        QVERIFY(QDir(dir_.path()).mkdir(settings_file_name));
        {
            TSQLiteDatabase db;
            open_or_create_database(db, folder() + data_file_name);
            replace_day_tasks(db, "20240315", {{"A", "进行中", "跑步"}});
        }
        FixedClock clock(2024y / March / 15d);
        TFRM_Date w(folder(), clock);
        w.show();
        auto* list = w.findChild<TaskGridView*>("sg_mon_log");
        QVERIFY(list);
        emit list->double_clicked();  // row 1 is current: switched, not yet stored
        QVERIFY(w.app_state().tasks_dirty);

        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        if (interactive)
            w.close();
        else
            end_session(w);
        QVERIFY(w.shutdown_failed());
        QCOMPARE(w.exit_status(0), 1);
        QVERIFY(!w.app_state().database.is_open());
        QCOMPARE(shown.contains(settings_file_name), interactive);
        TSQLiteDatabase check;
        check.open_database(folder() + data_file_name);
        QCOMPARE(load_day_tasks(check, "20240315").at(0).sState, std::string("已完成"));
    }
};
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
