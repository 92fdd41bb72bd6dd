#include "widgets/day_tree_model.h"

#include "widgets/conversions.h"

#include <QSize>

#include <algorithm>

namespace {

// The node among `nodes` whose value is `value`.
const DayTreeNode* find(const std::vector<DayTreeNode>& nodes, int value)
{
    const auto it = std::lower_bound(nodes.begin(), nodes.end(), value,
                                     [](const DayTreeNode& n, int v) { return n.value < v; });
    return &*it;
}

} // namespace

DayTreeModel::DayTreeModel(QObject* parent) : QAbstractItemModel(parent)
{
    for (int i = 0; i < day_tree_picture_count; ++i)
        pictures_[std::size_t(i)] = tree_picture(i);
}

void DayTreeModel::set_tree(std::vector<DayTreeNode> tree)
{
    beginResetModel();
    tree_ = std::move(tree);
    endResetModel();
}

const DayTreeNode* DayTreeModel::node(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<const DayTreeNode*>(index.internalPointer()) : nullptr;
}

QModelIndex DayTreeModel::index_of(const DayTreeNode* node) const
{
    if (!node)
        return {};
    const std::vector<DayTreeNode>& siblings = siblings_of(*node);
    return createIndex(int(node - siblings.data()), 0, const_cast<DayTreeNode*>(node));
}

QModelIndex DayTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const std::vector<DayTreeNode>& nodes = parent.isValid() ? node(parent)->children : tree_;
    if (column != 0 || row < 0 || row >= int(nodes.size()))
        return {};
    return createIndex(row, 0, const_cast<DayTreeNode*>(&nodes[std::size_t(row)]));
}

QModelIndex DayTreeModel::parent(const QModelIndex& index) const
{
    const DayTreeNode* child = node(index);
    if (!child || child->level == DayTreeNode::Level::year)
        return {};
    return index_of(parent_of(*child));
}

int DayTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return int(parent.isValid() ? node(parent)->children.size() : tree_.size());
}

int DayTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant DayTreeModel::data(const QModelIndex& index, int role) const
{
    const DayTreeNode* n = node(index);
    if (!n)
        return {};
    switch (role) {
    case Qt::DisplayRole: return qt_text(day_tree_text(*n));
    case Qt::DecorationRole:
        return pictures_[std::size_t(std::clamp(day_tree_picture(*n), 0, day_tree_picture_count - 1))];
    case Qt::SizeHintRole: return QSize(-1, row_height);
    }
    return {};
}

Qt::ItemFlags DayTreeModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

const DayTreeNode* DayTreeModel::parent_of(const DayTreeNode& child) const
{
    const DayTreeNode* year = find(tree_, child.value / 10000 * 10000);
    if (child.level == DayTreeNode::Level::month)
        return year;
    return find(year->children, child.value / 100 * 100);
}

const std::vector<DayTreeNode>& DayTreeModel::siblings_of(const DayTreeNode& node) const
{
    return node.level == DayTreeNode::Level::year ? tree_ : parent_of(node)->children;
}
