// SPDX-License-Identifier: MIT
#include "app/ViewModels/PollenTypeGroupViewModel.h"

#include "platform/Culture/Culture.h"

#include <algorithm>

namespace Corvanel::Weather::ViewModels {

// Sorts its own copy of the items, so the caller's list keeps its order. For example 3 \"Oak\",
// none \"Elm\", 3 without a name and 5 \"Ash\" become 5 \"Ash\", 3 without a name, 3 \"Oak\", none
// \"Elm\".
PollenTypeGroupViewModel::PollenTypeGroupViewModel(QString title, const QList<PollenItem> &items)
    : _title(std::move(title))
    , _plants(items)
{
    const Platform::Culture culture = Platform::Culture::Current();
    std::stable_sort(_plants.begin(), _plants.end(), [&culture](const PollenItem &a, const PollenItem &b) {
        if (a.Value().has_value() != b.Value().has_value())
            return a.Value().has_value();
        // After the test above either both items have a value or neither has, so testing a is
        // enough before reading b.
        if (a.Value() && *a.Value() != *b.Value())
            return *a.Value() > *b.Value();
        if (a.DisplayName().isNull() != b.DisplayName().isNull())
            return a.DisplayName().isNull();
        return culture.Compare(a.DisplayName(), b.DisplayName()) < 0;
    });
}

} // namespace Corvanel::Weather::ViewModels
