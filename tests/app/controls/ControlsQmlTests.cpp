// SPDX-License-Identifier: MIT
#include "app/Controls/AttachedProperties/DragScrollBehavior.h"
#include "app/Controls/ViewTable.h"
#include "app/Controls/AttachedProperties/TouchKeyboardBehavior.h"
#include "app/Controls/RangeIndicatorBase.h"
#include "app/ViewModels/Base/ActivatableViewModelBase.h"
#include "platform/Logging/CapturingLogger.h"
#include "ui/Qml/ThemeContext.h"
#include "ui/Resources/ResourceHost.h"
#include "ui/Testing/AnimationClock.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QColor>
#include <QLocale>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqml.h>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>

// The plugin of a statically linked QML module has to be named in the program, or the linker may
// leave it out. The scenes below could then not import Tavelo.Controls.
Q_IMPORT_QML_PLUGIN(Tavelo_ControlsPlugin)

using namespace Corvanel::Weather::Controls::AttachedProperties;
using namespace std::chrono_literals;
using Corvanel::Ui::Testing::AnimationClock;
using Corvanel::Ui::Testing::QmlSnapshot;
using Corvanel::Weather::Controls::RangeIndicatorBase;

namespace {

// The item's rectangle with the offsets of its ancestors included, so the tests can state
// positions against the window and not against each parent.
QRectF InWindow(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The caller passes a complete root object; only the imports are put in front. As the function
// returns a pointer it cannot use ASSERT, so tests that rely on the root check it themselves.
QQuickItem *Load(QmlSnapshot &scene, const char *qml)
{
    const bool loaded = scene.Load(QByteArray("import QtQuick\nimport Tavelo.Ui\nimport Tavelo.Controls\n") + qml);
    EXPECT_TRUE(loaded) << scene.Warnings().join('\n').toStdString();
    return scene.Root();
}

// Belongs at the end of a test, so that warnings raised by its later steps count as well.
void ExpectNoWarnings(const QmlSnapshot &scene)
{
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

// How many pixels of the image, inside rect, have this colour (alpha ignored, a small tolerance
// for antialiasing).
int CountColour(const QImage &image, const QRect &rect, QRgb colour)
{
    int count = 0;
    // QRect's bottom and right are the last row and column inside the rectangle, hence the <=. The
    // rectangle must lie within the image, as QImage::pixel is undefined outside it.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) < 24 && std::abs(qGreen(p) - qGreen(colour)) < 24
                && std::abs(qBlue(p) - qBlue(colour)) < 24)
                ++count;
        }
    return count;
}

// Pixels where red clearly dominates (an antialiased thin red stroke over the dark window).
int CountReddish(const QImage &image, const QRect &rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Both margins must be passed: (120, 60, 80) counts, as 120 is above 110 twice, while
            // (120, 60, 95) does not, as blue would need more than 125.
            if (qRed(p) > qGreen(p) + 50 && qRed(p) > qBlue(p) + 30)
                ++count;
        }
    return count;
}

// The bars are numbered from the top: Bar8 is the lowest and the first to light, Bar1 the highest
// and the last.
double Opacity(QmlSnapshot &scene, int bar)
{
    return scene.Find(QStringLiteral("Bar%1").arg(bar))->opacity();
}

// Counts its activations, so a test can tell one activation from several, which IsActive() alone
// cannot show. The router test registers a view under this class's name, and Q_OBJECT is what
// gives the class a name of its own in the meta-object; renaming the class means changing that
// registration.
class Page final : public Corvanel::Weather::ViewModels::ActivatableViewModelBase
{
    Q_OBJECT
public:
    int Activations = 0;

protected:
    void OnActivated() override { ++Activations; }
};

// Differs from Page in its class alone, which is what the router test needs to see a second view
// chosen.
class OtherPage final : public Corvanel::Weather::ViewModels::ActivatableViewModelBase
{
    Q_OBJECT
};

// Offers just what the presenter test needs: a readable `Current` and its change signal. The view
// models belong to the test and are not deleted here.
class FakeRouter final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *Current READ Current NOTIFY CurrentChanged)
public:
    QObject *Current() const { return m_current; }
    void Navigate(QObject *viewModel)
    {
        // Stored before the signal goes out, because a listener reads `Current` from within its
        // handler and would otherwise see the previous page.
        m_current = viewModel;
        emit CurrentChanged();
    }
signals:
    void CurrentChanged();

