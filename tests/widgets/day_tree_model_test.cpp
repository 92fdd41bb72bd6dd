// The managers' day tree model: Qt's model tester checks every rule of the
// item model contract while trees are shown and replaced, and each node is
// found again through its index.

#include "widgets/day_tree_model.h"

#include <QAbstractItemModelTester>
#include <QtTest>

class DayTreeModelTest : public QObject {
    Q_OBJECT

private slots:
    void keeps_the_model_contract_while_trees_change()
    {
        DayTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.set_tree(day_tree({"20231231", "20240101", "20240115", "20240301", "20250704"}));
        QCOMPARE(model.rowCount(), 3);
        model.set_tree({});
        QCOMPARE(model.rowCount(), 0);
        model.set_tree(day_tree({"19010101", "20501231"}));
        QCOMPARE(model.rowCount(), 2);
    }

    void every_node_is_found_through_its_index()
    {
        DayTreeModel model;
        model.set_tree(day_tree({"20240101", "20240115", "20240301", "20250704"}));
        int days = 0;
        for (int y = 0; y < model.rowCount(); ++y) {
            const QModelIndex year = model.index(y, 0);
            for (int m = 0; m < model.rowCount(year); ++m) {
                const QModelIndex month = model.index(m, 0, year);
                QCOMPARE(model.parent(month), year);
                for (int d = 0; d < model.rowCount(month); ++d) {
                    const QModelIndex day = model.index(d, 0, month);
                    const DayTreeNode* node = model.node(day);
                    QVERIFY(node->level == DayTreeNode::Level::day);
                    QCOMPARE(model.index_of(node), day);
                    QCOMPARE(model.parent(day), month);
                    ++days;
                }
            }
        }
        QCOMPARE(days, 4);
        const QModelIndex march = model.index(1, 0, model.index(0, 0));
        QCOMPARE(model.data(march, Qt::DisplayRole).toString(), QString::fromUtf8("03月"));
        QCOMPARE(model.data(march, Qt::SizeHintRole).toSize().height(), DayTreeModel::row_height);
        QVERIFY(!model.index_of(nullptr).isValid());
        QCOMPARE(model.node(QModelIndex()), nullptr);
    }
};

QTEST_MAIN(DayTreeModelTest)
#include "day_tree_model_test.moc"
