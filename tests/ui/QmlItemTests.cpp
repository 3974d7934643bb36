// SPDX-License-Identifier: MIT
#include "ui/Qml/Element.h"
#include "ui/Qml/StyleText.h"
#include "ui/Qml/ThemeContext.h"
#include "ui/Qml/ThemeImageProvider.h"
#include "ui/Resources/FontFamilies.h"
#include "ui/Resources/ResourceValues.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QQuickItem>
#include <QQuickTextureFactory>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace Corvanel::Ui;
using Corvanel::Ui::Testing::QmlSnapshot;

namespace {

// These tests load small QML snippets into a QmlSnapshot window, find items by objectName and
// check their properties, their rectangles in the window, rendered pixels and the warnings the
// scene gathered. Colours, fonts and images come from the one ThemeContext that the tests share,
// which is why the fixtures put the variant or the resources back after each test. After a change
// to an item or an input event, a test lets the scene settle, or waits, before it reads the
// layout. Rectangles are mapped to the window, so a scale applied by a Viewbox is part of the
// expected numbers.
QRectF InWindow(QQuickItem *item)
{
    // Mapping the local rectangle takes in the transforms of the parents; width() and height()
    // alone would give the size before scaling.
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The result is 0xAARRGGBB, so comparing it checks the alpha as well.
QRgb Rgba(QQuickItem *item, const char *property)
{
    return item->property(property).value<QColor>().rgba();
}

class QmlItems : public ::testing::Test
{
protected:
    // The variant belongs to the shared context, so a test that switched to Light would otherwise
    // change the colours that the next ones expect. This also runs when an ASSERT has ended the
    // test early.
    void TearDown() override { ThemeContext::Current().Host().SetRequestedThemeVariant(ThemeVariant::Dark); }

    // The two imports are put in front here, so a snippet starts at its root item and line numbers
    // in warnings count the added lines. A failed load is reported with EXPECT, because the ASSERT
    // macros cannot be used in a function that returns a value; callers that use the root check it
    // themselves.
    QQuickItem *Load(QmlSnapshot &scene, const char *qml)
    {
        EXPECT_TRUE(scene.Load(QByteArray("import QtQuick\nimport Tavelo.Ui\n") + qml)) << scene.Warnings().join('\n').toStdString();
        return scene.Root();
    }
    // The scene keeps gathering warnings after loading, so this belongs after the last step whose
    // warnings matter.
    static void ExpectNoWarnings(const QmlSnapshot &scene)
    {
        EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
    }
};

} // namespace

TEST_F(QmlItems, TextBlockTakesItsLookFromClassesAndLocalValuesWin)
{
    QmlSnapshot scene;
    Load(scene, R"qml(
Item {
    width: 200; height: 100
    TextBlock { objectName: "title"; classes: ["dp9", "smallTitle"]; text: "LAST HOUR" }
    TextBlock { objectName: "local"; classes: ["smallTitle"]; fontSize: 7; text: "NEXT HOUR" }
    TextBlock { objectName: "plain"; text: "plain" }
    TextBlock { objectName: "weights"; classes: ["semibold", "light"]; text: "light" }
})qml");
    QQuickItem *title = scene.Find("title");
    ASSERT_TRUE(title);
    // Both classes match this block; the size that comes out is 6, below the 8 that a block
    // without classes has.
    EXPECT_EQ(title->property("fontSize").toDouble(), 6);
    EXPECT_EQ(title->property("fontWeight").toInt(), 700);
    EXPECT_EQ(Rgba(title, "foreground"), 0xFF8EDEFFu); // the dark palette's light foreground
    EXPECT_EQ(title->property("fontFamily").toString(), "Inria Sans");

    EXPECT_EQ(scene.Find("local")->property("fontSize").toDouble(), 7);
    // Precedence goes property by property: the local fontSize of 7 leaves the weight from the
    // class in force.
    EXPECT_EQ(scene.Find("local")->property("fontWeight").toInt(), 700);
    EXPECT_EQ(scene.Find("plain")->property("fontSize").toDouble(), 8);
    EXPECT_EQ(Rgba(scene.Find("plain"), "foreground"), 0xFFFFFFFFu);
    // Both classes set a weight and "light" holds.
    EXPECT_EQ(scene.Find("weights")->property("fontWeight").toInt(), 300);
    ExpectNoWarnings(scene);
}

TEST_F(QmlItems, DynamicColoursFollowAVariantSwitchStaticOnesDoNot)
{
    QmlSnapshot scene;
    // Passing Theme.revision makes a binding depend on it, so the colour is looked up again when
    // the variant changes. The call without it is evaluated once and keeps its first result.
    QQuickItem *root = Load(scene, R"qml(
Item {
    property color dynamicColor: Theme.color("ThemeForegroundColor", Theme.revision)
    property color staticColor: Theme.color("ThemeForegroundColor")
    property color brushColor: Theme.brush("ButtonForeground").color
    property color dynamicBrushColor: Theme.color("MainWindowTopBackgroundBrush", Theme.revision)
    property string font: Theme.fontFamily("Inria")
    TextBlock { objectName: "text"; text: "x" }
})qml");
    ASSERT_TRUE(root);
    EXPECT_EQ(Rgba(root, "dynamicColor"), 0xFFFFFFFFu);
    EXPECT_EQ(Rgba(root, "brushColor"), 0xFFFFFFFFu);
    EXPECT_EQ(root->property("font").toString(), "Inria Sans");

    // The same properties are read again below without reloading, so whatever changes does so
    // through bindings.
    ThemeContext::Current().Host().SetRequestedThemeVariant(ThemeVariant::Light);
    EXPECT_EQ(Rgba(root, "dynamicColor"), 0xFF100423u);
    // No revision is passed for this one. The binding reads the color property of a brush object,
    // and that property changes with the variant.
    EXPECT_EQ(Rgba(root, "brushColor"), 0xFF100423u);
    EXPECT_EQ(Rgba(root, "dynamicBrushColor"), 0xFFFFFFFFu) << "a brush looked up dynamically has its new colour already";
    // The snippet sets no colour on the text, so following the variant is the style's own work.
    EXPECT_EQ(Rgba(scene.Find("text"), "foreground"), 0xFF100423u);
    // This is still the dark variant's white, taken when the scene was loaded.
    EXPECT_EQ(Rgba(root, "staticColor"), 0xFFFFFFFFu);
    ExpectNoWarnings(scene);
}

// Elements of one type, classes and state read one value set, which the variant recolours in
// place; a layout's own value still wins over it.
TEST_F(QmlItems, StyleValuesAreSharedAndFollowTheVariantInPlace)
{
    QmlSnapshot scene;
    QQuickItem *root = Load(scene, R"qml(
Item {
    TextBlock { id: a; objectName: "a"; classes: ["smallTitle"]; text: "a" }
    TextBlock { id: b; objectName: "b"; classes: ["smallTitle"]; text: "b" }
    TextBlock { objectName: "c"; classes: ["smallTitle", "dp9"]; text: "c" }
    TextBlock { objectName: "local"; classes: ["smallTitle"]; foreground: "#FF00FF"; text: "d" }
    property bool shared: a.style === b.style
})qml");
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->property("shared").toBool());
    // The pointer is kept to show after the switch that the set is the same object and was not
    // replaced.
    QObject *set = scene.Find("a")->property("style").value<QObject *>();
    ASSERT_TRUE(set);
    // One more class makes a different combination, and so a different set.
    EXPECT_NE(scene.Find("c")->property("style").value<QObject *>(), set);
    EXPECT_EQ(Rgba(scene.Find("a"), "foreground"), 0xFF8EDEFFu);