private:
    // Null until the first navigation, which gives the test its case of a router with nothing
    // current.
    QObject *m_current = nullptr;
};

} // namespace

TEST(ControlsQml, BasePanelFramesItsContentUnderTheHeaderAndTheSeparator)
{
    QmlSnapshot scene(QSize(240, 160));
    Load(scene, R"qml(
Item {
    width: 240; height: 160
    BasePanel {
        objectName: "fixed"
        width: 200; height: 120
        title: "PRESSURE (MSL)"
        icon: "/Resources/Panel_icons/meter.svg"
        fill: "#FFFF0000"
        headerHeight: 20
        Item { objectName: "body"; implicitHeight: 30 }
    }
})qml");
    struct Case { const char *name; QRectF rect; };
    // The numbers follow from a panel of 200 by 120. The frame lies 4 inside it, giving 192 by
    // 112. The header starts at 16 and, being 20 high, ends at 36; a gap of 10 puts the content at
    // 46, and 58 more takes it to 104, which is 16 above the bottom.
    const Case cases[] = {
        {"frame", {4, 4, 192, 112}},
        {"header", {16, 16, 168, 20}},
        {"separator", {6, 44, 188, 2}},      // across the whole inner width, in the gap
        {"PART_ContentPresenter", {16, 46, 168, 58}},
    };
    for (const Case &c : cases) {
        QQuickItem *item = scene.Find(c.name);
        ASSERT_TRUE(item) << c.name;
        EXPECT_EQ(InWindow(item), c.rect) << c.name;
    }
    QQuickItem *icon = scene.Find("icon");
    EXPECT_EQ(icon->height(), 12);
    // Shows that the icon's path was resolved; the size alone would not prove that there is a
    // drawing.
    EXPECT_TRUE(icon->property("loaded").toBool());
    // With no buttons accepted, a press on the icon goes on to what lies beneath it.
    EXPECT_EQ(icon->acceptedMouseButtons(), Qt::NoButton);
    // The icon is drawn in the panel's fill colour.
    EXPECT_GT(CountReddish(scene.Grab(), InWindow(icon).toAlignedRect()), 10);
    ExpectNoWarnings(scene);
}

TEST(ControlsQml, BasePanelSeparatorsFollowTheThemeVariant)
{
    QmlSnapshot scene(QSize(240, 160));
    auto &host = Corvanel::Ui::ThemeContext::Current().Host();
    Load(scene, R"qml(
Item {
    BasePanel { objectName: "one"; width: 100; height: 80; title: "A" }
    BasePanel { objectName: "two"; x: 110; width: 100; height: 80; title: "B" }
})qml");
    // Both panels contain an item called "separator", so the search starts from the named panel
    // and not from the scene.
    auto separatorOf = [&](const char *panel) {
        return scene.Find(panel)->findChild<QQuickItem *>("separator")->property("color").value<QColor>().rgba();
    };
    EXPECT_EQ(separatorOf("one"), 0xFF1C354Du); // dark
    host.SetRequestedThemeVariant(Corvanel::Ui::ThemeVariant::Light);
    // Read straight after the variant is set: the colours have to follow without a rebuild. The
    // dark separator is opaque, the light one partly transparent, so the alpha is compared as
    // well.
    EXPECT_EQ(separatorOf("one"), 0xB3FFFFFFu);
    EXPECT_EQ(separatorOf("two"), 0xB3FFFFFFu);
    // These tests have no fixture that resets the variant, and it is shared by the process, so the
    // test puts it back itself.
    host.SetRequestedThemeVariant(Corvanel::Ui::ThemeVariant::Dark);
    // Each panel has its own presenter.
    EXPECT_NE(scene.Find("one")->findChild<QQuickItem *>("PART_ContentPresenter"),
              scene.Find("two")->findChild<QQuickItem *>("PART_ContentPresenter"));
    ExpectNoWarnings(scene);
}

TEST(ControlsQml, BasePanelHeaderWithoutAHeightTakesItsContentsHeight)
{
    QmlSnapshot scene(QSize(240, 160));
    Load(scene, R"qml(
BasePanel { width: 200; height: 120; title: "WIND"; icon: "/Resources/Panel_icons/weather-windy.svg" })qml");
    QQuickItem *header = scene.Find("header");
    // The header takes the greater of the icon's height of 12 and the title's own height, which
    // depends on the font.
    const double content = std::max(12.0, scene.Find("title")->implicitHeight());
    EXPECT_EQ(header->height(), content);
    // The same chain as with a fixed header: 16 above it, the header, then the gap of 10. A header
    // of 12 would put the content at 38.
    EXPECT_EQ(InWindow(scene.Find("PART_ContentPresenter")).top(), 16 + content + 10);
    ExpectNoWarnings(scene);
}

