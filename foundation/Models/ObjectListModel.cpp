// SPDX-License-Identifier: MIT
#include "foundation/Models/ObjectListModel.h"

namespace Corvanel::Extensions::MVVM::V2 {

// Answers the views' list-model queries from Count() and ObjectAt(), which the derived class
// supplies, and turns a range of changed rows into dataChanged.
ObjectListModel::~ObjectListModel() = default;

int ObjectListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : Count();
}

QVariant ObjectListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::UserRole || !index.isValid())
        return {};
    return QVariant::fromValue(ObjectAt(index.row()));
}

QHash<int, QByteArray> ObjectListModel::roleNames() const
{
    return {{Qt::UserRole, QByteArrayLiteral("modelData")}};
}

void ObjectListModel::RowsChanged(int first, int last)
{
    Q_EMIT dataChanged(index(first), index(last));
}

} // namespace Corvanel::Extensions::MVVM::V2