    ThemeContext::Current().Host().SetRequestedThemeVariant(ThemeVariant::Light);
    // With the same object still in place, the new colour below must have been written into it.
    EXPECT_EQ(scene.Find("a")->property("style").value<QObject *>(), set);
    EXPECT_EQ(Rgba(scene.Find("a"), "foreground"), 0xFF1C354Du);
    // The second set is recoloured too, not just the one that two elements share.
    EXPECT_EQ(Rgba(scene.Find("c"), "foreground"), 0xFF1C354Du);
    EXPECT_EQ(Rgba(scene.Find("local"), "foreground"), 0xFFFF00FFu);
    ExpectNoWarnings(scene);
}

// A key, class or control theme that finds nothing leaves the neutral look and one warning
// naming it, however often it is asked for.
TEST_F(QmlItems, UnknownKeysClassesAndThemesAreReportedOnceEach)
{
    QmlSnapshot scene;
    // Several entries ask for the same missing thing twice: the colour key with and without a
    // revision, and the class on two blocks. The key given to Theme.brush does exist but names a
    // colour.
    QQuickItem *root = Load(scene, R"qml(
Item {
    property color missing: Theme.color("NoSuchColourKey", Theme.revision)
    property color again: Theme.color("NoSuchColourKey")
    property var noBrush: Theme.brush("ThemeForegroundColor")
    property url noImage: Theme.image("NoSuchImageKey")
    TextBlock { objectName: "misspelt"; classes: ["dp14", "noSuchClass"]; text: "x" }
    TextBlock { classes: ["noSuchClass"]; text: "y" }
    RectangleShape { classes: ["dp14"] }
    ControlThemeValues { id: theme; theme: "NoSuchTheme" }
    property bool themeEmpty: !theme.values.HasBackground
})qml");
    ASSERT_TRUE(root);
    // A missing colour is fully transparent, so nothing is painted in a misleading colour.
    EXPECT_EQ(qAlpha(Rgba(root, "missing")), 0);
    EXPECT_EQ(root->property("noBrush").value<QObject *>(), nullptr);
    EXPECT_TRUE(root->property("noImage").toUrl().isEmpty());
    // The unknown class next to it does not keep "dp14" from applying.
    EXPECT_EQ(scene.Find("misspelt")->property("fontSize").toDouble(), 14);
    EXPECT_TRUE(root->property("themeEmpty").toBool());
    // The switch evaluates the binding with Theme.revision once more, so the missing key is asked
    // for a third time and must still be reported just once.
    ThemeContext::Current().Host().SetRequestedThemeVariant(ThemeVariant::Light);

    // The list is taken after the switch, so that a repeated warning would be in it.
    const QStringList warnings = scene.Warnings();
    const auto count = [&](const char *text) {
        // Matching a part of the text leaves room for whatever else a warning line contains.
        return std::count_if(warnings.cbegin(), warnings.cend(), [&](const QString &w) { return w.contains(text); });
    };
    EXPECT_EQ(count("'NoSuchColourKey' not found"), 1);
    EXPECT_EQ(count("'ThemeForegroundColor' is not a brush"), 1);
    EXPECT_EQ(count("'NoSuchImageKey' not found"), 1);
    EXPECT_EQ(count("No style of 'TextBlock' names the class 'noSuchClass'"), 1);
    EXPECT_EQ(count("No style of 'Rectangle' names the class 'dp14'"), 1); // a class of another type
    EXPECT_EQ(count("Control theme 'NoSuchTheme' not found"), 1);
    // The six counts above make up the whole list, so a warning that none of them looks for fails
    // here.
    EXPECT_EQ(warnings.size(), 6) << warnings.join('\n').toStdString();
}