TEST(ControlsQml, ColoredSvgRecoloursOnlyWhenAskedAndKeepsItsProportions)
{
    QmlSnapshot scene(QSize(120, 60));
    // Four uses: the drawing's own colours, a fill with a low alpha, a size given by the height
    // alone, and a path relative to the scene.
    Load(scene, R"qml(
Item {
    ColoredSvg { objectName: "plain"; path: "/Resources/arrow-up.svg"; width: 40; height: 40 }
    ColoredSvg { objectName: "red"; x: 60; path: "qrc:/Resources/arrow-up.svg"; fill: "#4000FF00"; width: 40; height: 40 }
    StackPanel { y: 45; ColoredSvg { objectName: "sized"; path: "/Resources/arrow-up.svg"; Element.height: 12 } }
    ColoredSvg { objectName: "relative"; path: "../Resources/arrow-up.svg" }
})qml");
    const QImage image = scene.Grab();
    EXPECT_GT(CountColour(image, QRect(0, 0, 40, 40), 0xFF5599FF), 20); // its own blue
    // The absence of the other colour is checked as well; otherwise a drawing that was only partly
    // recoloured would pass.
    EXPECT_EQ(CountColour(image, QRect(0, 0, 40, 40), 0xFF00FF00), 0);
    EXPECT_GT(CountColour(image, QRect(60, 0, 40, 40), 0xFF00FF00), 20); // alpha ignored
    EXPECT_EQ(CountColour(image, QRect(60, 0, 40, 40), 0xFF5599FF), 0);
    // Only the height of 12 is given. The width has to come from the drawing's proportions.
    EXPECT_EQ(scene.Find("sized")->width(), 12);
    EXPECT_TRUE(scene.Find("relative")->property("loaded").toBool()); // from qrc:/tests/

    ExpectNoWarnings(scene);
}

// Taken from the control, so the tests keep in step when the duration is changed there.
constexpr std::chrono::milliseconds IndicatorMove{RangeIndicatorBase::AnimationMilliseconds};

