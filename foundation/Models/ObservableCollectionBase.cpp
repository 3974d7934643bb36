// SPDX-License-Identifier: MIT
#include "foundation/Models/ObservableCollectionBase.h"

namespace Corvanel::Extensions::MVVM::V2 {

// Serves a collection's rows to views through Count() and ItemAt(), which the derived template
// implements.
ObservableCollectionBase::~ObservableCollectionBase() = default;

int ObservableCollectionBase::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant ObservableCollectionBase::data(const QModelIndex& index, int role) const
{
    // Rows are checked here because the template's ItemAt() throws for a bad index; the view gets
    // an empty QVariant instead.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() < 0 || index.row() >= Count())
        return {};
    return ItemAt(index.row());
}

QHash<int, QByteArray> ObservableCollectionBase::roleNames() const
{
    return {{Qt::DisplayRole, QByteArrayLiteral("modelData")}};
}

} // namespace Corvanel::Extensions::MVVM::V2