TEST_F(QmlItems, GridLaysOutChildrenWhereTheArithmeticSays)
{
    QmlSnapshot scene;
    // The outer grid has a width but no height, so its height comes from its rows: 90 of content
    // and a top margin of 8 for the star row, then 22 for the auto row, 120 in all. The inner
    // columns share 160 as 64, 32 and 64.
    Load(scene, R"qml(
Item {
    GridPanel {
        objectName: "grid"
        Element.width: 160
        rowDefinitions: "*, Auto"
        GridPanel {
            objectName: "inner"
            GridPanel.row: 0
            columnDefinitions: "0.4*, 0.2*, 0.4*"
            Element.margin: [0, 8, 0, 0]
            Element.horizontalAlignment: Element.Center
            Item { objectName: "left"; GridPanel.column: 0; Element.width: 64; implicitHeight: 90 }
            RectangleShape {
                objectName: "separator"; GridPanel.column: 1; classes: ["dashedSeparator"]
                Element.height: 90; Element.width: 2; Element.margin: [16, 0, 16, 0]
                Element.verticalAlignment: Element.Center
            }
            Item { objectName: "right"; GridPanel.column: 2; Element.width: 64; Element.horizontalAlignment: Element.Left; implicitHeight: 20 }
        }
        Item { objectName: "below"; GridPanel.row: 1; implicitWidth: 40; implicitHeight: 22; Element.horizontalAlignment: Element.Left; Element.margin: [12, 0, 0, 0] }
        Item { objectName: "spanning"; GridPanel.row: 0; GridPanel.rowSpan: 2; Element.horizontalAlignment: Element.Right; implicitWidth: 10 }
    }
})qml");
    struct Case { const char *name; QRectF rect; };
    // The separator's column runs from 64 to 96 and its margins of 16 use up the whole width. Its
    // explicit width of 2 is kept and centred on 80, which gives x = 79. The "right" item has an
    // implicit height of 20 but stretches to the row's 90, and "spanning" covers both rows at the
    // right edge, 160 - 10 = 150.
    const Case cases[] = {
        {"grid", {0, 0, 160, 120}},
        {"inner", {0, 8, 160, 90}},
        {"left", {0, 8, 64, 90}},
        {"separator", {79, 8, 2, 90}},
        {"right", {96, 8, 64, 90}},
        {"below", {12, 98, 40, 22}},
        {"spanning", {150, 0, 10, 120}},
    };
    for (const Case &c : cases) {
        QQuickItem *item = scene.Find(c.name);
        ASSERT_TRUE(item) << c.name;
        EXPECT_EQ(InWindow(item), c.rect) << c.name;
    }
    // The snippet sets no opacity, so this value comes from the "dashedSeparator" class.
    EXPECT_DOUBLE_EQ(scene.Find("separator")->opacity(), 0.2);
    ExpectNoWarnings(scene);
}