TEST(ControlsQml, RangeIndicatorLightsBarsNamesTheBandAndColoursThePill)
{
    // The default locale belongs to the whole process, which is why the end of the test sets it
    // back to the C locale.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // Lets the test move time forward by hand instead of waiting. Being declared before the scene,
    // it is destroyed after it.
    AnimationClock clock;
    QmlSnapshot scene(QSize(120, 100));
    QQuickItem *root = Load(scene, R"qml(
RangeIndicator {
    objectName: "indicator"
    x: 20; y: 10
    pillBrush: "#FF123456"
    minValue: 0; maxValue: 20
    ranges: [
        { "Label": "Low", "Range": [0, 2.99], "BrushKey": "ThemePressureLowBrush" },
        { "Label": "Moderate", "Range": [3, 5.99], "BrushKey": "ThemePressureMidBrush" },
        { "Label": "Odd", "Range": [6, 7], "BrushKey": "NoSuchKey" }
    ]
    value: 3
})qml");
    ASSERT_TRUE(root);
    // The first drawing is immediate.
    EXPECT_EQ(root->property("valueInternal").toDouble(), 3);
    EXPECT_EQ(scene.Find("PART_IndicatorLegend")->property("text").toString(), "MODERATE");
    // A value of 3 is the lower end of the second band, so the bounds count as inside. The colour
    // is that band's brush and not the layout's pill.
    EXPECT_EQ(root->property("drawnPillBrush").value<QColor>().rgba(), 0xFF049D3Cu);
    // Unlit bars grow fainter towards the top: 0.1 for Bar1 and 0.05 more for each bar below it,
    // which makes 0.4 for Bar7.
    EXPECT_DOUBLE_EQ(Opacity(scene, 1), 0.1);
    EXPECT_DOUBLE_EQ(Opacity(scene, 7), 0.4);
    EXPECT_DOUBLE_EQ(Opacity(scene, 8), 1);
    QQuickItem *indicator = scene.Find("PART_Indicator");
    // Lifted so that the pointer's centre line meets the lit bar's centre, 5.75 above the bottom.
    EXPECT_DOUBLE_EQ(InWindow(indicator).center().y(), InWindow(scene.Find("Bar8")).center().y());

    // Between bands: no label, the layout's pill; a key that names nothing: the layout's pill.
    struct Case { double value; const char *label; QRgb pill; int lit; };
    // The lit counts fit value / 20 * 8, rounded and kept within 0 to 8: 2.995 gives 1.198 and one
    // bar, 6.5 gives 2.6 and three, 1 gives 0.4 and none, and 25 stops at eight. 2.995 has no
    // label because it falls between 2.99 and 3. No number at all lights nothing.
    const Case cases[] = {{2.995, "", 0xFF123456, 1}, {6.5, "ODD", 0xFF123456, 3}, {1, "LOW", 0xFFFE0000, 0},
                          {25, "", 0xFF123456, 8}, {std::nan(""), "", 0xFF123456, 0}};
    for (const Case &c : cases) {
        // The cases run on the same control one after another, so each starts from the state the
        // previous one left; the order in the table is part of the test.
        root->setProperty("value", c.value);
        // A full move has to pass first, as the bars follow the drawn value and not the value just
        // set.
        clock.Advance(IndicatorMove);
        EXPECT_EQ(scene.Find("PART_IndicatorLegend")->property("text").toString(), c.label) << c.value;
        EXPECT_EQ(root->property("drawnPillBrush").value<QColor>().rgba(), c.pill) << c.value;
        // The lowest unlit bar (Bar1 lit as well when all are).
        EXPECT_DOUBLE_EQ(Opacity(scene, c.lit == 8 ? 1 : 8 - c.lit), c.lit == 8 ? 1 : 0.1 + 0.05 * (7 - c.lit)) << c.value;
    }
    // After no value, seven lit bars: the move starts at the bottom and ends with the pointer's
    // centre line at Bar2's centre.
    root->setProperty("value", 17.5);
    clock.Advance(IndicatorMove);
    scene.Settle();
    // 17.5 / 20 * 8 is 7, so Bar8 up to Bar2 are lit and the pointer belongs at Bar2. The small
    // tolerance allows for rounding in the mapped positions.
    EXPECT_NEAR(InWindow(indicator).center().y(), InWindow(scene.Find("Bar2")).center().y(), 1e-9);
    root->setProperty("value", 0);
    clock.Advance(IndicatorMove);
    scene.Settle();
    // With nothing lit the pointer group rests on the bottom edge.
    EXPECT_DOUBLE_EQ(InWindow(indicator).bottom(), InWindow(scene.Find("Bar8")).bottom() + 3.5);
    QLocale::setDefault(QLocale::c());
    ExpectNoWarnings(scene);
}

TEST(ControlsQml, RangeIndicatorMovesOverAQuarterSecondFromThePreviousTarget)
{
    AnimationClock clock;
    QmlSnapshot scene;
    // With a range of 0 to 8 and eight bars, one unit is one bar, which keeps the numbers below
    // easy to follow.
    QQuickItem *root = Load(scene, R"qml(
RangeIndicator { minValue: 0; maxValue: 8; ranges: []; value: 1 })qml");
    ASSERT_TRUE(root);
    // Reads the value as it is drawn at this moment, which lags behind `value` while a move runs.
    const auto drawn = [&] { return root->property("valueInternal").toDouble(); };
    // Where a move from `from` to `to` stands after `elapsed`: it eases out along a sine.
    const auto along = [](double from, double to, std::chrono::milliseconds elapsed) {
        // The share of the move that has passed, from 0 to 1. With a duration of 250 ms, 60 ms are
        // 0.24 of it; the sine of 0.24 * pi / 2 is about 0.368, so a move from 1 to 7 stands at
        // about 3.21.
        const double progress = double(elapsed.count()) / double(IndicatorMove.count());
        return from + (to - from) * std::sin(progress * std::numbers::pi / 2);
    };
    root->setProperty("value", 7);
    EXPECT_EQ(drawn(), 1); // the move has only begun
    clock.Advance(60ms);
    EXPECT_NEAR(drawn(), along(1, 7, 60ms), 1e-9);
    // A new value restarts from the previous target (7), not from where the move stood.
    root->setProperty("value", 3);
    clock.Advance(20ms);
    // Starting from 7 and not from the value drawn at 60 ms means that the drawing jumps when a
    // move is interrupted.
    EXPECT_NEAR(drawn(), along(7, 3, 20ms), 1e-9);
    // Together with the 20 ms above this stops exactly 1 ms before the end, so the next two checks
    // pin the duration from both sides.
    clock.Advance(IndicatorMove - 20ms - 1ms);
    EXPECT_GT(drawn(), 3); // not there a frame early
    clock.Advance(1ms);
    EXPECT_EQ(drawn(), 3);
    // Three bars are lit at 3, Bar8 to Bar6. Bar5 is the lowest unlit one, at 0.1 + 4 * 0.05 =
    // 0.3.
    EXPECT_DOUBLE_EQ(Opacity(scene, 6), 1);
    EXPECT_DOUBLE_EQ(Opacity(scene, 5), 0.3);
    ExpectNoWarnings(scene);
}

