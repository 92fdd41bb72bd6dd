// The anniversary editor on the offscreen platform, over a real data file.

#include "forms/anniversaries/datehint_dialog.h"
#include "models/anniversaries/anniversary_store.h"
#include "store/database_file.h"
#include "tests/support/modal.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <QtTest>

#include <memory>

using namespace std::chrono;

namespace {

constexpr year_month_day today = 2024y / June / 1d;

QTableWidget* grid(QWidget* dialog) { return dialog->findChild<QTableWidget*>("RzStringGrid1"); }
QPlainTextEdit* memo(QWidget* dialog) { return dialog->findChild<QPlainTextEdit*>("RzMemo1"); }

// The list on screen, one "date|days|state|kind|description" text per row.
QStringList shown_rows(QWidget* dialog)
{
    QStringList rows;
    QTableWidget* g = grid(dialog);
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < g->columnCount(); ++c)
            cells << (g->item(r, c) ? g->item(r, c)->text() : QString());
        rows << cells.join('|');
    }
    return rows;
}

QLabel* lunar_label(QWidget* dialog) { return dialog->findChild<QLabel*>("lb_lunardate"); }
QLabel* note_label(QWidget* dialog) { return dialog->findChild<QLabel*>("lb_datenote"); }
QString lunar_text(QWidget* dialog) { return lunar_label(dialog)->text(); }
QString note_text(QWidget* dialog) { return note_label(dialog)->text(); }
QComboBox* kind(QWidget* dialog) { return dialog->findChild<QComboBox*>("RzComboBox2"); }
QDate shown_date(QWidget* dialog) { return dialog->findChild<QDateEdit*>("RzDateTimePicker1")->date(); }

// Fills the fields as the user would.
void enter(QWidget* dialog, QDate date, int days, const QString& desc, const QString& state = "开启")
{
    dialog->findChild<QDateEdit*>("RzDateTimePicker1")->setDate(date);
    dialog->findChild<QSpinBox*>("RzSpinEdit1")->setValue(days);
    dialog->findChild<QComboBox*>("RzComboBox1")->setCurrentText(state);
    memo(dialog)->setPlainText(desc);
}

void click_row(QWidget* dialog, int row)
{
    QTableWidget* g = grid(dialog);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 3)).center());
}

// Answers the next message box after recording its text and caption.
void answer_box(QString* text, QString* caption = nullptr)
{
    when_modal([text, caption](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        *text = box->text();
        if (caption)
            *caption = box->windowTitle();
        box->accept();
    });
}

AnniversaryRow row(const char* date, const char* days, const char* desc) { return {date, days, "开启", desc}; }

} // namespace

class DatehintDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TSQLiteDatabase> db_;

    // Opens the editor; `step` runs once it is on screen and must close it.
    void open_editor(const std::function<void(QWidget*)>& step)
    {
        bool ran = false;
        when_modal([&ran, step](QWidget* dialog) {
            ran = true;
            step(dialog);
            if (dialog->isVisible())
                QTest::qFail("the editor is still open", __FILE__, __LINE__);
        });
        show_datehint(nullptr, *db_, today);
        QVERIFY(ran);
    }
    std::vector<AnniversaryRow> stored() { return load_anniversaries(*db_); }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        db_ = std::make_unique<TSQLiteDatabase>();
        open_or_create_database(*db_, dir_->filePath("vkomtpn.db").toStdString());
    }
    void cleanup()
    {
        db_.reset();
        dir_.reset();
    }

    void empty_table_opens_as_one_blank_row()
    {
        open_editor([](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), "纪念日提醒");
            QCOMPARE(dialog->size(), QSize(563, 397));
            QVERIFY(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            QTableWidget* g = grid(dialog);
            QCOMPARE(shown_rows(dialog), QStringList {"||||"});
            const QStringList header {"纪念日", "提前提醒天数", "状态", "重复", "纪念日说明"};
            QCOMPARE(g->columnCount(), 5);
            for (int c = 0; c < 5; ++c)
                QCOMPARE(g->horizontalHeaderItem(c)->text(), header[c]);
            // The kind column takes its width from the description's 296.
            QCOMPARE((QList<int> {g->columnWidth(0), g->columnWidth(1), g->columnWidth(2), g->columnWidth(3),
                                  g->columnWidth(4)}),
                     (QList<int> {81, 80, 51, 81, 215}));
            QCOMPARE(g->verticalHeader()->width(), 10);
            QCOMPARE(g->selectionBehavior(), QAbstractItemView::SelectRows);
            QCOMPARE(g->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
            QVERIFY(!dialog->findChild<QPushButton*>("bt_edit")->isEnabled());
            QVERIFY(!dialog->findChild<QPushButton*>("bt_del")->isEnabled());

            auto* date = dialog->findChild<QDateEdit*>("RzDateTimePicker1");
            QCOMPARE(date->date(), QDate(2024, 6, 1));
            QCOMPARE(date->displayFormat(), "yyyy-MM-dd");
            QVERIFY(date->calendarPopup());
            QCOMPARE(date->calendarWidget()->firstDayOfWeek(), Qt::Sunday);
            QCOMPARE(date->calendarWidget()->dateTextFormat(QDate(2024, 6, 1)).fontWeight(), QFont::Bold);
            auto* days = dialog->findChild<QSpinBox*>("RzSpinEdit1");
            QCOMPARE(days->value(), 3);
            QCOMPARE(days->minimum(), 1);
            QCOMPARE(days->maximum(), 99);
            auto* state = dialog->findChild<QComboBox*>("RzComboBox1");
            QCOMPARE(state->count(), 2);
            QCOMPARE(state->itemText(0), "开启");
            QCOMPARE(state->itemText(1), "关闭");
            QCOMPARE(state->currentText(), "开启");
            QVERIFY(!state->isEditable());
            auto* kind = dialog->findChild<QComboBox*>("RzComboBox2");
            QCOMPARE(kind->count(), 3);
            QCOMPARE(kind->itemText(0), "不重复");
            QCOMPARE(kind->itemText(1), "每年（公历）");
            QCOMPARE(kind->itemText(2), "每年（农历）");
            QCOMPARE(kind->currentText(), "不重复");
            QVERIFY(!kind->isEditable());
            // Beside the state field and the date field, inside the window.
            QCOMPARE(kind->y(), state->y());
            QVERIFY(kind->x() > state->geometry().right());
            QCOMPARE(lunar_text(dialog), "农历 四月廿五");  // 1 June 2024
            QCOMPARE(lunar_label(dialog)->geometry().center().y(), date->geometry().center().y());
            QVERIFY(lunar_label(dialog)->x() > date->geometry().right());
            QCOMPARE(note_text(dialog), "");
            for (QWidget* field : std::initializer_list<QWidget*> {kind, lunar_label(dialog), note_label(dialog)})
                QVERIFY(dialog->rect().contains(field->geometry()));
            click(dialog, "Button1");
        });
        QVERIFY(stored().empty());
    }

    void add_fills_the_blank_row_and_stores_two_digit_day_counts()
    {
        open_editor([](QWidget* dialog) {
            enter(dialog, QDate(2024, 6, 10), 3, "  结婚纪念日 ");
            click(dialog, "Button3");
            QCOMPARE(shown_rows(dialog), QStringList {"2024-06-10|3|开启|不重复|结婚纪念日"});
            QVERIFY(memo(dialog)->toPlainText().isEmpty());
            QVERIFY(dialog->findChild<QPushButton*>("bt_edit")->isEnabled());
            QVERIFY(dialog->findChild<QPushButton*>("bt_del")->isEnabled());
            enter(dialog, QDate(2025, 1, 2), 12, "生日", "关闭");
            click(dialog, "Button3");
            QCOMPARE(grid(dialog)->rowCount(), 2);
            click(dialog, "Button1");
        });
        QCOMPARE(stored(), (std::vector<AnniversaryRow> {row("2024-06-10", "03", "结婚纪念日"),
                                                        {"2025-01-02", "12", "关闭", "生日"}}));
        open_editor([](QWidget* dialog) {
            QCOMPARE(shown_rows(dialog), (QStringList {"2024-06-10|03|开启|不重复|结婚纪念日", "2025-01-02|12|关闭|不重复|生日"}));
            // The first row is in the fields.
            QCOMPARE(dialog->findChild<QDateEdit*>("RzDateTimePicker1")->date(), QDate(2024, 6, 10));
            QCOMPARE(dialog->findChild<QSpinBox*>("RzSpinEdit1")->value(), 3);
            QCOMPARE(memo(dialog)->toPlainText(), "结婚纪念日");
            click(dialog, "Button2");
        });
    }

    void select_and_change_a_row()
    {
        replace_anniversaries(*db_, {row("2024-01-01", "01", "一"), row("2024-02-02", "02", "二")});
        open_editor([](QWidget* dialog) {
            click_row(dialog, 1);
            QCOMPARE(memo(dialog)->toPlainText(), "二");
            QCOMPARE(dialog->findChild<QDateEdit*>("RzDateTimePicker1")->date(), QDate(2024, 2, 2));
            memo(dialog)->setPlainText("二改");
            dialog->findChild<QComboBox*>("RzComboBox1")->setCurrentText("关闭");
            click(dialog, "bt_edit");
            QCOMPARE(shown_rows(dialog), (QStringList {"2024-01-01|01|开启|不重复|一", "2024-02-02|2|关闭|不重复|二改"}));
            QCOMPARE(memo(dialog)->toPlainText(), "二改");
            click(dialog, "Button1");
        });
        QCOMPARE(stored().at(1), (AnniversaryRow {"2024-02-02", "02", "关闭", "二改"}));
    }

    // "增加(&A)" and "修改(&E)" pressed by their Alt keys leave the focus in
    // the days field: its half-typed text is taken within 1 to 99, the way
    // leaving the field takes it, and the field then shows what was taken.
    void shortcut_takes_the_days_within_range_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("taken");
        QTest::newRow("add, 0") << "0" << int(Qt::Key_A) << "1";
        QTest::newRow("add, emptied") << "" << int(Qt::Key_A) << "1";
        QTest::newRow("add, 150") << "150" << int(Qt::Key_A) << "15";
        QTest::newRow("change, 0") << "0" << int(Qt::Key_E) << "1";
        QTest::newRow("change, emptied") << "" << int(Qt::Key_E) << "1";
    }
    void shortcut_takes_the_days_within_range()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, taken);
        replace_anniversaries(*db_, {row("2024-01-01", "05", "一")});
        open_editor([&](QWidget* dialog) {
            auto* days = dialog->findChild<QSpinBox*>("RzSpinEdit1");
            memo(dialog)->setPlainText("二");
            days->setFocus();
            days->selectAll();
            QTest::keyClick(days, Qt::Key_Backspace);
            QTest::keyClicks(days, typed);
            QCOMPARE(dialog->focusWidget(), days);
            QTest::keyClick(days, Qt::Key(key), Qt::AltModifier);
            const int changed = key == Qt::Key_A ? 1 : 0;
            QTRY_VERIFY(grid(dialog)->rowCount() > changed && grid(dialog)->item(changed, 4)->text() == "二");
            QCOMPARE(grid(dialog)->item(changed, 1)->text(), taken);
            QCOMPARE(days->text(), taken);
            click(dialog, "Button1");
        });
        const std::string stored_days = (taken.size() == 1 ? "0" + taken : taken).toStdString();
        QCOMPARE(stored().back().txDays, stored_days);
    }

    // Enter in the date field presses "确定(&S)": the list is stored.
    void enter_in_the_date_field_confirms()
    {
        open_editor([](QWidget* dialog) {
            enter(dialog, QDate(2024, 6, 10), 3, "结婚纪念日");
            click(dialog, "Button3");
            auto* date = dialog->findChild<QDateEdit*>("RzDateTimePicker1");
            date->setFocus();
            QTest::keyClick(date, Qt::Key_Return);
        });
        QCOMPARE(stored(), std::vector<AnniversaryRow> {row("2024-06-10", "03", "结婚纪念日")});
    }

    void blank_description_is_refused_with_focus_back_in_it()
    {
        replace_anniversaries(*db_, {row("2024-01-01", "01", "一")});
        open_editor([](QWidget* dialog) {
            for (const char* button : {"Button3", "bt_edit"}) {
                memo(dialog)->setPlainText(" \n\t ");
                dialog->findChild<QPushButton*>("Button1")->setFocus();
                QString text, caption = "unset";
                answer_box(&text, &caption);
                click(dialog, button);
                QCOMPARE(text, "纪念日说明不能为空！");
                // A blank caption: X11 would title an empty one with the program's name.
                QCOMPARE(caption, " ");
                QCOMPARE(dialog->focusWidget(), memo(dialog));
                QCOMPARE(shown_rows(dialog), QStringList {"2024-01-01|01|开启|不重复|一"});
            }
            click(dialog, "Button2");
        });
    }

    void remove_the_second_of_three()
    {
        replace_anniversaries(*db_, {row("2024-01-01", "01", "一"), row("2024-02-02", "02", "二"),
                                     row("2024-03-03", "03", "三")});
        open_editor([](QWidget* dialog) {
            click_row(dialog, 1);
            click(dialog, "bt_del");
            QCOMPARE(shown_rows(dialog), (QStringList {"2024-01-01|01|开启|不重复|一", "2024-03-03|03|开启|不重复|三"}));
            QCOMPARE(memo(dialog)->toPlainText(), "二");  // the fields keep what they showed
            click(dialog, "Button1");
        });
        QCOMPARE(stored(), (std::vector<AnniversaryRow> {row("2024-01-01", "01", "一"), row("2024-03-03", "03", "三")}));
    }

    void removing_the_last_row_then_confirming_empties_the_table()
    {
        replace_anniversaries(*db_, {row("2024-01-01", "01", "一")});
        open_editor([](QWidget* dialog) {
            click(dialog, "bt_del");
            QCOMPARE(shown_rows(dialog), QStringList {"||||"});
            QVERIFY(!dialog->findChild<QPushButton*>("bt_edit")->isEnabled());
            QVERIFY(!dialog->findChild<QPushButton*>("bt_del")->isEnabled());
            click(dialog, "Button1");
        });
        QVERIFY(stored().empty());
    }

    void cancel_and_close_box_leave_the_table()
    {
        replace_anniversaries(*db_, {row("2024-01-01", "01", "一")});
        for (bool close_box : {false, true}) {
            open_editor([close_box](QWidget* dialog) {
                enter(dialog, QDate(2024, 9, 9), 5, "新");
                click(dialog, "Button3");
                click(dialog, "bt_del");
                if (close_box)
                    dialog->close();
                else
                    click(dialog, "Button2");
            });
            QCOMPARE(stored(), std::vector<AnniversaryRow> {row("2024-01-01", "01", "一")});
        }
    }

    void quotes_round_trip()
    {
        const QString desc = "他说\"好\"，'单' ; DROP TABLE zor_jnr; --";
        open_editor([desc](QWidget* dialog) {
            enter(dialog, QDate(2024, 6, 10), 3, desc);
            click(dialog, "Button3");
            click(dialog, "Button1");
        });
        QCOMPARE(QString::fromStdString(stored().at(0).Desc), desc);
        open_editor([desc](QWidget* dialog) {
            QCOMPARE(grid(dialog)->item(0, 4)->text(), desc);
            QCOMPARE(memo(dialog)->toPlainText(), desc);
            click(dialog, "Button2");
        });
    }

    // The kind chosen and the lunar date beside the date field, stored and
    // shown again after reopening.
    void kind_and_lunar_date_round_trip()
    {
        open_editor([](QWidget* dialog) {
            enter(dialog, QDate(2020, 5, 23), 5, "宝宝生日");
            QCOMPARE(lunar_text(dialog), "农历 闰四月初一");
            QCOMPARE(note_text(dialog), "");
            kind(dialog)->setCurrentText("每年（农历）");
            QCOMPARE(note_text(dialog), "闰四月的日子每年在四月纪念。");
            click(dialog, "Button3");

            enter(dialog, QDate(2024, 2, 29), 3, "闰日");
            QCOMPARE(note_text(dialog), "");
            kind(dialog)->setCurrentText("每年（公历）");
            click(dialog, "Button3");

            enter(dialog, QDate(2101, 1, 1), 3, "远");
            QCOMPARE(lunar_text(dialog), "超出农历范围");
            kind(dialog)->setCurrentText("每年（农历）");
            QCOMPARE(note_text(dialog), "超出农历范围，不会提醒。");
            kind(dialog)->setCurrentText("不重复");
            QCOMPARE(note_text(dialog), "");
            click(dialog, "Button3");

            QCOMPARE(shown_rows(dialog), (QStringList {"2020-05-23|5|开启|每年（农历）|宝宝生日",
                                                       "2024-02-29|3|开启|每年（公历）|闰日", "2101-01-01|3|开启|不重复|远"}));
            click(dialog, "Button1");
        });
        QCOMPARE(stored(), (std::vector<AnniversaryRow> {{"2020-05-23", "05", "开启", "宝宝生日", "2"},
                                                        {"2024-02-29", "03", "开启", "闰日", "1"},
                                                        {"2101-01-01", "03", "开启", "远", "0"}}));
        open_editor([](QWidget* dialog) {
            QCOMPARE(shown_rows(dialog), (QStringList {"2020-05-23|05|开启|每年（农历）|宝宝生日",
                                                       "2024-02-29|03|开启|每年（公历）|闰日", "2101-01-01|03|开启|不重复|远"}));
            QCOMPARE(kind(dialog)->currentText(), "每年（农历）");
            QCOMPARE(lunar_text(dialog), "农历 闰四月初一");
            QCOMPARE(note_text(dialog), "闰四月的日子每年在四月纪念。");
            click_row(dialog, 1);
            QCOMPARE(kind(dialog)->currentText(), "每年（公历）");
            QCOMPARE(lunar_text(dialog), "农历 正月二十");
            QCOMPARE(note_text(dialog), "");
            // Changing a row stores the kind the fields hold.
            kind(dialog)->setCurrentText("不重复");
            click(dialog, "bt_edit");
            click(dialog, "Button1");
        });
        QCOMPARE(stored().at(1).sourcebz, "0");
    }

    // Rows only a hand-edited table holds stay in the list as they are, the
    // note says why they are never announced, and they are stored back unchanged.
    void unannounced_rows_are_kept_shown_and_explained()
    {
        const std::vector<AnniversaryRow> before {{"2024/06/10", "03", "开启", "坏日期", "1"},
                                                  {"2101-01-01", "03", "开启", "超出", "2"},
                                                  {"2024-06-10", "03", "开启", "未知", "7"},
                                                  {"2024-06-10", "3天", "开启", "坏天数", "0"}};
        replace_anniversaries(*db_, before);
        open_editor([](QWidget* dialog) {
            QCOMPARE(shown_rows(dialog), (QStringList {"2024/06/10|03|开启|每年（公历）|坏日期",
                                                       "2101-01-01|03|开启|每年（农历）|超出",
                                                       "2024-06-10|03|开启|不重复|未知", "2024-06-10|3天|开启|不重复|坏天数"}));
            QCOMPARE(note_text(dialog), "日期无法识别，不会提醒。");
            QCOMPARE(shown_date(dialog), QDate(2024, 6, 1));  // the field keeps what it showed
            click_row(dialog, 1);
            QCOMPARE(kind(dialog)->currentText(), "每年（农历）");
            QCOMPARE(lunar_text(dialog), "超出农历范围");
            QCOMPARE(note_text(dialog), "超出农历范围，不会提醒。");
            click_row(dialog, 2);
            QCOMPARE(kind(dialog)->currentText(), "不重复");
            QCOMPARE(note_text(dialog), "");
            click_row(dialog, 3);
            QCOMPARE(note_text(dialog), "提前天数无法识别，不会提醒。");
            click(dialog, "Button1");
        });
        QCOMPARE(stored(), before);
    }

    void failed_save_keeps_the_table_and_the_list()
    {
        const std::vector<AnniversaryRow> before {row("2024-01-01", "01", "一"), row("2024-02-02", "02", "二")};
        replace_anniversaries(*db_, before);
        db_->run_statement("CREATE TRIGGER refuse BEFORE INSERT ON zor_jnr WHEN NEW.[Desc] = 'boom' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        open_editor([](QWidget* dialog) {
            enter(dialog, QDate(2024, 3, 3), 3, "boom");
            click(dialog, "Button3");
            QString error;
            answer_box(&error);
            click(dialog, "Button1");
            QVERIFY(error.contains("refused"));
            QVERIFY(dialog->isVisible());
            QCOMPARE(shown_rows(dialog),
                     (QStringList {"2024-01-01|01|开启|不重复|一", "2024-02-02|02|开启|不重复|二", "2024-03-03|3|开启|不重复|boom"}));
            click(dialog, "Button2");
        });
        QCOMPARE(stored(), before);
    }
};

QTEST_MAIN(DatehintDialogTest)
#include "datehint_dialog_test.moc"