TEST_F(QmlItems, StackPanelTakesClassesAndALayoutValueOverridesThem)
{
    QmlSnapshot scene;
    // Both panels have the same class; the second overrides the orientation, the spacing and the
    // margin, so the two differ just by local values.
    Load(scene, R"qml(
Item {
    StackPanel {
        objectName: "styled"
        classes: ["RadioGroupContainer"]
        Item { objectName: "a"; implicitWidth: 30; implicitHeight: 10 }
        Item { objectName: "b"; implicitWidth: 20; implicitHeight: 14 }
    }
    StackPanel {
        objectName: "local"
        y: 50
        classes: ["RadioGroupContainer"]
        spacing: 2.5
        orientation: Element.Vertical
        Element.margin: 0
        Item { objectName: "c"; implicitWidth: 30; implicitHeight: 10 }
        Item { objectName: "d"; implicitWidth: 20; implicitHeight: 14; Element.horizontalAlignment: Element.Right }
    }
})qml");
    QQuickItem *styled = scene.Find("styled");
    ASSERT_TRUE(styled);
    // 1 is the horizontal orientation, as the positions below show.
    EXPECT_EQ(styled->property("orientation").toInt(), 1);
    EXPECT_EQ(styled->property("spacing").toDouble(), 24);
    // The first child is stretched across the row to the 14 of its taller neighbour.
    EXPECT_EQ(InWindow(scene.Find("a")), QRectF(0, 0, 30, 14));
    // x is the first child's 30 and the class's spacing of 24.
    EXPECT_EQ(InWindow(scene.Find("b")), QRectF(54, 0, 20, 14));
    EXPECT_EQ(scene.Find("local")->property("spacing").toDouble(), 2.5);
    EXPECT_EQ(InWindow(scene.Find("c")), QRectF(0, 50, 30, 10));
    // y is 50 + 10 + 2.5, and right alignment in a panel 30 wide puts an item of 20 at x = 10.
    EXPECT_EQ(InWindow(scene.Find("d")), QRectF(10, 62.5, 20, 14));
    ExpectNoWarnings(scene);
}

TEST_F(QmlItems, ViewboxScalesItsChildUniformlyAndReportsTheScaledSize)
{
    QmlSnapshot scene(QSize(400, 480));
    QQuickItem *root = Load(scene, R"qml(
Item {
    property int sizeChanges: 0
    Viewbox {
        objectName: "fitted"
        width: 400; height: 240
        onSizeChanged: parent.sizeChanges++
        GridPanel { objectName: "content"; Element.width: 160; Item { implicitHeight: 120 } }
    }
    Viewbox {
        objectName: "natural"
        y: 240
        Element.width: 80
        GridPanel { Element.width: 160; Item { implicitHeight: 120 } }
    }
})qml");
    QQuickItem *fitted = scene.Find("fitted");
    ASSERT_TRUE(fitted);
    // The ratios are 400/160 = 2.5 and 240/120 = 2, and the smaller one is used.
    EXPECT_DOUBLE_EQ(fitted->property("scaleFactor").toDouble(), 2);
    // At scale 2 the content is 320 wide, and the spare 80 is split evenly on both sides.
    EXPECT_EQ(InWindow(scene.Find("content")), QRectF(40, 0, 320, 240));
    fitted->setHeight(120);
    scene.Settle();
    // One setHeight gives one change. The count runs from loading on, so neither the load nor the
    // rescaling of the child may add to it.
    EXPECT_EQ(root->property("sizeChanges").toInt(), 1);
    EXPECT_DOUBLE_EQ(fitted->property("scaleFactor").toDouble(), 1);
    // The height now allows a scale of just 1, so the content is 160 wide and starts at (400 -
    // 160) / 2 = 120.
    EXPECT_EQ(InWindow(scene.Find("content")), QRectF(120, 0, 160, 120));
    // Fit along the width when the height is unbounded: the scaled desired size.
    EXPECT_EQ(scene.Find("natural")->implicitWidth(), 80);
    // The width of 80 halves the child's 160, and its height of 120 is halved with it.
    EXPECT_EQ(scene.Find("natural")->implicitHeight(), 60);
    ExpectNoWarnings(scene);
}

TEST_F(QmlItems, FlyoutOpensUnderItsAnchorUnscaledAndClosesOnAPressOutside)
{
    QmlSnapshot scene(QSize(400, 400));
    Load(scene, R"qml(
Item {
    width: 400; height: 400
    Viewbox {
        width: 400; height: 200
        GridPanel {
            Element.width: 200
            Item {
                objectName: "anchor"
                Element.width: 20; Element.height: 20
                Element.horizontalAlignment: Element.Center; Element.verticalAlignment: Element.Top
                Flyout {
                    objectName: "flyout"
                    anchor: parent
                    contentItem: Item { implicitWidth: 100; implicitHeight: 40 }
                }
            }
        }
    }
})qml");
    QQuickItem *anchor = scene.Find("anchor");
    ASSERT_TRUE(anchor);
    QObject *flyout = anchor->findChild<QObject *>("flyout");
    ASSERT_TRUE(flyout);
    // The grid of 200 by 20 becomes 400 by 40 and sits at y = (200 - 40) / 2 = 80; the anchor's x
    // is 90 before scaling.
    EXPECT_EQ(InWindow(anchor), QRectF(180, 80, 40, 40)); // scaled by 2, centred in the viewbox
    // The method is called by name, and the check of "visible" below shows whether the call had
    // its effect.
    QMetaObject::invokeMethod(flyout, "open");
    scene.Settle();
    ASSERT_TRUE(flyout->property("visible").toBool());
    // The flyout itself is handled as a plain QObject; its background is the item whose rectangle
    // can be mapped to the window.
    auto *popupItem = flyout->property("background").value<QQuickItem *>();
    ASSERT_TRUE(popupItem);
    const QRectF box = InWindow(popupItem);
    EXPECT_DOUBLE_EQ(box.width(), 116);  // 100 + padding, not doubled
    // The content's 40 with 8 of padding above and below.
    EXPECT_DOUBLE_EQ(box.height(), 56);
    EXPECT_DOUBLE_EQ(box.top(), 120);    // right under the anchor
    // The box is centred on the anchor, whose middle is 180 + 20.
    EXPECT_DOUBLE_EQ(box.center().x(), 200);

    // The point is clear of both the box, which covers x from 142 to 258 and y from 120 to 176,
    // and the anchor.
    QTest::mousePress(scene.Window(), Qt::LeftButton, {}, QPoint(20, 380));
    // The release ends the click, so no button is held down during the Escape part.
    QTest::mouseRelease(scene.Window(), Qt::LeftButton, {}, QPoint(20, 380));
    scene.Settle();
    EXPECT_FALSE(flyout->property("visible").toBool());

    // Escape closes it too, wherever the keyboard focus was when it opened.
    scene.Window()->requestActivate();
    anchor->forceActiveFocus();
    // The same flyout is opened a second time, so this also shows that closing leaves it usable.
    QMetaObject::invokeMethod(flyout, "open");
    scene.Settle();
    ASSERT_TRUE(flyout->property("visible").toBool());
    QTest::keyClick(scene.Window(), Qt::Key_Escape);
    scene.Settle();
    EXPECT_FALSE(flyout->property("visible").toBool());
    ExpectNoWarnings(scene);
}

