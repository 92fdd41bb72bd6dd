// The main window's reminders: the anniversary check at start-up and on a new
// date, and the periodic task reminder, with a fixed clock on the offscreen platform.

#include "forms/main/main_window.h"
#include "forms/main/month_view.h"
#include "models/anniversaries/anniversary_store.h"
#include "models/main/clock.h"
#include "models/main/day_model.h"
#include "models/tasks/task_store.h"
#include "store/database_file.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace std::chrono;

namespace {

// The reminder windows of one kind on screen, in the order they opened.
QList<QWidget*> reminder_windows(const char* name)
{
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            found << w;
    return found;
}

QString message_of(QWidget* window) { return window->findChild<QLabel*>("RzLabel1")->text(); }

TaskRow task(const char* state) { return {"A", state, "任务"}; }

} // namespace

class MainWindowReminderTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<FixedClock> clock_;
    std::unique_ptr<TFRM_Date> w_;

    // Starts the window on `today` after `prepare` wrote the data file.
    void start(year_month_day today, const std::function<void(TSQLiteDatabase&)>& prepare)
    {
        {
            TSQLiteDatabase setup;
            open_or_create_database(setup, (dir_->path() + "/vkomtpn.db").toStdString());
            prepare(setup);
        }
        clock_ = std::make_unique<FixedClock>(today);
        w_ = std::make_unique<TFRM_Date>(dir_->path().toStdString(), *clock_);
        w_->show();
    }
    QTimer* timer(const char* name) const { return w_->findChild<QTimer*>(name); }
    static void one_anniversary(TSQLiteDatabase& db, const char* state = "开启")
    {
        replace_anniversaries(db, {{"2024-06-10", "03", state, "结婚纪念日"}});
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_RUNTIME_DIR", dir_->path().toUtf8());
    }
    void cleanup()
    {
        w_.reset();
        clock_.reset();
    }

    void startup_check_announces_on_the_reminder_day_only_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("windows");
        QTest::newRow("three days before") << QDate(2024, 6, 7) << "开启" << 1;
        QTest::newRow("two days before") << QDate(2024, 6, 8) << "开启" << 0;
        QTest::newRow("the day itself") << QDate(2024, 6, 10) << "开启" << 0;
        QTest::newRow("a year later") << QDate(2025, 6, 7) << "开启" << 0;
        QTest::newRow("switched off") << QDate(2024, 6, 7) << "关闭" << 0;
    }
    void startup_check_announces_on_the_reminder_day_only()
    {
        QFETCH(QDate, today);
        QFETCH(QString, state);
        QFETCH(int, windows);
        const year_month_day date {year {today.year()}, month {unsigned(today.month())}, day {unsigned(today.day())}};
        start(date, [&](TSQLiteDatabase& db) { one_anniversary(db, state.toUtf8().constData()); });
        QVERIFY(timer("Timer_apprun")->isActive());
        QCOMPARE(timer("Timer_apprun")->interval(), 2000);
        QVERIFY(reminder_windows("frm_datehintmess").isEmpty());
        w_->Timer_apprunTimer();
        QVERIFY(!timer("Timer_apprun")->isActive());
        const QList<QWidget*> shown = reminder_windows("frm_datehintmess");
        QCOMPARE(shown.size(), windows);
        if (windows == 1) {
            QCOMPARE(shown[0]->windowTitle(), "纪念日提醒");
            QCOMPARE(message_of(shown[0]), "今天距离【结婚纪念日】还有3天！");
        }
    }

    // Each kind of anniversary is announced on its reminder day, by the
    // start-up check and by the check of a new date while the program runs.
    void each_kind_announced_at_startup_and_on_a_new_date_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QDate>("due");
        QTest::addColumn<QString>("text");
        QTest::newRow("once") << "2024-06-10" << "03" << "0" << QDate(2024, 6, 7) << "今天距离【纪念】还有3天！";
        QTest::newRow("yearly") << "2021-06-10" << "03" << "1" << QDate(2024, 6, 7) << "今天距离【纪念】还有3天！（第3年）";
        QTest::newRow("yearly into a new year") << "2000-01-06" << "05" << "1" << QDate(2027, 1, 1)
                                                << "今天距离【纪念】还有5天！（第27年）";
        QTest::newRow("lunar from a leap month") << "2020-05-23" << "05" << "2" << QDate(2021, 5, 7)
                                                 << "今天距离【纪念】还有5天！（农历四月初一，第1年）";
        QTest::newRow("lunar on new year's eve") << "2024-02-09" << "01" << "2" << QDate(2025, 1, 27)
                                                 << "今天距离【纪念】还有1天！（农历腊月廿九，第1年）";
    }
    void each_kind_announced_at_startup_and_on_a_new_date()
    {
        QFETCH(QString, date);
        QFETCH(QString, days);
        QFETCH(QString, kind);
        QFETCH(QDate, due);
        QFETCH(QString, text);
        const auto prepare = [&](TSQLiteDatabase& db) {
            replace_anniversaries(db, {{date.toStdString(), days.toStdString(), "开启", "纪念", kind.toStdString()}});
        };
        const auto chrono_of = [](QDate d) {
            return year_month_day {year {d.year()}, month {unsigned(d.month())}, day {unsigned(d.day())}};
        };

        start(chrono_of(due), prepare);
        w_->Timer_apprunTimer();
        QList<QWidget*> shown = reminder_windows("frm_datehintmess");
        QCOMPARE(shown.size(), 1);
        QCOMPARE(message_of(shown[0]), text);
        shown[0]->close();
        w_.reset();

        start(chrono_of(due.addDays(-1)), prepare);
        w_->Timer_apprunTimer();
        QVERIFY(reminder_windows("frm_datehintmess").isEmpty());
        clock_->set_today(chrono_of(due));
        w_->Timer_daychangeTimer();
        shown = reminder_windows("frm_datehintmess");
        QCOMPARE(shown.size(), 1);
        QCOMPARE(message_of(shown[0]), text);
        shown[0]->close();
        clock_->set_today(chrono_of(due.addDays(1)));
        w_->Timer_daychangeTimer();
        QVERIFY(reminder_windows("frm_datehintmess").isEmpty());
    }

    void every_due_row_opens_its_own_window_unreadable_rows_skipped()
    {
        start(2024y / June / 7d, [](TSQLiteDatabase& db) {
            replace_anniversaries(db, {{"2024-06-17", "10", "开启", "十天"},
                                       {"2024-06-10", "3天", "开启", "unreadable days"},
                                       {"2024-06-31", "03", "开启", "unreadable date"},
                                       {"2024-06-10", "03", "开启", "三天"}});
        });
        w_->Timer_apprunTimer();
        const QList<QWidget*> shown = reminder_windows("frm_datehintmess");
        QCOMPARE(shown.size(), 2);
        QStringList texts {message_of(shown[0]), message_of(shown[1])};
        texts.sort();
        QCOMPARE(texts, (QStringList {"今天距离【三天】还有3天！", "今天距离【十天】还有10天！"}));
        // One above the other in the centre of the screen, both usable beside the main window.
        QCOMPARE(shown[0]->geometry(), shown[1]->geometry());
        QCOMPARE(shown[0]->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
        QVERIFY(!shown[0]->isModal() && QApplication::activeModalWidget() == nullptr);
    }

    void a_new_date_while_running_is_checked_once()
    {
        start(2024y / June / 6d, [](TSQLiteDatabase& db) { one_anniversary(db); });
        w_->Timer_apprunTimer();
        QVERIFY(timer("Timer_daychange")->isActive());
        QVERIFY(timer("Timer_daychange")->interval() >= 60 * 1000);
        w_->Timer_daychangeTimer();
        QVERIFY(reminder_windows("frm_datehintmess").isEmpty());

        clock_->set_today(2024y / June / 7d);
        w_->Timer_daychangeTimer();
        QCOMPARE(reminder_windows("frm_datehintmess").size(), 1);
        w_->Timer_daychangeTimer();
        reminder_windows("frm_datehintmess").value(0)->close();
        w_->Timer_daychangeTimer();
        QVERIFY(reminder_windows("frm_datehintmess").isEmpty());
    }

    void task_reminder_counts_todays_tasks_data()
    {
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<QString>("text");
        QTest::newRow("no tasks") << QStringList {} << "";
        QTest::newRow("all finished") << QStringList {"已完成", "已完成"} << "";
        QTest::newRow("two open") << QStringList {"进行中", "进行中"} << "今天尚有【2】项任务未完成；已完成【0】项任务。";
        QTest::newRow("mixed") << QStringList {"进行中", "已完成", "进行中"}
                               << "今天尚有【2】项任务未完成；已完成【1】项任务。";
    }
    void task_reminder_counts_todays_tasks()
    {
        QFETCH(QStringList, states);
        QFETCH(QString, text);
        start(2024y / March / 15d, [&](TSQLiteDatabase& db) {
            std::vector<TaskRow> rows;
            for (const QString& s : states)
                rows.push_back(task(s.toUtf8().constData()));
            replace_day_tasks(db, "20240315", rows);
        });
        w_->Timer_taskhintTimer();
        const QList<QWidget*> shown = reminder_windows("frm_taskhintmess");
        QCOMPARE(shown.size(), text.isEmpty() ? 0 : 1);
        QCOMPARE(w_->app_state().taskhint_showing, !text.isEmpty());
        if (!text.isEmpty()) {
            QCOMPARE(shown[0]->windowTitle(), "任务提醒");
            QCOMPARE(message_of(shown[0]), text);
        }
    }

    void an_open_task_window_blocks_the_next_until_closed_either_way()
    {
        start(2024y / March / 15d, [](TSQLiteDatabase& db) {
            replace_day_tasks(db, "20240315", {task("进行中")});
        });
        for (bool close_box : {true, false}) {
            w_->Timer_taskhintTimer();
            w_->Timer_taskhintTimer();
            const QList<QWidget*> shown = reminder_windows("frm_taskhintmess");
            QCOMPARE(shown.size(), 1);
            QVERIFY(w_->app_state().taskhint_showing);
            if (close_box)
                shown[0]->close();
            else
                click(shown[0], "Button1");
            QVERIFY(!w_->app_state().taskhint_showing);
            QVERIFY(reminder_windows("frm_taskhintmess").isEmpty());
        }
    }

    // Today's tasks are counted from the store while another day is selected.
    void another_day_selected_counts_todays_stored_tasks()
    {
        start(2024y / March / 15d, [](TSQLiteDatabase& db) {
            replace_day_tasks(db, "20240315", {task("进行中"), task("已完成"), task("进行中")});
            replace_day_tasks(db, "20240415", {task("已完成")});
        });
        emit w_->findChild<MonthView*>("month_view")->month_chosen(4);
        QCOMPARE(w_->app_state().sel_daykey, std::string("20240415"));
        w_->Timer_taskhintTimer();
        const QList<QWidget*> shown = reminder_windows("frm_taskhintmess");
        QCOMPARE(shown.size(), 1);
        QCOMPARE(message_of(shown[0]), "今天尚有【2】项任务未完成；已完成【1】项任务。");
    }
};

QTEST_MAIN(MainWindowReminderTest)
#include "main_window_reminder_test.moc"