TEST(ControlsQml, RangeIndicatorTemplateWithoutABarIsReported)
{
    QmlSnapshot scene;
    // The base is used without its usual template and is given just two of the bars, so Bar3 is
    // the first that cannot be found.
    Load(scene, R"qml(
RangeIndicatorBase {
    minValue: 0; maxValue: 8; ranges: []; value: 4
    Item { objectName: "Bar1" }
    Item { objectName: "Bar2" }
})qml");
    // Exactly one warning: the bars after Bar3 are not reported as well. The check is fatal
    // because the next line reads the first entry.
    ASSERT_EQ(scene.Warnings().size(), 1);
    // Only the end is compared, as a QML warning can carry its source position in front.
    EXPECT_TRUE(scene.Warnings()[0].endsWith("Bar3 not found in template")) << scene.Warnings()[0].toStdString();
}

TEST(ControlsQml, BottomLastStackPanelPinsItsLastChild)
{
    QmlSnapshot scene(QSize(100, 300));
    Load(scene, R"qml(
BottomLastStackPanel {
    width: 50; height: 300
    spacing: 4
    Item { objectName: "a"; implicitWidth: 20; implicitHeight: 40 }
    Item { objectName: "b"; implicitWidth: 20; implicitHeight: 40 }
    Item { objectName: "c"; implicitWidth: 30; implicitHeight: 30 }
})qml");
    // The heights 40 + 40 + 30 make 110, and one spacing of 4 for each of the three children
    // brings that to 122.
    EXPECT_EQ(scene.Root()->implicitHeight(), 122);
    // The children are stretched to the panel's 50, although they ask for only 20 or 30.
    EXPECT_EQ(InWindow(scene.Find("a")), QRectF(0, 0, 50, 40));
    EXPECT_EQ(InWindow(scene.Find("b")), QRectF(0, 44, 50, 40));
    // The last child does not follow the second, which ends at 84. It is placed from the bottom
    // and ends at 292, 8 above the panel's edge.
    EXPECT_EQ(InWindow(scene.Find("c")), QRectF(0, 262, 50, 30));
    ExpectNoWarnings(scene);
}

TEST(ControlsQml, StatusIndicatorShowsItsTextUpperCasedIn80Wide)
{
    QmlSnapshot scene;
    QQuickItem *root = Load(scene, R"qml(
StatusIndicator { text: "high"; background: "#FFFF7E00" })qml");
    // The property itself reads back in upper case, not just the text that is drawn.
    EXPECT_EQ(root->property("text").toString(), "HIGH");
    EXPECT_EQ(scene.Find("badgeText")->property("text").toString(), "HIGH");
    EXPECT_EQ(root->implicitWidth(), 80);
    scene.SavePng("status-indicator.png");
    root->setProperty("isVisible", false);
    // An item's isVisible() takes its ancestors into account, so hiding the control shows up on
    // the text inside it.
    EXPECT_FALSE(scene.Find("badgeText")->isVisible());
    ExpectNoWarnings(scene);
}

TEST(ControlsQml, AsyncUserControlActivatesItsViewModelWhileShown)
{
    QmlSnapshot scene;
    QQuickItem *root = Load(scene, "AsyncUserControl { }");
    Page first;
    Page second;
    root->setProperty("dataContext", QVariant::fromValue<QObject *>(&first));
    EXPECT_EQ(first.Activations, 0); // a context set while shown waits for the next showing
    // Taking the item out of the scene and putting it back stands in for hiding and showing the
    // control.
    root->setParentItem(nullptr);
    EXPECT_FALSE(first.IsActive());
    root->setParentItem(scene.Window()->contentItem());
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(first.Activations, 1);

    // The context is exchanged while the first page is shown, and only then is the control hidden
    // and shown again.
    root->setProperty("dataContext", QVariant::fromValue<QObject *>(&second));
    root->setParentItem(nullptr);
    root->setParentItem(scene.Window()->contentItem());
    // The first page stays active: when the control was hidden it already held the second, so the
    // first was not deactivated.
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(second.Activations, 1);

    QObject plain;
    // A plain QObject has no activation to call, so hiding the control with this context must pass
    // without a warning.
    root->setProperty("dataContext", QVariant::fromValue<QObject *>(&plain));
    root->setParentItem(nullptr); // not activatable: nothing happens
    ExpectNoWarnings(scene);
}