TEST_F(QmlItems, FlyoutOfAnAnchorAtTheWindowsEdgeStaysInsideTheWindow)
{
    QmlSnapshot scene(QSize(400, 400));
    Load(scene, R"qml(
Item {
    width: 400; height: 400
    Viewbox {
        width: 400; height: 200
        GridPanel {
            Element.width: 200
            Item {
                objectName: "anchor"
                Element.width: 20; Element.height: 20
                Element.horizontalAlignment: Element.Right; Element.verticalAlignment: Element.Top
                Flyout {
                    objectName: "flyout"
                    anchor: parent
                    contentItem: Item { implicitWidth: 200; implicitHeight: 40 }
                }
            }
        }
    }
})qml");
    QQuickItem *anchor = scene.Find("anchor");
    ASSERT_TRUE(anchor);
    QObject *flyout = anchor->findChild<QObject *>("flyout");
    ASSERT_TRUE(flyout);
    // The anchor's middle is at 380, so a centred box of 216 would reach from 272 to 488, past the
    // window's right edge at 400.
    EXPECT_EQ(InWindow(anchor), QRectF(360, 80, 40, 40));
    QMetaObject::invokeMethod(flyout, "open");
    scene.Settle();
    ASSERT_TRUE(flyout->property("visible").toBool());
    const QRectF box = InWindow(flyout->property("background").value<QQuickItem *>());
    EXPECT_DOUBLE_EQ(box.width(), 216); // its full width, moved left rather than squeezed
    // The right edge touches the window's edge, so the box starts at 400 - 216 = 184.
    EXPECT_DOUBLE_EQ(box.right(), 400);
    EXPECT_DOUBLE_EQ(box.top(), 120);
    ExpectNoWarnings(scene);
}

TEST_F(QmlItems, HarnessSavesAPictureOfASampleLayout)
{
    QmlSnapshot scene(QSize(240, 160));
    Load(scene, R"qml(
Item {
    width: 240; height: 160
    Border {
        x: 20; y: 16; width: 200; height: 128
        classes: ["transparentPanel"]
        padding: [8, 8, 8, 8]
        GridPanel {
            rowDefinitions: "Auto, *, Auto"
            columnDefinitions: "*, Auto"
            TextBlock { classes: ["smallTitle"]; text: "PRESSURE (MSL)"; Element.verticalAlignment: Element.Top }
            Ellipse { GridPanel.column: 1; classes: ["indicator", "sun"]; Element.verticalAlignment: Element.Center }
            StackPanel {
                GridPanel.row: 1; GridPanel.columnSpan: 2
                Element.verticalAlignment: Element.Center; Element.horizontalAlignment: Element.Center
                spacing: 3
                TextBlock { classes: ["bigData"]; text: "1013.25" }
                TextBlock { classes: ["dp9", "lightColor"]; text: "29.92 inHg"; Element.horizontalAlignment: Element.Center }
            }
            RectangleShape { GridPanel.row: 2; GridPanel.columnSpan: 2; classes: ["dashedSeparatorHorizontal"]; Element.height: 2 }
        }
    }
})qml");
    const QString path = scene.SavePng("sample-layout.png");
    ASSERT_FALSE(path.isEmpty());
    EXPECT_GT(QFileInfo(path).size(), 0);
    // The picture is read back from the saved file, so the checks below cover the writing as well
    // as the drawing.
    const QImage image(path);
    ASSERT_EQ(image.size(), QSize(240, 160));
    // The panel's 2-pixel border in BasePanelBorderBrush (#FF1C354D under Dark).
    EXPECT_EQ(image.pixel(120, 17), 0xFF1C354Du);
    // The horizontal separator along the bottom row is dashed: lit and unlit runs alternate.
    int runs = 0;
    // Each neighbouring pair of pixels on row 133 is compared with the panel's empty background at
    // (30, 100). The count goes up where one of the two matches it and the other does not, so it
    // counts edges: a dash inside the row adds two.
    for (int x = 32; x < 208; ++x)
        runs += (image.pixel(x, 133) == image.pixel(30, 100)) != (image.pixel(x + 1, 133) == image.pixel(30, 100));
    // Twenty edges are about ten dashes. The lower bound proves a dashed line without tying the
    // test to the exact pattern.
    EXPECT_GE(runs, 20);
    ExpectNoWarnings(scene);
}

