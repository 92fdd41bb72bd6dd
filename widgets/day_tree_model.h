#pragma once
// The item model behind the managers' day tree: years, months and days, each
// with its picture, read-only.

#include "models/main/day_tree_display.h"
#include "widgets/tree_pictures.h"

#include <QAbstractItemModel>
#include <QIcon>

#include <array>
#include <vector>

// An index points at its node. Every level is sorted by value, so a node's
// parent is found by searching.
class DayTreeModel : public QAbstractItemModel {
public:
    static constexpr int row_height = 22;

    explicit DayTreeModel(QObject* parent = nullptr);

    // Shows `tree` in place of what was shown.
    void set_tree(std::vector<DayTreeNode> tree);
    const std::vector<DayTreeNode>& tree() const { return tree_; }

    // The node at `index`; nullptr for an invalid index.
    const DayTreeNode* node(const QModelIndex& index) const;
    // The index of `node`, a node of the tree shown; invalid for nullptr.
    QModelIndex index_of(const DayTreeNode* node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const DayTreeNode* parent_of(const DayTreeNode& child) const;
    const std::vector<DayTreeNode>& siblings_of(const DayTreeNode& node) const;

    std::vector<DayTreeNode> tree_;
    std::array<QIcon, day_tree_picture_count> pictures_;
};