TEST(ControlsQml, DragScrollFollowsTheMouseAndTheFinger)
{
    QmlSnapshot scene(QSize(200, 100));
    QQuickItem *root = Load(scene, R"qml(
Flickable {
    width: 200; height: 100
    contentWidth: 1000
    contentX: 100
    HorizontalDragScrollBehavior.enableDragScroll: true
    Rectangle { width: 1000; height: 100; color: "grey" }
})qml");
    QQuickWindow *window = scene.Window();
    QTest::mousePress(window, Qt::LeftButton, {}, {50, 50});
    QTest::mouseMove(window, {80, 50});
    // The content moves with the pointer: 30 to the right takes contentX from 100 to 70.
    EXPECT_EQ(root->property("contentX").toDouble(), 70);
    QTest::mouseMove(window, {70, 52});
    // Still measured from the press at 50: now 20 to the right, so 100 - 20 = 80. The 2 pixels of
    // vertical movement change nothing.
    EXPECT_EQ(root->property("contentX").toDouble(), 80);
    EXPECT_EQ(root->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseRelease(window, Qt::LeftButton, {}, {70, 52});
    // The button is up again, so this long move must not scroll.
    QTest::mouseMove(window, {20, 52});
    EXPECT_EQ(root->property("contentX").toDouble(), 80);

    // The same gesture with the right button has to leave the content where it is.
    QTest::mousePress(window, Qt::RightButton, {}, {50, 50});
    QTest::mouseMove(window, {90, 50});
    QTest::mouseRelease(window, Qt::RightButton, {}, {90, 50});
    EXPECT_EQ(root->property("contentX").toDouble(), 80);

    // Static, so the touch device is created once and kept for the rest of the process.
    static QPointingDevice *finger = QTest::createTouchDevice();
    // Each statement makes a temporary sequence that sends its event when it is destroyed, so
    // press, move and release arrive as separate events.
    QTest::touchEvent(window, finger).press(0, {100, 50});
    QTest::touchEvent(window, finger).move(0, {60, 50});
    QTest::touchEvent(window, finger).release(0, {60, 50});
    // The finger moved 40 to the left, so contentX goes from 80 to 120.
    EXPECT_EQ(root->property("contentX").toDouble(), 120);

    // Switched off, the handler is gone and dragging scrolls nothing.
    QObject *attached = qmlAttachedPropertiesObject<HorizontalDragScrollBehavior>(root, false);
    // A QPointer turns null when its object is destroyed, so the test can see the handler go
    // without touching freed memory.
    QPointer<QObject> handler = attached->property("dragScrollHandler").value<QObject *>();
    ASSERT_TRUE(handler);
    attached->setProperty("enableDragScroll", false);
    EXPECT_FALSE(handler);
    QTest::mousePress(window, Qt::LeftButton, {}, {50, 50});
    // Just one pixel, below the distance at which the Flickable starts a drag of its own, so a
    // scroll here could come only from the behaviour.
    QTest::mouseMove(window, {51, 50});
    QTest::mouseRelease(window, Qt::LeftButton, {}, {51, 50});
    EXPECT_EQ(root->property("contentX").toDouble(), 120);
    ExpectNoWarnings(scene);
}

// The behaviours watch the window, so they ask whether the press reaches the viewer: a button
// inside it still lets a drag start, a veil above it takes the drag (and the wheel turn).
TEST(ControlsQml, DragAndWheelPagingActOnlyWherePressesReachTheViewer)
{
    QmlSnapshot scene(QSize(200, 100));
    // contentX is 500, so the MouseArea at x = 500 appears at 0 to 100 in the window. The veil
    // covers 100 to 200. A press at 50 therefore meets the button and one at 150 meets the veil.
    Load(scene, R"qml(
Item {
    Flickable {
        objectName: "strip"
        width: 200; height: 100
        contentWidth: 1000; contentX: 500
        HorizontalDragScrollBehavior.enableDragScroll: true
        HorizontalMouseWheelBehavior.handleMouseWheel: true
        MouseArea { x: 500; width: 100; height: 100 }
    }
    Rectangle {
        objectName: "veil"
        x: 100; width: 100; height: 100; z: 1
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
    }
})qml");
    QQuickItem *strip = scene.Find("strip");
    QQuickWindow *window = scene.Window();
    // Drags 20 to the left, which adds 20 to contentX when the behaviour takes part.
    const auto drag = [&](int x) {
        QTest::mousePress(window, Qt::LeftButton, {}, {x, 50});
        QTest::mouseMove(window, {x - 20, 50});
        QTest::mouseRelease(window, Qt::LeftButton, {}, {x - 20, 50});
    };
    // One notch of the wheel, sent straight to the window, where the behaviour listens.
    const auto wheel = [&](int x) {
        QWheelEvent event(QPointF(x, 50), QPointF(x, 50), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &event);
    };
    drag(50); // on the button inside the viewer
    EXPECT_EQ(strip->property("contentX").toDouble(), 520);
    drag(150); // on the veil
    EXPECT_EQ(strip->property("contentX").toDouble(), 520);
    wheel(150);
    EXPECT_EQ(strip->property("contentX").toDouble(), 520);
    // The same points are used again with the veil hidden, so its presence is the only difference
    // from the attempts above.
    scene.Find("veil")->setVisible(false);
    drag(150);
    EXPECT_EQ(strip->property("contentX").toDouble(), 540);
    wheel(150);
    // One notch moves by the viewer's width of 200, from 540 to 740.
    EXPECT_EQ(strip->property("contentX").toDouble(), 740);
    ExpectNoWarnings(scene);
}

TEST(ControlsQml, WheelOnTheOtherAxisPagesTheViewer)
{
    QmlSnapshot scene(QSize(200, 100));
    QQuickItem *root = Load(scene, R"qml(
Item {
    Flickable {
        objectName: "strip"
        width: 200; height: 100
        contentWidth: 1000; contentX: 500
        HorizontalMouseWheelBehavior.handleMouseWheel: true
    }
})qml");
    QQuickItem *strip = scene.Find("strip");
    // The turn is given as an angle in eighths of a degree, so 120 is one notch. It is vertical,
    // while the viewer scrolls sideways.
    auto wheel = [&](QPoint delta) {
        QWheelEvent event({100, 50}, {100, 50}, {}, delta, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(scene.Window(), &event);
    };
    wheel({0, 120});
    // Turning up goes back by one width of the viewer, from 500 to 300; the turn down undoes it
    // exactly.
    EXPECT_EQ(strip->property("contentX").toDouble(), 300);
    wheel({0, -120});
    EXPECT_EQ(strip->property("contentX").toDouble(), 500);
    (void)root;
    ExpectNoWarnings(scene);
}

TEST(ControlsQml, TouchKeyboardShowsWhileAFlaggedBoxHasTheFocus)
{
    // Stands in for the system's keyboard and only remembers whether it is showing.
    class Keyboard final : public IOnScreenKeyboard
    {
    public:
        QString KeyboardName() const override { return "Fake"; }
        QString Location() const override { return "here"; }
        void Show() override { Showing = true; }
        // The old state is kept before the flag is cleared, so the result tells whether there was
        // a keyboard to close.
        bool Close() override { const bool was = Showing; Showing = false; return was; }
        bool Showing = false;
    };
    auto keyboard = std::make_shared<Keyboard>();
    auto logger = std::make_shared<Corvanel::Platform::CapturingLogger>();
    // The handler is shared by the behaviour as a whole, so it is set before the scene loads and
    // its boxes attach.
    TouchKeyboardBehavior::SetHandler(std::make_shared<TouchKeyboardHandler>(keyboard, logger));

    QmlSnapshot scene;
    // One flagged box, one without the flag to take the focus away, and a flagged item that is no
    // text box and must not cause a warning.
    Load(scene, R"qml(
Column {
    TextInput { objectName: "search"; width: 100; height: 20; TouchKeyboardBehavior.enableTouchKeyboard: true }
    TextInput { objectName: "other"; width: 100; height: 20 }
    Item { TouchKeyboardBehavior.enableTouchKeyboard: true }
})qml");
    // An item can have the active focus only in an active window.
    scene.Window()->requestActivate();
    scene.Find("search")->forceActiveFocus();
    EXPECT_TRUE(keyboard->Showing);
    scene.Find("other")->forceActiveFocus();
    EXPECT_FALSE(keyboard->Showing);
    const auto records = logger->Records();
    // Fatal, since the next line reads the first record.
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0].Message, "TouchKeyboardBehavior attached to TextBox: search");
    // Removes the fake from the shared setting, so that later tests do not reach this keyboard.
    TouchKeyboardBehavior::SetHandler(nullptr);
    ExpectNoWarnings(scene);
}