TEST_F(QmlItems, WrappingTextGrowsItsPanelToTheLinesItNeeds)
{
    QmlSnapshot scene;
    Load(scene, R"qml(
Item {
    Border {
        objectName: "box"
        Element.maxWidth: 100
        StackPanel {
            TextBlock { objectName: "single"; classes: ["dp12"]; text: "Mid" }
            TextBlock {
                objectName: "wrapped"; classes: ["dp12"]; wrapMode: Text.Wrap
                text: "Represents the normal or transitionary state of the atmosphere at sea level."
            }
        }
    }
})qml");
    QQuickItem *box = scene.Find("box");
    QQuickItem *single = scene.Find("single");
    QQuickItem *wrapped = scene.Find("wrapped");
    ASSERT_TRUE(box && single && wrapped);
    EXPECT_EQ(box->width(), 100);
    // The text is longer than 100 pixels, so it gets the full width that the box's maximum allows
    // and wraps there.
    EXPECT_EQ(wrapped->width(), 100);
    // The height follows from the width: the unwrapped block gives one line's height, and the
    // sentence must need more than three.
    EXPECT_GT(wrapped->height(), 3 * single->height());
    // The stack must use the wrapped height. Had it kept the height of a single line, the box
    // would be too short for its text.
    EXPECT_DOUBLE_EQ(box->height(), single->height() + wrapped->height());
    ExpectNoWarnings(scene);
}

TEST_F(QmlItems, MenuCardBorderGrowsUnderThePointer)
{
    QmlSnapshot scene(QSize(200, 200));
    Load(scene, R"qml(
Item {
    width: 200; height: 200
    Border { objectName: "card"; x: 50; y: 50; width: 100; height: 100; classes: ["menuCardContainer"] }
})qml");
    QQuickItem *card = scene.Find("card");
    ASSERT_TRUE(card);
    EXPECT_DOUBLE_EQ(card->scale(), 1);
    // The transition is read as data first, so a wrong duration or easing shows directly and not
    // through timing.
    const auto transition = card->property("scaleTransition").value<StyleTransition>();
    EXPECT_TRUE(transition.Animated);
    EXPECT_EQ(transition.Duration, 100);
    EXPECT_EQ(transition.Easing, QEasingCurve::InOutCirc);
    // The scale is polled for up to 100 waits of 20 ms, about two seconds, and the loop ends as
    // soon as the value is reached. The last scale is returned, so a failure shows where the
    // animation stopped.
    auto waitForScale = [&](double expected) {
        for (int i = 0; i < 100 && !qFuzzyCompare(card->scale(), expected); ++i)
            QTest::qWait(20);
        return card->scale();
    };
    // This is the middle of the card, which covers 50 to 150 on both axes.
    QTest::mouseMove(scene.Window(), QPoint(100, 100));
    EXPECT_DOUBLE_EQ(waitForScale(1.02), 1.02);
    // The point is outside the card even at its larger scale, so the animation must run back.
    QTest::mouseMove(scene.Window(), QPoint(5, 5));
    EXPECT_DOUBLE_EQ(waitForScale(1), 1);
    ExpectNoWarnings(scene);
}

TEST_F(QmlItems, AHiddenPanelWithChildrenIsDestroyedCleanly)
{
    // Destroying it unparents its children, whose visibility then changes.
    auto scene = std::make_unique<QmlSnapshot>();
    Load(*scene, R"qml(
Item {
    GridPanel { visible: false; StackPanel { Item { implicitWidth: 10; implicitHeight: 10 } } }
})qml");
    // The warnings have to be read while the scene still exists.
    ExpectNoWarnings(*scene);
    // The scene is held by a pointer so that its destruction is a step of the test and not
    // something that happens after the body.
    EXPECT_NO_FATAL_FAILURE(scene.reset());
}

namespace {

// Tests that install their own resources put the standard ones back afterwards.
class InstalledResources : public QmlItems
{
protected:
    // Install replaces what ThemeContext::Current() looks up. Without this, later tests would
    // search in a temporary folder that is already deleted, or miss the usual fonts.
    void TearDown() override { ThemeContext::Install({QStringLiteral(":/Resources"), FindBuiltInFontFiles()}); }
};

} // namespace

