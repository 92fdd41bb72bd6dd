// The main window's day: task list, month navigation, note and carry-over,
// driven through the real window with its dialogs on the offscreen platform.

#include "forms/main/day_cell_grid.h"
#include "forms/main/main_window.h"
#include "forms/main/month_view.h"
#include "forms/notes/note_area.h"
#include "models/main/clock.h"
#include "models/main/day_model.h"
#include "models/notes/note_store.h"
#include "models/tasks/task_store.h"
#include "store/database_file.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/modal.h"
#include "widgets/task_grid_view.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace std::chrono;

namespace {

// Counts the paint events a widget receives.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Answers the next message box; its text goes to `text`.
void answer_box(QString* text)
{
    when_modal([text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        *text = box->text();
        box->accept();
    });
}

// Fills the task dialog and confirms it.
void answer_plan(const QString& text, bool finished = false)
{
    when_modal([=](QWidget* dialog) {
        dialog->findChild<QPlainTextEdit*>("Memo1")->setPlainText(text);
        auto states = dialog->findChild<QGroupBox*>("RadioGroup2")->findChildren<QRadioButton*>();
        states.at(finished ? 1 : 0)->setChecked(true);
        click(dialog, "Button1");
    });
}

TaskRow open_task(const char* text) { return {"A", "进行中", text}; }

} // namespace

class MainWindowDayTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<FixedClock> clock_;
    std::unique_ptr<TFRM_Date> w_;
    std::unique_ptr<TSQLiteDatabase> check_;

    std::string data_file() const { return (dir_->path() + "/vkomtpn.db").toStdString(); }
    // A connection of the test's own to the window's data file.
    TSQLiteDatabase& db()
    {
        if (!check_) {
            check_ = std::make_unique<TSQLiteDatabase>();
            check_->open_database(data_file());
        }
        return *check_;
    }
    const TaskGrid& grid() const { return w_->day().tasks.task_grid(); }
    MonthView* month_view() const { return w_->findChild<MonthView*>("month_view"); }
    TaskGridView* task_list() const { return w_->findChild<TaskGridView*>("sg_mon_log"); }
    QString note_shown() const { return w_->note_area()->toPlainText(); }

    // Starts the window on `today` after `prepare` wrote the data file.
    void start(year_month_day today, const std::function<void(TSQLiteDatabase&)>& prepare = {})
    {
        if (prepare) {
            TSQLiteDatabase setup;
            open_or_create_database(setup, data_file());
            prepare(setup);
        }
        clock_ = std::make_unique<FixedClock>(today);
        w_ = std::make_unique<TFRM_Date>(dir_->path().toStdString(), *clock_);
        w_->show();
    }
    // The cell showing `day` in the month on show; 0 (and the test failed) when none does.
    int cell_of(int day) const
    {
        for (int n = 1; n <= day_cell_count; ++n) {
            const DayCellGrid::Look& look = month_view()->day_cells()->look(n);
            if (look.used && look.day_text == QString::number(day))
                return n;
        }
        QTest::qFail(qPrintable(QString("day %1 is not shown").arg(day)), __FILE__, __LINE__);
        return 0;
    }
    // A mouse press and release on the cell showing `day`.
    bool press_day(int day)
    {
        const int cell = cell_of(day);
        if (cell == 0)
            return false;
        DayCellGrid* cells = month_view()->day_cells();
        const QPoint at = cells->mapFromParent(DayCellGrid::day_rect(cell).center());
        QTest::mousePress(cells, Qt::LeftButton, {}, at);
        QTest::mouseRelease(cells, Qt::LeftButton, {}, at);
        return true;
    }
    void click_row(int row)
    {
        const QPoint at(task_list()->column_left(2) + 10, task_list()->row_top(row) + 10);
        QTest::mouseClick(task_list()->viewport(), Qt::LeftButton, {}, at);
    }
    void double_click_row(int row)
    {
        click_row(row);
        const QPoint at(task_list()->column_left(2) + 10, task_list()->row_top(row) + 10);
        QTest::mouseDClick(task_list()->viewport(), Qt::LeftButton, {}, at);
    }
    void click_button(const char* name) { click(w_.get(), name); }
    // Brings the tab "记事便笺" with the note's buttons to the front.
    void open_note_tab() { w_->findChild<QTabWidget*>("page_control")->setCurrentIndex(1); }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_RUNTIME_DIR", dir_->path().toUtf8());
    }
    void cleanup()
    {
        check_.reset();
        w_.reset();
    }

    void add_fills_placeholder_then_appends()
    {
        start(2024y / March / 15d);
        answer_plan("第一\n行");
        click_button("bt_plan_add");
        QCOMPARE(grid().row_count(), 2);
        QCOMPARE(grid().row(1), (TaskRow {"A", "进行中", "第一行"}));
        answer_plan("第二", true);
        click_button("bt_plan_add");
        QCOMPARE(grid().row_count(), 3);
        QCOMPARE(grid().row(2).sState, std::string("已完成"));
        QVERIFY(w_->app_state().tasks_dirty);
    }

    void blank_task_refused_and_cancel_changes_nothing()
    {
        start(2024y / March / 15d);
        QString refusal;
        when_modal([&refusal](QWidget* dialog) {
            dialog->findChild<QPlainTextEdit*>("Memo1")->setPlainText("  \n ");
            answer_box(&refusal);
            click(dialog, "Button1");
            // still open after the refusal: cancel it
            QTimer::singleShot(0, [dialog] { click(dialog, "Button2"); });
        });
        click_button("bt_plan_add");
        QCOMPARE(refusal, QString("计划安排不能为空！"));
        QVERIFY(!grid().holds_tasks());
        QVERIFY(!w_->app_state().tasks_dirty);
    }

    void edit_and_delete_change_the_list()
    {
        start(2024y / March / 15d, [](TSQLiteDatabase& db) {
            replace_day_tasks(db, "20240315",
                              {open_task("一"), open_task("二"), open_task("三")});
        });
        QCOMPARE(grid().row_count(), 4);
        click_row(2);
        answer_plan("二改");
        click_button("bt_plan_edit");
        QCOMPARE(grid().row(2).sItem, std::string("二改"));
        click_row(1);
        click_button("bt_plan_del");
        QCOMPARE(grid().rows_to_save(), (std::vector<TaskRow> {open_task("二改"), open_task("三")}));
        QVERIFY(w_->app_state().tasks_dirty);
    }

    void double_click_switches_and_leaving_writes_under_the_old_key()
    {
        start(2024y / March / 15d, [](TSQLiteDatabase& db) {
            replace_day_tasks(db, "20240315", {open_task("跑步")});
            replace_day_tasks(db, "20240316", {open_task("读书")});
        });
        double_click_row(1);
        QCOMPARE(grid().row(1).sState, std::string("已完成"));
        QVERIFY(w_->app_state().tasks_dirty);
        double_click_row(1);
        QCOMPARE(grid().row(1).sState, std::string("进行中"));
        double_click_row(1);

        press_day(16);
        QCOMPARE(w_->app_state().sel_daykey, std::string("20240316"));
        QVERIFY(!w_->app_state().tasks_dirty);
        QCOMPARE(load_day_tasks(db(), "20240315").at(0).sState, std::string("已完成"));
        QCOMPARE(grid().row(1).sItem, std::string("读书"));
    }

    // The list is painted again after a double-click, with no other event to
    // bring the paint about: the switched state shows at once.
    void double_click_repaints_the_list()
    {
        start(2024y / March / 15d, [](TSQLiteDatabase& db) { replace_day_tasks(db, "20240315", {open_task("跑步")}); });
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        PaintCount paints(task_list()->viewport());
        // What the start asked to paint is painted before counting.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        paints.count = 0;

        emit task_list()->double_clicked();
        QCOMPARE(grid().row(1).sState, std::string("已完成"));
        QTRY_VERIFY(paints.count > 0);
    }

    void placeholder_cannot_be_switched()
    {
        start(2024y / March / 15d);
        double_click_row(1);
        QVERIFY(!w_->app_state().tasks_dirty);
        QVERIFY(!grid().holds_tasks());
    }

    void leaving_an_unchanged_day_writes_nothing()
    {
        start(2024y / March / 15d, [](TSQLiteDatabase& db) {
            replace_day_tasks(db, "20240315", {open_task("x")});
        });
        const auto ids = [this] {
            return db().run_query("SELECT ID FROM zor_schedule").field_text("ID");
        };
        const std::string before = ids();
        press_day(20);
        press_day(15);
        QCOMPARE(ids(), before);
    }

    void deleting_the_last_task_removes_the_day_and_its_mark()
    {
        start(2024y / March / 15d, [](TSQLiteDatabase& db) {
            replace_day_tasks(db, "20240315", {open_task("only")});
        });
        const int cell = cell_of(15);
        QVERIFY(cell);
        QVERIFY(month_view()->day_cells()->look(cell).task_mark);
        click_button("bt_plan_del");
        press_day(16);
        QVERIFY(load_day_tasks(db(), "20240315").empty());
        QVERIFY(!month_view()->day_cells()->look(cell).task_mark);
    }

    void failed_save_keeps_the_list_and_the_day()
    {
        start(2024y / March / 15d);
        answer_plan("不可丢");
        click_button("bt_plan_add");
        db().run_statement("DROP TABLE zor_schedule");
        QString error;
        answer_box(&error);
        press_day(16);
        QVERIFY(error.contains("zor_schedule"));
        QCOMPARE(w_->app_state().sel_daykey, std::string("20240315"));
        QVERIFY(w_->app_state().tasks_dirty);
        QCOMPARE(grid().row(1).sItem, std::string("不可丢"));
        // Closing tries once more and reports the same failure.
        error.clear();
        answer_box(&error);
        w_->close();
        QVERIFY(error.contains("zor_schedule"));
        QVERIFY(w_->shutdown_failed());
    }

    // A day whose tasks and note could not be read shows an empty list and
    // refuses changes with a clear message instead of storing over the day.
    void a_day_that_could_not_be_read_refuses_changes()
    {
        start(2024y / March / 15d, [](TSQLiteDatabase& db) {
            replace_day_tasks(db, "20240315", {open_task("十五日")});
        });
        // The start-up anniversary check reads the file: it is over before the file is locked.
        w_->Timer_apprunTimer();
        db().run_statement("BEGIN EXCLUSIVE");
        QString error;
        answer_box(&error);
        QVERIFY(press_day(16));
        // What happened and what to do, then SQLite's own words.
        QVERIFY2(error.startsWith("数据文件正被另一个程序锁定，这次操作未能完成。请等那个程序用完数据文件"),
                 qPrintable(error));
        QVERIFY2(error.contains("database is locked"), qPrintable(error));
        QCOMPARE(w_->app_state().sel_daykey, std::string("20240316"));
        QVERIFY(!grid().holds_tasks());
        db().run_statement("ROLLBACK");

        const auto refusal_of = [this](const char* button) {
            QString refusal;
            answer_box(&refusal);
            click_button(button);
            return refusal;
        };
        QCOMPARE(refusal_of("bt_plan_add"), QString::fromUtf8(unreadable_tasks_refusal.data()));
        open_note_tab();
        QCOMPARE(refusal_of("Button1"), QString::fromUtf8(unreadable_note_refusal.data()));
        QVERIFY(!w_->app_state().tasks_dirty);

        // The month read while the file was locked still shows its days, so
        // that the user can choose one again once the file is free.
        QVERIFY(press_day(15));
        QCOMPARE(w_->app_state().sel_daykey, std::string("20240315"));
        QVERIFY(grid().holds_tasks());
    }

    // After a carry-over shows another month, a click selects that day of the
    // selected month, and the release over the refilled cell changes nothing.
    void a_click_after_the_month_on_show_changed()
    {
        start(2026y / December / 15d, [](TSQLiteDatabase& db) {
            replace_day_tasks(db, "20261215", {open_task("挪走")});
        });
        when_modal([](QWidget* dialog) {
            dialog->findChild<QDateEdit*>("RzDateTimePicker1")->setDate(QDate(2027, 1, 10));
            click(dialog, "Button1");
        });
        click_button("Button2");
        QCOMPARE(month_view()->month_text(), QString("1"));
        // The January grid's 20 sits where December shows its 23.
        QVERIFY(press_day(20));
        QCOMPARE(w_->app_state().sel_daykey, std::string("20261220"));
        QCOMPARE(w_->app_state().sel_day, 20);
        QCOMPARE(w_->day().month.selected_date(), 2026y / December / 20d);
        emit month_view()->month_chosen(1);
        QCOMPARE(w_->app_state().sel_daykey, std::string("20260120"));
    }

    void arrows_keep_the_chosen_day_data()
    {
        QTest::addColumn<QDate>("start_date");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("31 January through February")
            << QDate(2024, 1, 31) << "sb_date_right" << QStringList {"20240229", "20240331"};
        QTest::newRow("31 January, common year")
            << QDate(2023, 1, 31) << "sb_date_right" << QStringList {"20230228", "20230331"};
        QTest::newRow("past 2050") << QDate(2050, 12, 10) << "sb_date_right" << QStringList {"20510110"};
        QTest::newRow("before 1901") << QDate(1901, 1, 10) << "sb_date_left" << QStringList {"19001210"};
    }
    void arrows_keep_the_chosen_day()
    {
        QFETCH(QDate, start_date);
        QFETCH(QString, button);
        QFETCH(QStringList, keys);
        start(year {start_date.year()} / month {unsigned(start_date.month())} / day {unsigned(start_date.day())});
        for (const QString& key : keys) {
            QTest::mouseClick(month_view()->findChild<QWidget*>(button), Qt::LeftButton);
            QCOMPARE(QString::fromStdString(w_->app_state().sel_daykey), key);
            const int shown = key.right(2).toInt();
            const int cell = cell_of(shown);
            QVERIFY(cell);
            QCOMPARE(month_view()->selection_box()->pos(), DayCellGrid::day_rect(cell).topLeft() + QPoint(-1, 1));
        }
    }

    void today_returns_to_the_clock_date()
    {
        start(2024y / March / 15d);
        emit month_view()->year_chosen(1999);
        emit month_view()->month_chosen(7);
        QCOMPARE(w_->app_state().sel_daykey, std::string("19990715"));
        emit month_view()->today_clicked();
        QCOMPARE(w_->app_state().sel_daykey, std::string("20240315"));
        QCOMPARE(month_view()->month_text(), QString("3"));
    }

    // The note editor stores the trimmed text; blanks only remove the note.
    void note_edit_stores_trimmed_text()
    {
        start(2024y / March / 15d);
        const auto edit_note = [this](const QString& text, const char* button) {
            when_modal([=](QWidget* editor) {
                editor->findChild<QPlainTextEdit*>("Memo1")->setPlainText(text);
                click(editor, button);
            });
            open_note_tab();
            click_button("Button1");
        };
        const int cell = cell_of(15);
        QVERIFY(cell);
        edit_note("\n\n 第一行\n\n第二行 \n\n", "Button1");
        QCOMPARE(load_day_note(db(), "20240315"), std::string("第一行\r\n\r\n第二行"));
        QVERIFY(month_view()->day_cells()->look(cell).note_mark);

        edit_note("被取消", "Button2");
        QCOMPARE(load_day_note(db(), "20240315"), std::string("第一行\r\n\r\n第二行"));
        QVERIFY(note_shown().contains("第一行"));

        edit_note(" \t\n ", "Button1");
        QVERIFY(!day_has_note(db(), "20240315"));
        QVERIFY(!month_view()->day_cells()->look(cell).note_mark);
    }

    void two_stored_notes_show_the_first_and_a_save_leaves_one()
    {
        start(2024y / March / 15d, [](TSQLiteDatabase& db) {
            for (const char* text : {"先", "后"})
                db.run_statement(
                    "INSERT INTO zor_note (sDate, sNote) VALUES (?, ?)", {"20240315", text});
        });
        QCOMPARE(note_shown(), QString("先"));
        when_modal([](QWidget* editor) { click(editor, "Button1"); });
        click_button("Button1");
        QCOMPARE(db().run_query("SELECT * FROM zor_note").row_total(), 1);
    }

    void carry_over_refusals()
    {
        start(2024y / March / 15d);
        click_button("Button2");  // empty day: no dialog, no message

        answer_plan("完成了", true);
        click_button("bt_plan_add");
        QString refusal;
        answer_box(&refusal);
        click_button("Button2");
        QCOMPARE(refusal, QString("已完成的任务无法变更！"));

        emit task_list()->double_clicked();  // back to in progress
        refusal.clear();
        when_modal([&refusal](QWidget* dialog) {
            answer_box(&refusal);
            click(dialog, "Button1");  // today is the shown day
        });
        click_button("Button2");
        QCOMPARE(refusal, QString("变更日期不能为任务当前日期！"));
        QCOMPARE(db().run_query("SELECT * FROM zor_schedule").row_total(), 0);
    }

    void carry_over_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("copied");
        QTest::newRow("move, marked") << true << true << "写报告" << "【变更】写报告";
        QTest::newRow("copy, unmarked") << false << false << "写报告" << "写报告";
        QTest::newRow("mark not doubled") << true << true << "旧【变更】写报告" << "旧【变更】写报告";
    }
    void carry_over()
    {
        QFETCH(bool, remove);
        QFETCH(bool, mark);
        QFETCH(QString, text);
        QFETCH(QString, copied);
        start(2024y / March / 15d, [](TSQLiteDatabase& db) {
            replace_day_tasks(db, "20240420", {open_task("已有")});
        });
        answer_plan(text);
        click_button("bt_plan_add");
        when_modal([=](QWidget* dialog) {
            dialog->findChild<QDateEdit*>("RzDateTimePicker1")->setDate(QDate(2024, 4, 20));
            dialog->findChild<QCheckBox*>("cb_del")->setChecked(remove);
            dialog->findChild<QCheckBox*>("cb_changebz")->setChecked(mark);
            click(dialog, "Button1");
        });
        click_button("Button2");

        const auto target = load_day_tasks(db(), "20240420");
        QCOMPARE(target.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(target[1].sItem), copied);
        QCOMPARE(target[1].sState, std::string("进行中"));
        // The month view shows April with the 20th framed; the list stays on 15 March.
        QCOMPARE(month_view()->month_text(), QString("4"));
        QCOMPARE(w_->app_state().sel_daykey, std::string("20240315"));
        QCOMPARE(grid().holds_tasks(), !remove);

        w_->close();
        w_.reset();
        TSQLiteDatabase check;
        check.open_database((dir_->path() + "/vkomtpn.db").toStdString());
        QCOMPARE(load_day_tasks(check, "20240315").size(), std::size_t(remove ? 0 : 1));
    }
};

QTEST_MAIN(MainWindowDayTest)
#include "main_window_day_test.moc"
