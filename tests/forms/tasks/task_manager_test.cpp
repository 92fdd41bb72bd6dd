// The task manager through the real main window on the offscreen platform:
// its tree, its editing area, when it stores, how it is left when a store
// fails, and what the main window shows after it.

#include "forms/main/day_cell_grid.h"
#include "forms/main/main_window.h"
#include "forms/main/month_view.h"
#include "forms/tasks/task_manager.h"
#include "models/main/clock.h"
#include "models/main/day_model.h"
#include "models/tasks/task_store.h"
#include "store/database_file.h"
#include "tests/support/manager_window.h"
#include "tests/support/modal.h"
#include "tests/support/user_input.h"
#include "widgets/task_grid_view.h"

#include <QGroupBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <utility>
#include <vector>

namespace {

TaskRow open_task(const char* text) { return {"A", "进行中", text}; }

const TaskGrid& list_of(QWidget* manager) { return static_cast<Tfrm_schedule_manage*>(manager)->model().grid(); }

bool enabled(QWidget* manager, const char* button)
{
    return manager->findChild<QPushButton*>(button)->isEnabled();
}

// Clicks the choice captioned `text` in the group box `group`.
void choose(QWidget* manager, const char* group, const QString& text)
{
    for (QRadioButton* choice : manager->findChild<QGroupBox*>(group)->findChildren<QRadioButton*>())
        if (choice->text() == text)
            return QTest::mouseClick(choice, Qt::LeftButton);
    QTest::qFail(qPrintable("no choice " + text), __FILE__, __LINE__);
}

// The node texts of `tree`'s model below `parent`, depth first, indented by level.
QStringList outline(QAbstractItemModel* model, const QModelIndex& parent = {}, int depth = 0)
{
    QStringList lines;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        lines << QString(depth * 2, ' ') + index.data().toString();
        if (index.data(Qt::DecorationRole).value<QIcon>().isNull())
            lines << "no picture";
        lines << outline(model, index, depth + 1);
    }
    return lines;
}

} // namespace

class TaskManagerTest : public QObject, ManagerWindow<Tfrm_schedule_manage> {
    Q_OBJECT

public:
    TaskManagerTest()
        : ManagerWindow([](TFRM_Date* w) { QTest::mouseClick(w->findChild<QPushButton*>("Button8"), Qt::LeftButton); })
    {
    }

private:
    MonthView* month_view() const { return w_->findChild<MonthView*>("month_view"); }
    const TaskGrid& main_list() const { return w_->day().tasks.task_grid(); }

    // Starts the main window on 15 March 2024 with `tasks` stored.
    void start(const std::vector<std::pair<const char*, TaskRow>>& tasks)
    {
        start_window([&](TSQLiteDatabase& setup) {
            for (const auto& [key, row] : tasks)
                setup.run_statement("INSERT INTO zor_schedule (sDate, lb, sState, sItem) VALUES (?, ?, ?, ?)",
                                    {key, row.lb, row.sState, row.sItem});
        });
    }
    bool task_mark(int day) const { return month_view()->day_cells()->look(day + 5).task_mark; }  // 1 March 2024 is a Friday

private slots:
    void init() { new_folder(); }
    void cleanup() { drop_folder(); }

    void opens_with_every_day_once_and_nothing_chosen()
    {
        start({{"20240315", open_task("一")}, {"19991231", open_task("二")}, {"20240302", open_task("三")},
               {"20240315", open_task("四")}, {"20231201", open_task("五")}, {"20240315", open_task("六")}});
        with_manager([](Tfrm_schedule_manage* manager) {
            QCOMPARE(manager->windowTitle(), QString("计划任务管理"));
            QCOMPARE(manager->size(), QSize(662, 479));
            QCOMPARE(outline(tree_of(manager)->model()),
                     (QStringList {"1999年", "  12月", "    31日", "2023年", "  12月", "    01日", "2024年", "  03月",
                                   "    02日", "    15日"}));
            QVERIFY(!list_of(manager).holds_tasks());
            QCOMPARE(list_of(manager).row_count(), 2);
            for (const char* button : {"bt_add", "bt_edit", "bt_del"})
                QVERIFY2(!enabled(manager, button), button);
            QVERIFY(enabled(manager, "Button1"));
            click(manager, "Button1");
        });
    }