TEST_F(InstalledResources, BackgroundImageComesThroughTheThemeImageProviderAndFollowsTheVariant)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each variant gets a picture of a single colour, so one pixel tells which of the two is
    // shown.
    QImage dark(80, 48, QImage::Format_ARGB32);
    dark.fill(QColor(0xFF102040));
    dark.save(dir.filePath("bg_dark.png"));
    QImage light(80, 48, QImage::Format_ARGB32);
    light.fill(QColor(0xFFE0E8F0));
    light.save(dir.filePath("bg_light.png"));
    // This comes before the scene is loaded, because the snippet looks up the image while loading.
    // The second, empty part is the list of font files.
    ThemeContext::Install({dir.path(), {}});

    QmlSnapshot scene(QSize(80, 48));
    Load(scene, R"qml(
Image {
    width: 80; height: 48
    source: Theme.image("ThemeBackgroundImage", Theme.revision)
})qml");
    EXPECT_EQ(scene.Grab().pixel(40, 24), 0xFF102040u);
    // Held once: the pixmap cache's texture keeps the dictionary's own pixels, no converted copy.
    const auto bitmap = ThemeContext::Current().Host().FindResource("ThemeBackgroundImage")->value<BitmapPtr>();
    ASSERT_TRUE(bitmap);
    // The provider is called directly, with the resource key and the variant as the id.
    const QImage served = ThemeImageProvider().requestImage(QStringLiteral("ThemeBackgroundImage/Dark"), nullptr, {});
    const std::unique_ptr<QQuickTextureFactory> texture(QQuickTextureFactory::textureFactoryForImage(served));
    // The addresses are compared, not the pixels: equal pointers mean that the QImage data is
    // still shared and was neither converted nor copied. constBits is needed for this, as bits()
    // would detach the image.
    EXPECT_EQ(texture->image().constBits(), bitmap->constBits());
    ThemeContext::Current().Host().SetRequestedThemeVariant(ThemeVariant::Light);
    // The source binding depends on Theme.revision, so the switch alone brings in the other file.
    EXPECT_EQ(scene.Grab().pixel(40, 24), 0xFFE0E8F0u);
    ExpectNoWarnings(scene);
}

TEST_F(InstalledResources, FontFamiliesRegisterTheFilesThatMatchTheirStem)
{
    const QString folder = QStringLiteral("/usr/share/fonts/truetype/open-sans/");
    const QString regular = folder + "OpenSans-Regular.ttf";
    // The test needs real font files, so it is skipped on systems without them.
    if (!QFile::exists(regular))
        GTEST_SKIP() << "no Open Sans installed to register";
    // The font database needs a running QGuiApplication, and this test creates no scene.
    Corvanel::Ui::Testing::EnsureGuiApplication();
    // The third file does not exist and has another suffix; it must not end up in any family.
    ThemeContext::Install({{}, {regular, folder + "OpenSans-Bold.ttf", "/nowhere/InriaSans-Regular.woff2"}});

    const auto family = ThemeContext::Current().Host().FindResource("OpenSans")->value<FontFamilyPtr>();
    ASSERT_TRUE(family);
    EXPECT_EQ(family->FamilyName, "Open Sans");
    ASSERT_EQ(family->Files.size(), 2);
    // A negative id is how Qt reports a font that could not be registered, so it is checked before
    // the id is used.
    for (int id : family->FontIds) {
        ASSERT_GE(id, 0);
        EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains("Open Sans"));
    }
    // The same family object for every lookup; Inria found no ".ttf" file of its stem.
    EXPECT_EQ(ThemeContext::Current().Host().FindResource("OpenSans")->value<FontFamilyPtr>().get(), family.get());
    EXPECT_TRUE(ThemeContext::Current().Host().FindResource("Inria")->value<FontFamilyPtr>()->Files.isEmpty());
}

TEST(QmlSnapshotHarness, RequiredPropertiesComeFromInitialProperties)
{
    const QByteArray view = "import QtQuick\nItem {\n    required property var viewModel\n"
                            "    required property string title\n"
                            "    property string shown: title + \" \" + viewModel.objectName\n}";
    // The object is declared before the scenes, which hold a pointer to it, and so is destroyed
    // after them.
    QObject viewModel;
    viewModel.setObjectName(QStringLiteral("dashboard"));
    {
        QmlSnapshot scene;
        // The text has its own imports and is loaded directly. Both required properties are passed
        // along with it, since the root cannot be created without them.
        ASSERT_TRUE(scene.Load(view, QStringLiteral("View.qml"),
                               {{QStringLiteral("viewModel"), QVariant::fromValue(&viewModel)},
                                {QStringLiteral("title"), QStringLiteral("Today")}}))
            << scene.Warnings().join('\n').toStdString();
        EXPECT_EQ(scene.Root()->property("shown").toString(), "Today dashboard");
        EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
    }
    QmlSnapshot scene;
    // The same text without "viewModel" must fail to load, and the warning must name the property
    // that is absent.
    EXPECT_FALSE(scene.Load(view, QStringLiteral("View.qml"), {{QStringLiteral("title"), QStringLiteral("Today")}}));
    EXPECT_TRUE(scene.Warnings().join('\n').contains(QLatin1String("viewModel"))) << scene.Warnings().join('\n').toStdString();
}