TEST(ControlsQml, EnumRadioListSettingsReachTheItemsFromTheirList)
{
    QmlSnapshot scene;
    // Attached properties belong to the object they are set on. The delegates therefore read them
    // through the id of the list; without it they would ask for their own.
    QQuickItem *root = Load(scene, R"qml(
Column {
    id: list
    EnumRadioListProperties.groupName: "barometer"
    EnumRadioListProperties.selectedValue: 2
    Repeater {
        model: [0, 1, 2]
        delegate: Item {
            required property int modelData
            property string group: list.EnumRadioListProperties.groupName
            property bool chosen: list.EnumRadioListProperties.selectedValue === modelData
        }
    }
})qml");
    ASSERT_TRUE(root);
    // Delegates are the column's child items (not its QObject children).
    QList<QQuickItem *> items;
    // The Repeater is itself a child item of the column. It has no `group` property, which is how
    // the filter leaves it out.
    for (QQuickItem *child : root->childItems())
        if (child->property("group").isValid())
            items.append(child);
    // The items are read by index below, so a wrong count has to stop the test here.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->property("group").toString(), "barometer");
    EXPECT_FALSE(items[0]->property("chosen").toBool());
    EXPECT_TRUE(items[2]->property("chosen").toBool());
    ExpectNoWarnings(scene);
}

