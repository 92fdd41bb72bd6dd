#include "widgets/program_icon.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTest>

class ProgramIconTest : public QObject {
    Q_OBJECT

private slots:
    // Every size is drawn for itself, not scaled from another one, and none is blank.
    void every_size_is_built_in()
    {
        const QIcon icon = program_icon();
        const QList<QSize> sizes = icon.availableSizes();
        for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
            const QImage image = icon.pixmap(side, side).toImage();
            QCOMPARE(image.size(), QSize(side, side));
            // The page's header is opaque blue at a quarter of the height.
            const QColor header = image.pixelColor(side / 2, side / 4);
            QCOMPARE(header.alpha(), 255);
            QVERIFY2(header.blue() > header.red(), qPrintable(header.name()));
        }
    }

    // A box the program shows carries the icon too.
    void boxes_take_the_icon()
    {
        use_program_icon(*qApp);
        QMessageBox box;
        QVERIFY(!box.windowIcon().isNull());
        QCOMPARE(box.windowIcon().availableSizes(), program_icon().availableSizes());
    }
};

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