// The element-level values of a style sit below the layout's: what the layout sets stays, the
// rest follows the classes as they change.
TEST_F(QmlItems, StyledElementValuesRankBelowTheLayoutsOwn)
{
    QmlSnapshot scene;
    QQuickItem *root = Load(scene, R"qml(
Item {
    width: 200; height: 100
    StackPanel {
        Ellipse { objectName: "styled"; classes: ["indicator"] }
        Ellipse { objectName: "local"; classes: ["indicator"]; Element.width: 10 }
        RectangleShape { objectName: "faint"; classes: ["dashedSeparator"]; Element.height: 4 }
        RectangleShape { objectName: "opaque"; classes: ["dashedSeparator"]; opacity: 0.5; Element.height: 4 }
    }
})qml");
    ASSERT_TRUE(root);
    QQuickItem *styled = scene.Find("styled");
    EXPECT_EQ(Element::LayoutOf(styled).Width, 4);
    EXPECT_EQ(Element::LayoutOf(styled).Height, 4);
    EXPECT_EQ(Element::LayoutOf(scene.Find("local")).Width, 10);
    // Setting the width in the layout does not switch off the style's height.
    EXPECT_EQ(Element::LayoutOf(scene.Find("local")).Height, 4);
    EXPECT_DOUBLE_EQ(scene.Find("faint")->opacity(), 0.2);
    EXPECT_DOUBLE_EQ(scene.Find("opaque")->opacity(), 0.5);

    // The classes are cleared on a live item, so the values they gave have to be withdrawn again,
    // not just left unapplied.
    styled->setProperty("classes", QStringList{});
    scene.Find("faint")->setProperty("classes", QStringList{});
    scene.Settle();
    // NaN marks a width that is not set. It is unequal even to itself, so isnan has to be used.
    EXPECT_TRUE(std::isnan(Element::LayoutOf(styled).Width));
    EXPECT_DOUBLE_EQ(scene.Find("faint")->opacity(), 1);
    // The layout's own width was never the style's to change and is still in place.
    EXPECT_EQ(scene.Find("local")->width(), 10);
    ExpectNoWarnings(scene);
}

TEST_F(QmlItems, GridPanelIsOursWhateverTheImportOrder)
{
    QmlSnapshot scene;
    // The scene is loaded directly, because the fixture's Load would put its own imports in front,
    // in the opposite order.
    ASSERT_TRUE(scene.Load(R"qml(import Tavelo.Ui
import QtQuick
Item {
    width: 200; height: 100
    GridPanel { objectName: "panel"; columnDefinitions: "*, *"; width: 200; height: 100
        Item { objectName: "right"; GridPanel.column: 1 } }
    Grid { objectName: "positioner"; columns: 2 }
})qml")) << scene.Warnings().join('\n').toStdString();
    // Two equal star columns in 200 put the second one at 100, so the attached column property was
    // understood.
    EXPECT_EQ(InWindow(scene.Find("right")).x(), 100);
    // Plain Grid must still be Qt Quick's positioner.
    EXPECT_STREQ(scene.Find("positioner")->metaObject()->className(), "QQuickGrid");
    ExpectNoWarnings(scene);
}

// A dashed line is drawn as rectangles, so a scrolled, clipping viewer hides it like any item.
TEST_F(QmlItems, DashedLineIsDashedAndClippedByAScrolledViewer)
{
    QmlSnapshot scene({200, 100});
    Load(scene, R"qml(
Rectangle {
    width: 200; height: 100; color: "black"
    Flickable {
        objectName: "viewer"
        y: 50; width: 200; height: 50; clip: true
        contentWidth: 200; contentHeight: 200
        RectangleShape {
            objectName: "line"; y: 20; width: 120; height: 2
            stroke: "white"; strokeThickness: 2; strokeDashArray: [1, 3]
        }
    }
})qml");
    scene.Settle();
    // 2 px dashes every 8 px along 120 px, on rows 70 and 71 only.
    const QImage shown = scene.Grab();
    // Rows 69 and 72 are included to show that the line does not spill over its two rows.
    for (int y = 69; y <= 72; ++y)
        for (int x = 0; x < 200; ++x) {
            // The dash pattern counts in line widths: 1 and 3 times a thickness of 2 give 2 pixels
            // on and 6 off, a period of 8. The viewer's y of 50 and the line's 20 put it on row
            // 70.
            const bool dash = y >= 70 && y <= 71 && x < 120 && x % 8 < 2;
            ASSERT_EQ(shown.pixelColor(x, y), dash ? QColor(Qt::white) : QColor(Qt::black)) << x << ", " << y;
        }

    // The line moves to 50 + 20 - 40 = 30, above the viewer's top edge at 50.
    scene.Find("viewer")->setProperty("contentY", 40); // the line now stands above the viewer
    scene.Settle();
    const QImage picture = scene.Grab();
    // Row 30 is where the line would be drawn if the viewer did not clip it.
    for (int x = 0; x < 120; ++x)
        ASSERT_EQ(picture.pixelColor(x, 30), QColor(Qt::black)) << x;
    ExpectNoWarnings(scene);
}