TEST(ControlsQml, RouterPresenterShowsTheViewOfTheCurrentViewModelsClass)
{
    // Deletes the directory when the test ends. It is declared before the scene, so the view files
    // are there for as long as the scene lives.
    QTemporaryDir views;
    // The file is closed, and so written out, when the local QFile is destroyed on return, before
    // the caller can use the address.
    auto write = [&](const QString &name) {
        QFile file(views.filePath(name + ".qml"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("import QtQuick\nimport Tavelo.Controls\nAsyncUserControl { objectName: \"") + name.toUtf8()
                   + "\"; implicitWidth: 10; implicitHeight: 10 }\n");
        return QUrl::fromLocalFile(file.fileName());
    };
    // The table goes by the view model's class name, so these strings have to match the two
    // classes declared above.
    Corvanel::Weather::Controls::ViewTable::Register("Page", write("PageView"));
    Corvanel::Weather::Controls::ViewTable::Register("OtherPage", write("OtherView"));

    QmlSnapshot scene;
    QQuickItem *root = Load(scene, "RouterPresenter { width: 100; height: 100 }");
    EXPECT_EQ(root->property("view").value<QQuickItem *>(), nullptr); // no router
    FakeRouter router;
    root->setProperty("router", QVariant::fromValue<QObject *>(&router));
    EXPECT_EQ(root->property("view").value<QQuickItem *>(), nullptr); // nothing current

    Page page;
    OtherPage other;
    router.Navigate(&page);
    // The view is there as soon as the navigation returns; the scene need not settle first.
    auto *view = root->property("view").value<QQuickItem *>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->objectName(), "PageView");
    // The presenter hands the view model to the view as its data context, and through that the
    // view can activate it.
    EXPECT_EQ(view->property("dataContext").value<QObject *>(), &page);
    // Activation is tied to the view being shown, so the scene is settled before it is read.
    scene.Settle();
    EXPECT_TRUE(page.IsActive());

    router.Navigate(&other);
    scene.Settle();
    // Asked for again, because the pointer from the first navigation belongs to the view that has
    // been replaced.
    view = root->property("view").value<QQuickItem *>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->objectName(), "OtherView");
    EXPECT_TRUE(other.IsActive());
    // Replacing the view takes the old one out of the scene, which deactivates its page.
    EXPECT_FALSE(page.IsActive());

    // The class QObject is not in the table. The presenter must then show nothing, not keep the
    // previous view.
    QObject unknown;
    router.Navigate(&unknown);
    EXPECT_EQ(root->property("view").value<QQuickItem *>(), nullptr);
    // The table outlives the test, while its addresses point into a directory that is about to be
    // deleted.
    Corvanel::Weather::Controls::ViewTable::Clear();
    ExpectNoWarnings(scene);
}

#include "ControlsQmlTests.moc"
