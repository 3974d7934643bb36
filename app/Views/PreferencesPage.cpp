// SPDX-License-Identifier: MIT
#include "app/Views/PreferencesPage.h"

#include "app/Stores/PreferencesStore.h"

namespace Corvanel::Weather::Views {

// Gives the preferences layout its answers from static functions that keep no state: a platform
// check made at compile time, a lookup in the interval list and a guarded write to the store.
bool PreferencesPage::showsWindowStyle()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

int PreferencesPage::refreshIndex(const QVariant &intervals, const QVariant &selected)
{
    bool isNumber = false;
    const int minutes = selected.toInt(&isNumber);
    // toInt gives 0 for what it cannot convert, so without these checks an unset selection could
    // match a row holding 0.
    if (!selected.isValid() || selected.isNull() || !isNumber || !intervals.canConvert<QVariantList>())
        return -1;
    const QVariantList list = intervals.value<QVariantList>();
    for (qsizetype row = 0; row < list.size(); ++row) {
        // The first match wins: 30 in [15, 30, 60] gives row 1.
        if (list.at(row).toInt() == minutes)
            return static_cast<int>(row);
    }
    return -1;
}

bool PreferencesPage::writeTypedKey(Stores::PreferencesStore *store, const QString &text)
{
    if (store == nullptr || !store->IsEditingAtmosporeKey())
        return false;
    store->SetAtmosporeKeyDisplay(text);
    return true;
}

} // namespace Corvanel::Weather::Views
