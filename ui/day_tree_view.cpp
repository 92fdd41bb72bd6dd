#include "ui/day_tree_view.h"

#include "ui/conversions.h"
#include "ui/tree_pictures.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QSize>

#include <algorithm>
#include <array>

// A read-only item model over the day tree; an index points at its node.
// Every level is sorted by value, so a node's parent is found by searching.
class DayTreeModel : public QAbstractItemModel {
public:
    explicit DayTreeModel(QObject* parent) : QAbstractItemModel(parent)
    {
        for (int i = 0; i < day_tree_picture_count; ++i)
            pictures_[std::size_t(i)] = tree_picture(i);
    }

    void set_tree(std::vector<DayTreeNode> tree)
    {
        beginResetModel();
        tree_ = std::move(tree);
        endResetModel();
    }
    const std::vector<DayTreeNode>& tree() const { return tree_; }

    const DayTreeNode* node(const QModelIndex& index) const
    {
        return index.isValid() ? static_cast<const DayTreeNode*>(index.internalPointer()) : nullptr;
    }

    QModelIndex index_of(const DayTreeNode* node) const
    {
        if (!node)
            return {};
        const std::vector<DayTreeNode>& siblings = siblings_of(*node);
        return createIndex(int(node - siblings.data()), 0, const_cast<DayTreeNode*>(node));
    }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        const std::vector<DayTreeNode>& nodes = parent.isValid() ? node(parent)->children : tree_;
        if (column != 0 || row < 0 || row >= int(nodes.size()))
            return {};
        return createIndex(row, 0, const_cast<DayTreeNode*>(&nodes[std::size_t(row)]));
    }

    QModelIndex parent(const QModelIndex& index) const override
    {
        const DayTreeNode* child = node(index);
        if (!child || child->level == DayTreeNode::year)
            return {};
        return index_of(parent_of(*child));
    }

    int rowCount(const QModelIndex& parent) const override
    {
        if (parent.column() > 0)
            return 0;
        return int(parent.isValid() ? node(parent)->children.size() : tree_.size());
    }

    int columnCount(const QModelIndex&) const override { return 1; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const DayTreeNode* n = node(index);
        if (!n)
            return {};
        switch (role) {
        case Qt::DisplayRole: return qt_text(n->text);
        case Qt::DecorationRole: return pictures_[std::size_t(std::clamp(n->picture, 0, day_tree_picture_count - 1))];
        case Qt::SizeHintRole: return QSize(-1, DayTreeView::row_height);
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    // The node among `nodes` whose value is `value`.
    static const DayTreeNode* find(const std::vector<DayTreeNode>& nodes, int value)
    {
        const auto it = std::lower_bound(nodes.begin(), nodes.end(), value,
                                         [](const DayTreeNode& n, int v) { return n.value < v; });
        return &*it;
    }
    const DayTreeNode* parent_of(const DayTreeNode& child) const
    {
        const DayTreeNode* year = find(tree_, child.value / 10000 * 10000);
        if (child.level == DayTreeNode::month)
            return year;
        return find(year->children, child.value / 100 * 100);
    }
    const std::vector<DayTreeNode>& siblings_of(const DayTreeNode& node) const
    {
        return node.level == DayTreeNode::year ? tree_ : parent_of(node)->children;
    }

    std::vector<DayTreeNode> tree_;
    std::array<QIcon, day_tree_picture_count> pictures_;
};

DayTreeView::DayTreeView(QWidget* parent) : QTreeView(parent), model_(new DayTreeModel(this))
{
    setModel(model_);
    setHeaderHidden(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setUniformRowHeights(true);
    setIconSize(QSize(tree_picture_size, tree_picture_size));
    setIndentation(23);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &DayTreeView::selection_changed);
}

void DayTreeView::show_tree(std::vector<DayTreeNode> tree)
{
    model_->set_tree(std::move(tree));
}

const std::vector<DayTreeNode>& DayTreeView::tree() const
{
    return model_->tree();
}

QModelIndex DayTreeView::index_of(const DayTreeNode* node) const
{
    return model_->index_of(node);
}

const DayTreeNode* DayTreeView::node_at(const QModelIndex& index) const
{
    return model_->node(index);
}

void DayTreeView::restore_choice(const DayTreeNode* node)
{
    restoring_ = true;
    const QModelIndex index = index_of(node);
    if (index.isValid())
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clearSelection();
    restoring_ = false;
}

void DayTreeView::selection_changed()
{
    if (restoring_)
        return;
    // A selection can only be cleared by the program: choosing nothing is no choice.
    const QModelIndexList chosen = selectionModel()->selectedIndexes();
    if (!chosen.isEmpty())
        emit node_chosen(node_at(chosen.first()));
}
