// SPDX-License-Identifier: MIT
// The pollen group card offscreen: its title, one plant card per plant in the group's order,
// the risk badges' colours per risk word, the fallbacks of a plant without data, and nothing
// at all for a missing or empty group.
#include "ItemTree.h"
#include "app/Qml/QmlEngineSetup.h"
#include "app/ViewModels/PollenViewModel.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QColor>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Corvanel::Ui::Testing::QmlSnapshot;
using Corvanel::Weather::Models::Implementation::Pollen::PollenItem;
using Corvanel::Weather::ViewModels::PollenGroupPointer;
using Corvanel::Weather::ViewModels::PollenTypeGroupViewModel;

// The category is fixed to TREE, the same as the groups made below. Empty strings are passed on as
// they are and play the plant without data.
PollenItem Plant(const char *name, const char *risk, const char *species, double value)
{
    PollenItem item;
    item.SetDisplayName(QString::fromUtf8(name));
    item.SetRiskLevel(QString::fromUtf8(risk));
    item.SetSpecies(QString::fromUtf8(species));
    item.SetCategory(QStringLiteral("TREE"));
    item.SetValue(value);
    return item;
}

// The test pairs the names, badges and species by index, so it relies on these lists coming back
// in card order.
QList<QQuickItem *> Named(QQuickItem *root, const char *name)
{
    return Corvanel::Weather::Testing::ItemsNamed(root, QString::fromLatin1(name));
}

// The title, shown or not.
QQuickItem *GroupTitle(QQuickItem *control)
{
    // Searches by object ownership whether or not the title is visible, so a test can assert that
    // it exists but is hidden. Null if there is none.
    const auto all = control->findChildren<QQuickItem *>(QStringLiteral("groupTitle"));
    return all.isEmpty() ? nullptr : all.first();
}

} // namespace

// One scene goes through three states: no group, a group without plants, and six plants. This also
// covers the changes from one state to the next, not just a fresh load.
TEST(PollenGroupControl, ShowsTheGroupsPlantsWithTheirBadges)
{
    QmlSnapshot scene({840, 560}, Corvanel::Weather::Qml::PrepareEngine);
    // The control's group is bound to a property of the root, so the test swaps groups by setting
    // that property and need not load the scene again.
    ASSERT_TRUE(scene.Load(QByteArray(R"qml(
import QtQuick
import Tavelo.Controls
Item {
    id: root
    width: 840; height: 560
    property var group: null
    PollenGroupControl { objectName: "control"; x: 20; y: 10; width: 800; pollenTypeGroup: root.group }
})qml"))) << scene.Warnings().join('\n').toStdString();
    QQuickItem *control = scene.Find(QStringLiteral("control"));
    ASSERT_TRUE(control);

    // No group, then a group without plants: nothing shows and the control takes no height.
    scene.Settle();
    // Before a group is set there are no cards, yet the title item must already exist, as the next
    // line dereferences it.
    EXPECT_TRUE(Named(control, "plantCard").isEmpty());
    EXPECT_FALSE(GroupTitle(control)->isVisible());
    EXPECT_DOUBLE_EQ(control->implicitHeight(), 0);
    // The type is spelt out so that the variant holds exactly PollenGroupPointer, whatever pointer
    // type make_shared returns.
    scene.Root()->setProperty("group", QVariant::fromValue<PollenGroupPointer>(
                                           std::make_shared<PollenTypeGroupViewModel>(QStringLiteral("TREE"), QList<PollenItem>{})));
    scene.Settle();
    EXPECT_FALSE(GroupTitle(control)->isVisible());

    // The risk words come in mixed case on purpose ("low", "Medium"), while the badges are
    // expected in capitals. Pine has neither risk nor species and exercises both fallbacks.
    const QList<PollenItem> plants{Plant("Birch", "low", "Betula", 6), Plant("Oak", "moderate", "Quercus", 5),
                                   Plant("Alder", "high", "Alnus", 4), Plant("Ash", "very high", "Fraxinus", 3),
                                   Plant("Elm", "Medium", "Ulmus", 2), Plant("Pine", "", "", 1)};
    scene.Root()->setProperty("group", QVariant::fromValue<PollenGroupPointer>(
                                           std::make_shared<PollenTypeGroupViewModel>(QStringLiteral("TREE"), plants)));
    scene.Settle();
    EXPECT_TRUE(GroupTitle(control)->isVisible());
    EXPECT_EQ(GroupTitle(control)->property("text").toString(), "TREE");
    // Two rows of at least 120 each make 240 before any gap or title is added.
    EXPECT_GT(control->implicitHeight(), 240); // two rows of cards

    const auto cards = Named(control, "plantCard");
    ASSERT_EQ(cards.size(), 6);
    EXPECT_DOUBLE_EQ(cards[0]->width(), 180);
    EXPECT_GE(cards[0]->height(), 120);
    // 180-wide cards with 8 between them: four fit into 800, the fifth wraps.
    EXPECT_DOUBLE_EQ(cards[3]->mapToScene({}).y(), cards[0]->mapToScene({}).y());
    // Four cards take 4 * 180 + 3 * 8 = 744 of the 800; a fifth would need 932.
    EXPECT_GT(cards[4]->mapToScene({}).y(), cards[0]->mapToScene({}).y());

    const auto names = Named(control, "plantName");
    const auto badges = Named(control, "plantRisk");
    const auto species = Named(control, "plantSpecies");
    // The loop below indexes each list up to 5, so a wrong size has to end the test here.
    ASSERT_EQ(names.size(), 6);
    ASSERT_EQ(badges.size(), 6);
    ASSERT_EQ(species.size(), 6);
    struct Expected
    {
        const char *name;
        const char *badge;
        // In the order alpha, red, green, blue. Pine's zero alpha means a fully transparent badge,
        // and Elm's "Medium" shares the colour of "low", not that of "moderate".
        QRgb colour;
        const char *species;
    };
    const Expected expected[] = {
        {"Birch", "LOW", 0xFF049D3C, "Betula"},      {"Oak", "MODERATE", 0xFFFF7E00, "Quercus"},
        {"Alder", "HIGH", 0xFFFE0000, "Alnus"},      {"Ash", "VERY HIGH", 0xFF7E0123, "Fraxinus"},
        {"Elm", "MEDIUM", 0xFF049D3C, "Ulmus"},      {"Pine", "--", 0x00000000, "Unknown"},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(names[i]->property("text").toString(), expected[i].name);
        EXPECT_EQ(badges[i]->property("text").toString(), expected[i].badge);
        // rgba() keeps the alpha, which rgb() would replace with opaque; with rgb() a transparent
        // badge would look the same as a black one.
        EXPECT_EQ(badges[i]->property("background").value<QColor>().rgba(), expected[i].colour);
        EXPECT_EQ(species[i]->property("text").toString(), expected[i].species);
    }
    // Saved before the check for warnings. The expectations in the loop don't end the test, so the
    // picture is also written when a badge is wrong.
    scene.SavePng("pollen-group.png");
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}
