#include "widgets/chinese_locale.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// True when `text` is a translated menu text: no Latin word left once the
// accelerator "(&X)" and the shortcut after the tab are taken off.
bool translated(QString text)
{
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    return !text.isEmpty() && !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

} // namespace

// Qt's own texts are Chinese whatever the system's language (the tests run
// under whatever locale the machine has) and whether or not the system has
// Qt's translations: this test's Qt is told they lie in an empty folder.
class ChineseLocaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_zh_CN.qm"));
        QVERIFY(use_chinese_locale(*QCoreApplication::instance()));
        QCOMPARE(QLocale().language(), QLocale::Chinese);
        QCOMPARE(QLocale().territory(), QLocale::China);
    }

    void message_box_buttons_are_chinese()
    {
        QMessageBox box(QMessageBox::Information, QString(), QStringLiteral("计划安排不能为空！"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
    }

    void text_field_menus_are_chinese_data()
    {
        QTest::addColumn<bool>("multi_line");
        QTest::newRow("single line") << false;
        QTest::newRow("multi line") << true;
    }
    void text_field_menus_are_chinese()
    {
        QFETCH(bool, multi_line);
        QLineEdit line;
        QPlainTextEdit text;
        std::unique_ptr<QMenu> menu(multi_line ? text.createStandardContextMenu()
                                               : line.createStandardContextMenu());
        int items = 0;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            ++items;
            QVERIFY2(translated(action->text()), qPrintable(action->text()));
        }
        QVERIFY(items >= 6);   // undo, redo, cut, copy, paste, delete, select all
    }
};

QTEST_MAIN(ChineseLocaleTest)
#include "chinese_locale_test.moc"
