// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaType>
#include <QVariantList>

namespace Corvanel::Extensions::MVVM::V2 {

enum class CollectionChangedAction { Add, Remove, Replace, Move, Reset };

// One change of an observable collection. Items are in their untyped form (shared QObjects as
// pointers). A reset carries what the collection held before and what it holds now.
struct CollectionChangedEventArgs
{
    CollectionChangedAction Action = CollectionChangedAction::Reset;
    QVariantList NewItems;
    QVariantList OldItems;
    int NewStartingIndex = -1;
    int OldStartingIndex = -1;
};

} // namespace Corvanel::Extensions::MVVM::V2

Q_DECLARE_METATYPE(Corvanel::Extensions::MVVM::V2::CollectionChangedEventArgs)
