// SPDX-License-Identifier: MIT
#include "app/Qml/QmlEngineSetup.h"
#include "foundation/Commands/RelayCommandT.h"
#include "ui/Qml/ThemeContext.h"
#include "ui/Resources/Thickness.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using Corvanel::Extensions::MVVM::V2::RelayCommandT;
using Corvanel::Ui::Testing::QmlSnapshot;

namespace {

// Loads small QML scenes with the program's engine setup and reads the buttons back through their
// Qt properties, as the C++ side holds them only as QQuickItem. The first test drives two buttons
// with simulated mouse events and follows the command, the click handler and the pseudo-classes;
// the second compares padding and border width across their possible sources. Both let the scene
// settle before reading it and end by requiring an empty warning list, so a faulty binding fails
// the test even where the values happen to match.
QStringList PseudoClasses(QQuickItem *button)
{
    return button->property("pseudoClasses").toStringList();
}

// The order is left, top, right, bottom, the same as in the Thickness values and the expected
// lists below.
QList<double> PaddingOf(QQuickItem *button)
{
    QList<double> sides;
    for (const char *side : {"leftPadding", "topPadding", "rightPadding", "bottomPadding"})
        sides.append(button->property(side).toDouble());
    return sides;
}

// The border is an object inside the background, so it takes two steps to reach; -1 reports that
// either is missing and cannot be mistaken for a real width.
double BorderWidthOf(QQuickItem *button)
{
    QObject *background = button->property("background").value<QObject *>();
    QObject *border = background ? background->property("border").value<QObject *>() : nullptr;
    return border ? border->property("width").toDouble() : -1;
}

} // namespace

TEST(ButtonBaseQml, RunsItsCommandAndFeedsItsStateToTheStyles)
{
    std::vector<int> executed;
    // The second function allows only positive values, so the parameter 5 enables the button and 0
    // disables it. The command is declared before the scene and therefore outlives the QML that
    // holds a pointer to it.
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
    // The middle of the first button; the plain one starts at x 100, so its middle is at 150.
    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, QPoint(50, 25));
    EXPECT_EQ(executed, (std::vector<int>{5}));

    // Only the parameter changes and the command announces nothing, so the button has to ask the
    // command again when its commandParameter changes.
    scene.Root()->setProperty("parameter", 0);
    scene.Settle();
    EXPECT_FALSE(commanded->isEnabled());
    EXPECT_TRUE(PseudoClasses(commanded).contains("disabled"));
    // A click on the disabled button must not reach the command, so the count stays at 1.
    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, QPoint(50, 25));
    EXPECT_EQ(executed.size(), 1u);

    // Without a command a button keeps its own enabled state and its clicked handler.
    EXPECT_TRUE(plain->isEnabled());
    // The events follow a real click: the move brings the hover state, the press is checked while
    // the button is still held, and the release over the same button completes the click.
    QTest::mouseMove(scene.Window(), QPoint(150, 25));
    EXPECT_TRUE(PseudoClasses(plain).contains("pointerover"));
    QTest::mousePress(scene.Window(), Qt::LeftButton, {}, QPoint(150, 25));
    EXPECT_TRUE(PseudoClasses(plain).contains("pressed"));
    QTest::mouseRelease(scene.Window(), Qt::LeftButton, {}, QPoint(150, 25));
    EXPECT_EQ(scene.Root()->property("clicks").toInt(), 1);
    // The button is checkable, so the completed click also toggles it on.
    EXPECT_TRUE(PseudoClasses(plain).contains("checked"));
    plain->forceActiveFocus();
    EXPECT_TRUE(PseudoClasses(plain).contains("focus"));
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

// The padding comes as a style's would: the layout's own sides, else the style sheet's (a
// thickness or one number), else the control theme's, which for a plain button is 6 left and
// right and nothing above and below. The border's thickness comes the same way, the plain
// theme's being 1 (in a transparent colour).
TEST(ButtonBaseQml, TakesItsPaddingAndBorderFromTheLayoutThenTheStyleSheetThenItsTheme)
{
    using Corvanel::Ui::StyleSelector;
    using Corvanel::Ui::Thickness;
    QmlSnapshot scene({400, 100}, Corvanel::Weather::Qml::PrepareEngine); // installs the program's styles
    // Added once the scene's constructor has installed the program's styles, and before Load, so
    // that the buttons find these rules when they are created.
    Corvanel::Ui::ThemeContext::Current().Styles().AddStyles(
        {{{StyleSelector{"Button", {"padded"}, {}, {}}}, {{"Padding", QVariant::fromValue(Thickness{2, 3, 4, 5})}, {"BorderThickness", QVariant::fromValue(Thickness{3, 3, 3, 3})}}},
         {{StyleSelector{"Button", {"even"}, {}, {}}}, {{"Padding", 8.0}}}});
    ASSERT_TRUE(scene.Load(R"(import QtQuick
import Tavelo.Controls
Item {
    width: 400; height: 100
    ButtonBase { objectName: "plain"; text: "Plain" }
    ButtonBase { objectName: "info"; leftPadding: 0; topPadding: 0; rightPadding: 0; bottomPadding: 0 }
    ButtonBase { objectName: "padded"; classes: ["padded"] }
    ButtonBase { objectName: "even"; classes: ["even"] }
    TransparentActionButtonTheme { objectName: "action"; text: "Remove" }
    TransparentActionButtonTheme { objectName: "styledAction"; classes: ["padded"] }
})")) << scene.Warnings().join('\n').toStdString();
    scene.Settle();
    // "info" shows that a side set to 0 in the layout counts as set and beats the theme's 6.
    // "even" spreads the single number 8 over four sides and, having no border rule, keeps the
    // theme's width of 1. "action" shows its own theme's values, and "styledAction" shows the
    // style sheet winning over that same theme.
    const struct { const char *Name; QList<double> Padding; double Border; } cases[] = {
        {"plain", {6, 0, 6, 0}, 1},
        {"info", {0, 0, 0, 0}, 1},
        {"padded", {2, 3, 4, 5}, 3},
        {"even", {8, 8, 8, 8}, 1},
        {"action", {4, 6, 12, 6}, 2},
        {"styledAction", {2, 3, 4, 5}, 3},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PaddingOf(scene.Find(c.Name)), c.Padding) << c.Name;
        EXPECT_EQ(BorderWidthOf(scene.Find(c.Name)), c.Border) << c.Name;
    }
    // The plain button's caption sits inside its padding.
    QQuickItem *plain = scene.Find("plain");
    QQuickItem *caption = plain->property("contentItem").value<QQuickItem *>();
    EXPECT_EQ(caption->x(), 6);
    // The width adds 6 on the left and 6 on the right to the caption; the height adds nothing, as
    // the top and bottom padding are 0.
    EXPECT_EQ(plain->width(), caption->implicitWidth() + 12);
    EXPECT_EQ(plain->height(), caption->implicitHeight());
    // The plain look is transparent, border included, whatever the theme's thickness and radius.
    QObject *background = plain->property("background").value<QObject *>();
    // The radius is still the theme's 4 although nothing is drawn: invisibility comes from zero
    // alpha in the fill and the border, not from a missing background.
    EXPECT_EQ(background->property("radius").toDouble(), 4);
    EXPECT_EQ(background->property("color").value<QColor>().alpha(), 0);
    EXPECT_EQ(background->property("border").value<QObject *>()->property("color").value<QColor>().alpha(), 0);
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}
