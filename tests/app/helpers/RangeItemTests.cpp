// SPDX-License-Identifier: MIT
#include "app/Helpers/RangeItem.h"

#include <gtest/gtest.h>

#include <QMetaProperty>

using Corvanel::Weather::Models::RangeItem;

namespace {

// Checks that RangeItem keeps its constructor arguments in the right members and exposes them as
// Qt properties, so code that knows only a property's name can read and write them.
TEST(RangeItem, ConstructorOrderAndPropertiesReadableByName) {
    RangeItem item("Moderate", {3.0, 5.99}, "ThemeUvModerateBrush");
    EXPECT_EQ(item.Label(), "Moderate");
    EXPECT_EQ(item.Range(), (QList<double>{3.0, 5.99}));
    EXPECT_EQ(item.BrushKey(), "ThemeUvModerateBrush");

    const QMetaObject &meta = RangeItem::staticMetaObject;
    // An unknown name gives index -1 and an invalid property, caught by the assertion below.
    const QMetaProperty label = meta.property(meta.indexOfProperty("Label"));
    ASSERT_TRUE(label.isValid());
    EXPECT_EQ(label.readOnGadget(&item).toString(), "Moderate");
    label.writeOnGadget(&item, QStringLiteral("High"));
    EXPECT_EQ(item.Label(), "High");
}

} // namespace
