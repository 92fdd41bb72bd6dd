// The session manager's request to save (QGuiApplication::commitDataRequest,
// which an X session's manager sends before it ends the session) runs the
// shutdown step: the pending task changes and the settings are written and
// the event loop ends with status 0. With a manager open, its changes are
// stored, and a store that fails is tried once: no box waits on anybody and
// every event loop ends.

#include "forms/main/main_window.h"
#include "models/main/clock.h"
#include "models/main/day_model.h"
#include "models/notes/note_store.h"
#include "models/tasks/task_store.h"
#include "settings/settings.h"
#include "store/database_file.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/modal.h"
#include "tests/support/user_input.h"
#include "widgets/task_grid_view.h"

#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QSessionManager>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace std::chrono;

namespace {

// Asks to end the session from the event loop, as the session manager does.
void request_session_end()
{
    auto* manager = qApp->findChild<QSessionManager*>();
    QVERIFY(manager);
    QTimer::singleShot(0, qApp, [manager] { emit qApp->commitDataRequest(*manager); });
}

// The texts of the message boxes that show while it exists.
class BoxWatch : public QObject {
public:
    BoxWatch() { qApp->installEventFilter(this); }
    ~BoxWatch() override { qApp->removeEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                texts << box->text();
        return false;
    }
};

} // namespace

class SessionEndRequestTest : public QObject {
    Q_OBJECT

private slots:
    void commit_data_request_stores_pending_changes()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
        const std::string folder = dir.path().toStdString() + "/";
        {
            TSQLiteDatabase db;
            open_or_create_database(db, folder + data_file_name);
            replace_day_tasks(db, "20240315", {{"A", "进行中", "跑步"}, {"B", "进行中", "读书"}});
        }
        FixedClock clock(2024y / March / 15d);
        TFRM_Date w(folder, clock);
        w.show();
        w.move(60, 70);
        auto* list = w.findChild<TaskGridView*>("sg_mon_log");
        QVERIFY(list);
        emit list->double_clicked();  // row 1 is current: switched, not yet stored
        QVERIFY(w.app_state().tasks_dirty);

        // Qt's session management emits the signal with the application's one
        // session manager, a child of the application.
        auto* manager = qApp->findChild<QSessionManager*>();
        QVERIFY(manager);
        QTimer::singleShot(0, qApp, [manager] { emit qApp->commitDataRequest(*manager); });
        // Ends a loop the request failed to end, so that the test fails instead of hanging.
        QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!w.shutdown_failed());
        QCOMPARE(w.exit_status(0), 0);
        QVERIFY(!w.app_state().database.is_open());

        QFile settings(dir.filePath(settings_file_name));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().startsWith("[option]\r\npos_top=70\r\npos_left=60\r\n"));
        TSQLiteDatabase check;
        check.open_database(folder + data_file_name);
        const std::vector<TaskRow> expected {{"A", "已完成", "跑步"}, {"B", "进行中", "读书"}};
        QVERIFY(load_day_tasks(check, "20240315") == expected);
    }

    void a_manager_open_at_the_session_end_is_stored_or_left_without_a_box_data()
    {
        QTest::addColumn<bool>("notes");  // the note manager, otherwise the task manager
        QTest::addColumn<bool>("fails");  // its store fails
        QTest::newRow("task manager") << false << false;
        QTest::newRow("task manager, store fails") << false << true;
        QTest::newRow("note manager") << true << false;
        QTest::newRow("note manager, store fails") << true << true;
    }
    void a_manager_open_at_the_session_end_is_stored_or_left_without_a_box()
    {
        QFETCH(bool, notes);
        QFETCH(bool, fails);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
        const std::string folder = dir.path().toStdString() + "/";
        TSQLiteDatabase check;
        open_or_create_database(check, folder + data_file_name);
        replace_day_tasks(check, "20240315", {{"A", "进行中", "原有"}});
        replace_day_note(check, "20240315", "原有便笺");
        FixedClock clock(2024y / March / 15d);
        auto w = std::make_unique<TFRM_Date>(folder, clock);
        w->show();

        BoxWatch boxes;
        when_modal<QDialog>([&](QDialog* manager) {
            QVERIFY(click_node(manager->findChild<DayTreeView*>("RzTreeView1"), 20240315));
            auto* memo = manager->findChild<QPlainTextEdit*>("Memo1");
            if (fails) {
                check.run_statement("CREATE TRIGGER full_tasks BEFORE INSERT ON zor_schedule "
                                    "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
                check.run_statement("CREATE TRIGGER full_notes BEFORE INSERT ON zor_note "
                                    "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
            }
            if (notes) {
                memo->setPlainText("关机前写的");
            } else {
                memo->setPlainText("关机前加的");
                click(manager, "bt_add");
                if (fails) {
                    // A store that failed while the manager was open; its error is answered.
                    when_modal<QMessageBox>([](QMessageBox* box) { box->accept(); });
                    QVERIFY(click_node(manager->findChild<DayTreeView*>("RzTreeView1"), 20240300));
                }
            }
            boxes.texts.clear();
            request_session_end();
        });
        if (notes) {
            w->findChild<QTabWidget*>("page_control")->setCurrentIndex(1);
            QTimer::singleShot(0, w.get(), [&w] { w->findChild<QPushButton*>("Button9")->click(); });
        } else {
            QTimer::singleShot(0, w.get(), [&w] { w->findChild<QPushButton*>("Button8")->click(); });
        }
        // Ends a loop the request failed to end, so that the test fails instead of hanging.
        QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(w->shutdown_failed(), fails);
        QCOMPARE(w->exit_status(0), fails ? 1 : 0);
        QVERIFY(!w->app_state().database.is_open());
        w.reset();

        const std::vector<TaskRow> before {{"A", "进行中", "原有"}};
        const std::vector<TaskRow> added {{"A", "进行中", "原有"}, {"A", "进行中", "关机前加的"}};
        QCOMPARE(load_day_tasks(check, "20240315"), notes || fails ? before : added);
        QCOMPARE(load_day_note(check, "20240315"), std::string(notes && !fails ? "关机前写的" : "原有便笺"));
    }
};
QTEST_MAIN(SessionEndRequestTest)
#include "session_end_request_test.moc"
