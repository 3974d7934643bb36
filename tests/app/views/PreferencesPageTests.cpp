// SPDX-License-Identifier: MIT
// The preferences page's rules without a display: the refresh combo's row and the key box's
// write-back.
#include "app/Stores/PreferencesStore.h"
#include "app/Views/PreferencesPage.h"

#include <gtest/gtest.h>

namespace {

using Corvanel::Weather::Stores::PreferencesStore;
using Corvanel::Weather::Views::PreferencesPage;

// Calls the static row lookup directly, so the matching rules are checked without loading any QML.
// The row is the position of the selected value in the offered list, and -1 stands for no
// selection.
TEST(PreferencesPage, RefreshRowOfTheSelectedInterval)
{
    const QVariant intervals = QVariant::fromValue(QList<int>{10, 15, 30, 60, 90});
    struct Case
    {
        QVariant selected;
        int row;
    };
    // The double 60.0 lands on row 3 just as the integer 60 does, while 45 and 0 are numbers the
    // list lacks. An unset value, a null pointer and text all give -1 too.
    const Case cases[] = {
        {10, 0}, {60, 3}, {90, 4}, {60.0, 3}, {45, -1}, {0, -1}, {QVariant(), -1},
        {QVariant::fromValue(nullptr), -1}, {QStringLiteral("sixty"), -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PreferencesPage::refreshIndex(intervals, c.selected), c.row) << c.selected.toString().toStdString();
    EXPECT_EQ(PreferencesPage::refreshIndex(QVariant(), 60), -1);
}

TEST(PreferencesPage, TypedKeyReachesTheStoreOnlyWhileEditing)
{
    PreferencesStore store;
    store.SetAtmosporeApiKey(QStringLiteral("abcdefghij"));
    // Ten characters show as four asterisks and the last six.
    ASSERT_EQ(store.AtmosporeKeyDisplay(), "****efghij");

    // Viewing: the masked text the box shows must never replace the key.
    EXPECT_FALSE(PreferencesPage::writeTypedKey(&store, store.AtmosporeKeyDisplay()));
    EXPECT_EQ(store.AtmosporeApiKey(), "abcdefghij");

    store.SetIsEditingAtmosporeKey(true);
    EXPECT_TRUE(PreferencesPage::writeTypedKey(&store, QStringLiteral("new-key-1")));
    EXPECT_EQ(store.AtmosporeApiKey(), "new-key-1");
    // An empty text is a real write while editing, so the key can be cleared; a null store is
    // refused with false.
    EXPECT_TRUE(PreferencesPage::writeTypedKey(&store, QString()));
    EXPECT_EQ(store.AtmosporeApiKey(), "");
    EXPECT_FALSE(PreferencesPage::writeTypedKey(nullptr, QStringLiteral("x")));
}

} // namespace