    void adding_stores_letter_state_and_line_breaks_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("state");
        QTest::addColumn<TaskRow>("stored");
        QTest::newRow("重要，不急") << "重要，不急" << "进行中" << TaskRow {"B", "进行中", "第一行\r\n第二行"};
        QTest::newRow("不重要，不急") << "不重要，不急" << "已完成" << TaskRow {"D", "已完成", "第一行\r\n第二行"};
    }
    void adding_stores_letter_state_and_line_breaks()
    {
        QFETCH(QString, category);
        QFETCH(QString, state);
        QFETCH(TaskRow, stored);
        start({{"20240315", open_task("原有")}});
        with_manager([&](Tfrm_schedule_manage* manager) {
            QVERIFY(click_node(tree_of(manager), 20240315));
            QCOMPARE(list_of(manager).row(1).sItem, std::string("原有"));
            for (const char* button : {"bt_add", "bt_edit", "bt_del"})
                QVERIFY2(enabled(manager, button), button);
            choose(manager, "RadioGroup1", category);
            choose(manager, "RadioGroup2", state);
            type_text(memo_of(manager), "第一行");
            QTest::keyClick(memo_of(manager), Qt::Key_Return);
            type_text(memo_of(manager), "第二行");
            click(manager, "bt_add");
            QCOMPARE(list_of(manager).row_count(), 3);
            QCOMPARE(memo_of(manager)->toPlainText(), QString());
            QVERIFY(w_->app_state().tasks_dirty);
            click(manager, "Button1");
        });
        QCOMPARE(load_day_tasks(db(), "20240315"), (std::vector<TaskRow> {open_task("原有"), stored}));
        // The main list shows what the manager stored.
        QCOMPARE(main_list().rows_to_save(), load_day_tasks(db(), "20240315"));
        QVERIFY(!w_->app_state().tasks_dirty);
    }

    void blank_text_is_refused()
    {
        start({{"20240315", open_task("原有")}});
        with_manager([&](Tfrm_schedule_manage* manager) {
            QVERIFY(click_node(tree_of(manager), 20240315));
            memo_of(manager)->setPlainText(" \n\t");
            for (const char* button : {"bt_add", "bt_edit"}) {
                QString refusal;
                when_modal<QMessageBox>([&](QMessageBox* box) {
                    refusal = box->text();
                    box->accept();
                });
                click(manager, button);
                QCOMPARE(refusal, QString("请填写计划任务的内容！"));
            }
            QCOMPARE(list_of(manager).rows_to_save(), std::vector<TaskRow> {open_task("原有")});
            QVERIFY(!w_->app_state().tasks_dirty);
            click(manager, "Button1");
        });
    }

    // A month node stores the day left and empties the list; the day, still in
    // the tree, shows its placeholder row, and a change on it makes a task;
    // the close box stores like "关闭".
    void month_node_stores_and_a_change_on_the_placeholder_makes_a_task()
    {
        start({{"20240315", open_task("留下")}, {"20240316", {"C", "已完成", "删掉"}}});
        QVERIFY(task_mark(16));
        with_manager([&](Tfrm_schedule_manage* manager) {
            QVERIFY(click_node(tree_of(manager), 20240316));
            QTest::mouseClick(manager->findChild<TaskGridView*>("sg_schedule_manage")->viewport(), Qt::LeftButton,
                              {}, QPoint(100, 30));
            QCOMPARE(memo_of(manager)->toPlainText(), QString("删掉"));
            click(manager, "bt_del");
            QVERIFY(!enabled(manager, "bt_edit") && !enabled(manager, "bt_del") && enabled(manager, "bt_add"));

            QVERIFY(click_node(tree_of(manager), 20240300));
            QVERIFY(load_day_tasks(db(), "20240316").empty());
            QVERIFY(!task_mark(16));
            QVERIFY(!list_of(manager).holds_tasks());
            QCOMPARE(memo_of(manager)->toPlainText(), QString());
            QVERIFY(!enabled(manager, "bt_add"));

            QVERIFY(click_node(tree_of(manager), 20240316));
            QVERIFY(enabled(manager, "bt_edit"));
            choose(manager, "RadioGroup1", "不重要，急");
            choose(manager, "RadioGroup2", "进行中");
            type_text(memo_of(manager), "新的");
            click(manager, "bt_edit");
            QCOMPARE(list_of(manager).rows_to_save(), (std::vector<TaskRow> {{"C", "进行中", "新的"}}));
            manager->close();  // the close box
        });
        QCOMPARE(load_day_tasks(db(), "20240316"), (std::vector<TaskRow> {{"C", "进行中", "新的"}}));
        QCOMPARE(load_day_tasks(db(), "20240315"), std::vector<TaskRow> {open_task("留下")});
        QVERIFY(task_mark(16));
        QVERIFY(task_mark(15));
    }

    // A store that fails keeps the day chosen with its changes, and the
    // window open while the user stays.
    void a_failed_store_loses_nothing()
    {
        start({{"20240315", open_task("一")}, {"20240316", open_task("二")}});
        with_manager([&](Tfrm_schedule_manage* manager) {
            QVERIFY(click_node(tree_of(manager), 20240315));
            type_text(memo_of(manager), "未存");
            click(manager, "bt_add");
            db().run_statement("CREATE TRIGGER full BEFORE INSERT ON zor_schedule "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
            QString error;
            when_modal<QMessageBox>([&error](QMessageBox* box) {
                error = box->text();
                box->accept();
            });
            QVERIFY(click_node(tree_of(manager), 20240316));
            QVERIFY2(error.contains("disk full"), qPrintable(error));
            DayTreeView* tree = tree_of(manager);
            QCOMPARE(tree->node_at(tree->currentIndex())->value, 20240315);
            QCOMPARE(tree->selectionModel()->selectedIndexes(), QModelIndexList {tree->currentIndex()});
            QCOMPARE(list_of(manager).row_count(), 3);

            // Closing asks; the default answer stays.
            error.clear();
            when_modal<QMessageBox>([&error](QMessageBox* box) {
                error = box->text();
                QTest::keyClick(box, Qt::Key_Return);
            });
            click(manager, "Button1");
            QVERIFY(error.contains("disk full"));
            QVERIFY(manager->isVisible());

            db().run_statement("DROP TRIGGER full");
            click(manager, "Button1");
        });
        QCOMPARE(load_day_tasks(db(), "20240315"), (std::vector<TaskRow> {open_task("一"), open_task("未存")}));
    }

    void every_way_of_closing_stores_data()
    {
        QTest::addColumn<QString>("way");
        for (const QString& way : closing_ways)
            QTest::newRow(qPrintable(way)) << way;
    }
    void every_way_of_closing_stores()
    {
        QFETCH(QString, way);
        start({{"20240315", open_task("原有")}});
        with_manager([&](Tfrm_schedule_manage* manager) {
            QVERIFY(click_node(tree_of(manager), 20240315));
            type_text(memo_of(manager), "关闭前加的");
            click(manager, "bt_add");
            memo_of(manager)->setFocus();
            close_window_by(manager, way);
            QVERIFY(!manager->isVisible());
        });
        const std::vector<TaskRow> expected {open_task("原有"), open_task("关闭前加的")};
        QCOMPARE(load_day_tasks(db(), "20240315"), expected);
        QCOMPARE(main_list().rows_to_save(), expected);
    }

    // With the data file locked by another program, every way of closing
    // asks, in Chinese, whether to close without storing; staying is the
    // default, and closing without storing leaves the main window usable
    // with the stored tasks as they were.
    void a_store_that_keeps_failing_can_be_left_data()
    {
        every_way_of_closing_stores_data();
    }
    void a_store_that_keeps_failing_can_be_left()
    {
        QFETCH(QString, way);
        start({{"20240315", open_task("原有")}});
        with_manager([&](Tfrm_schedule_manage* manager) {
            QVERIFY(click_node(tree_of(manager), 20240315));
            type_text(memo_of(manager), "存不进去");
            click(manager, "bt_add");
            memo_of(manager)->setFocus();
            // The start-up anniversary check reads the file: it is over before the file is locked.
            w_->Timer_apprunTimer();
            db().run_statement("BEGIN EXCLUSIVE");

            QString question;
            QString stay;
            when_modal<QMessageBox>([&](QMessageBox* box) {
                question = box->text();
                QVERIFY2(box->defaultButton(), qPrintable(question));
                stay = box->defaultButton()->text();
                QCOMPARE(box->escapeButton(), static_cast<QAbstractButton*>(box->defaultButton()));
                QTest::keyClick(box, Qt::Key_Return);
            });
            close_window_by(manager, way);
            QCOMPARE(stay, QString("留在此窗口(&S)"));
            QVERIFY2(question.startsWith("这一天的任务修改未能保存。\n\n数据文件正被另一个程序锁定"), qPrintable(question));
            QVERIFY(question.contains("database is locked"));
            QVERIFY(manager->isVisible());
            QVERIFY(w_->app_state().tasks_dirty);

            when_modal<QMessageBox>([this](QMessageBox* box) {
                // The other program lets go before the main window reads the day again.
                db().run_statement("ROLLBACK");
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == "不保存并关闭(&N)")
                        return button->click();
                fail_and_close(box, "no button to close without storing");
            });
            close_window_by(manager, way);
            QVERIFY(!manager->isVisible());
        });
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!w_->app_state().tasks_dirty);
        QCOMPARE(load_day_tasks(db(), "20240315"), std::vector<TaskRow> {open_task("原有")});
        QCOMPARE(main_list().rows_to_save(), std::vector<TaskRow> {open_task("原有")});
        // The main window takes input again: the manager opens and closes.
        with_manager([](Tfrm_schedule_manage* manager) { click(manager, "Button1"); });
    }

    void opening_stores_the_changed_main_list_first()
    {
        start({});
        when_modal([](QWidget* dialog) {
            dialog->findChild<QPlainTextEdit*>("Memo1")->setPlainText("主列表的");
            click(dialog, "Button1");
        });
        QTest::mouseClick(w_->findChild<QPushButton*>("bt_plan_add"), Qt::LeftButton);
        QVERIFY(w_->app_state().tasks_dirty);
        QVERIFY(!task_mark(15));
        with_manager([&](Tfrm_schedule_manage* manager) {
            QVERIFY(!w_->app_state().tasks_dirty);
            QCOMPARE(load_day_tasks(db(), "20240315"), std::vector<TaskRow> {open_task("主列表的")});
            QCOMPARE(outline(tree_of(manager)->model()), (QStringList {"2024年", "  03月", "    15日"}));
            click(manager, "Button1");
        });
        QVERIFY(task_mark(15));
        QCOMPARE(main_list().row(1).sItem, std::string("主列表的"));
    }
};

QTEST_MAIN(TaskManagerTest)
#include "task_manager_test.moc"
