// SPDX-License-Identifier: MIT
#include "app/Qml/QmlEngineSetup.h"
#include "foundation/Commands/RelayCommandT.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using Corvanel::Extensions::MVVM::V2::RelayCommandT;
using Corvanel::Ui::Testing::QmlSnapshot;

namespace {

QStringList PseudoClasses(QQuickItem *button)
{
    return button->property("pseudoClasses").toStringList();
}

} // namespace

TEST(ButtonBaseQml, RunsItsCommandAndFeedsItsStateToTheStyles)
{
    std::vector<int> executed;
    RelayCommandT<int> command([&](int value) { executed.push_back(value); }, [](int value) { return value > 0; });
    QmlSnapshot scene({200, 100}, Corvanel::Weather::Qml::PrepareEngine);
    ASSERT_TRUE(scene.Load(R"(import QtQuick
import Tavelo.Weather
import Tavelo.Controls
Item {
    id: root
    required property CommandBase command
    property int parameter: 5
    property int clicks: 0
    width: 200; height: 100
    ButtonBase {
        objectName: "commanded"; width: 100; height: 50
        command: root.command; commandParameter: root.parameter
    }
    ButtonBase { objectName: "plain"; x: 100; width: 100; height: 50; checkable: true; onClicked: root.clicks++ }
})", QStringLiteral("Buttons.qml"), {{QStringLiteral("command"), QVariant::fromValue(static_cast<QObject *>(&command))}}))
        << scene.Warnings().join('\n').toStdString();
    scene.Settle();
    QQuickItem *commanded = scene.Find("commanded");
    QQuickItem *plain = scene.Find("plain");
    EXPECT_TRUE(commanded->isEnabled());
    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, QPoint(50, 25));
    EXPECT_EQ(executed, (std::vector<int>{5}));

    scene.Root()->setProperty("parameter", 0);
    scene.Settle();
    EXPECT_FALSE(commanded->isEnabled());
    EXPECT_TRUE(PseudoClasses(commanded).contains("disabled"));
    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, QPoint(50, 25));
    EXPECT_EQ(executed.size(), 1u);

    // Without a command a button keeps its own enabled state and its clicked handler.
    EXPECT_TRUE(plain->isEnabled());
    QTest::mouseMove(scene.Window(), QPoint(150, 25));
    EXPECT_TRUE(PseudoClasses(plain).contains("pointerover"));
    QTest::mousePress(scene.Window(), Qt::LeftButton, {}, QPoint(150, 25));
    EXPECT_TRUE(PseudoClasses(plain).contains("pressed"));
    QTest::mouseRelease(scene.Window(), Qt::LeftButton, {}, QPoint(150, 25));
    EXPECT_EQ(scene.Root()->property("clicks").toInt(), 1);
    EXPECT_TRUE(PseudoClasses(plain).contains("checked"));
    plain->forceActiveFocus();
    EXPECT_TRUE(PseudoClasses(plain).contains("focus"));
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}
