// SPDX-License-Identifier: MIT
#include "app/Qml/QmlEngineSetup.h"
#include "ui/Qml/ThemeContext.h"
#include "ui/Resources/ResourceHost.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QColor>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using Corvanel::Ui::Testing::QmlSnapshot;

namespace {

// A palette colour or a shared brush's colour under the current variant.
QRgb Palette(const char *key)
{
    // The key is looked up under the variant in force at the call, so read it in the same state as
    // the item it is compared with. A value that holds no colour becomes a default QColor, which
    // reads as opaque black (0xFF000000).
    const QVariant value = Corvanel::Ui::ThemeContext::Current().ForQml(QString::fromLatin1(key));
    return Corvanel::Ui::ResourceHost::ColorOf(value).value_or(QColor()).rgba();
}

// A property that does not exist also ends as a default QColor and reads as opaque black, so a
// mistyped name shows up as a wrong colour and not as a crash.
QRgb ColorOf(QObject *item, const char *property = "color")
{
    return item->property(property).value<QColor>().rgba();
}

// A Rectangle's border is a grouped property: an object of its own that carries the colour, so it
// takes two property reads to get there.
QRgb BorderColorOf(QQuickItem *rectangle)
{
    return ColorOf(rectangle->property("border").value<QObject *>());
}

// The mouse functions of QTest take whole window coordinates, so the centre is mapped to the scene
// and rounded.
QPoint CentreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Follows QObject ownership at any depth below the item and gives null when nothing has the name.
QQuickItem *Child(QQuickItem *item, const char *objectName)
{
    return item->findChild<QQuickItem *>(QString::fromLatin1(objectName));
}

// Searches the visual tree (delegates and pop-ups are not QObject children of their control).
QQuickItem *Visual(QQuickItem *item, const QString &objectName)
{
    // Depth first: a child is tested and then its whole subtree before the next sibling, so the
    // first match in that order wins. The starting item itself is not tested.
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem *found = Visual(child, objectName))
            return found;
    }
    return nullptr;
}

// Each test builds its own scene, but the theme variant is shared through ThemeContext::Current().
// Setting it to Dark before each test keeps a variant left behind by one test out of the next.
class ControlThemesQml : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt needs its application object before a window is made, so this comes before anything
        // else in the fixture.
        Corvanel::Ui::Testing::EnsureGuiApplication();
        Corvanel::Ui::ThemeContext::Current().Host().SetRequestedThemeVariant(Corvanel::Ui::ThemeVariant::Dark);
    }

    // The scene's root is a dark page so the screenshots show the controls as the program does.
    QQuickItem *Load(QmlSnapshot &scene, const char *body)
    {
        // The body lands inside this Rectangle. It can therefore set the root's width and height
        // directly, its controls see the root as `parent`, and it must not close the root's brace
        // itself.
        const QByteArray qml = QByteArray("import QtQuick\nimport Tavelo.Ui\nimport Tavelo.Controls\n"
                                          "Rectangle {\n color: \"#FF16213A\"\n")
                             + body + "\n}\n";
        // A fatal ASSERT needs a function that returns void. This one returns the root, so a
        // failed load is reported and the test runs on.
        EXPECT_TRUE(scene.Load(qml)) << scene.Warnings().join('\n').toStdString();
        scene.Settle();
        return scene.Root();
    }
    // Called as the last step of a test, so that warnings raised by hovering, pressing or changing
    // the variant count as well as those from loading.
    static void ExpectNoWarnings(const QmlSnapshot &scene)
    {
        EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
    }
};

} // namespace

TEST_F(ControlThemesQml, ActionButtonsTakeTheirSizesAndStateColours)
{
    QmlSnapshot scene({400, 160}, Corvanel::Weather::Qml::PrepareEngine);
    // The first button's `enabled` is bound to a property of the root, so the test can disable it
    // later by writing that one property.
    Load(scene, R"(
    width: 400; height: 160
    property bool enabledState: true
    TransparentActionButtonTheme { objectName: "text"; x: 10; y: 10; text: "Remove"; enabled: parent.enabledState }
    TransparentActionButtonContentTheme { objectName: "content"; x: 130; y: 10; text: "Any" }
    TransparentActionButtonImageTheme { objectName: "image"; x: 250; y: 10; text: "/Resources/add-circle.svg" }
    ButtonBase { objectName: "plain"; x: 10; y: 100; width: 80; height: 30; text: "Plain" })");
    QQuickItem *text = scene.Find("text");
    QQuickItem *content = scene.Find("content");
    QQuickItem *image = scene.Find("image");
    // The pointers are dereferenced from here on, so a missing button has to stop the test.
    ASSERT_TRUE(text && content && image);

    // The paddings stand in the order left, top, right, bottom, the order in which the loop reads
    // them.
    struct Size { QQuickItem *button; double minWidth; double padding[4]; };
    const Size sizes[] = {{text, 100, {4, 6, 12, 6}}, {content, 100, {6, 6, 6, 6}}, {image, 48, {6, 6, 6, 6}}};
    for (const Size &s : sizes) {
        EXPECT_EQ(s.button->height(), 40) << s.button->objectName().toStdString();
        // The caption's text can make a button wider, so the width has only a lower bound while
        // the height is exact.
        EXPECT_GE(s.button->width(), s.minWidth) << s.button->objectName().toStdString();
        EXPECT_EQ(s.button->property("leftPadding").toDouble(), s.padding[0]);
        EXPECT_EQ(s.button->property("topPadding").toDouble(), s.padding[1]);
        EXPECT_EQ(s.button->property("rightPadding").toDouble(), s.padding[2]);
        EXPECT_EQ(s.button->property("bottomPadding").toDouble(), s.padding[3]);
        QQuickItem *border = Child(s.button, "PART_RootBorder");
        // Half of the height of 40, which makes the two ends full half circles.
        EXPECT_EQ(border->property("radius").toDouble(), 20);
        EXPECT_EQ(BorderColorOf(border), Palette("BasePanelBorderBrush"));
        EXPECT_EQ(Child(s.button, "cursor")->property("cursorShape").toInt(), int(Qt::PointingHandCursor));
    }
    // The caption: size 14, weight 600, centred; the content theme shows its text plainly.
    QQuickItem *caption = Child(text, "PART_ContentPresenter");
    EXPECT_EQ(caption->property("fontSize").toDouble(), 14);
    EXPECT_EQ(caption->property("fontWeight").toInt(), 600);
    EXPECT_EQ(caption->property("textAlignment").toInt(), int(Qt::AlignHCenter));
    EXPECT_EQ(Child(content, "PART_ContentPresenter")->property("font").value<QFont>().pixelSize(), 14);
    // An invalid QVariant means that the presenter has no such property, not that the property is
    // empty.
    EXPECT_FALSE(Child(content, "PART_ContentPresenter")->property("classes").isValid());
    // The icon is 27 high, recoloured, and lets a click through to the button.
    QQuickItem *icon = Child(image, "icon");
    EXPECT_EQ(icon->height(), 27);
    EXPECT_EQ(ColorOf(icon, "fill"), Palette("ThemeForegroundColor"));
    // A press that an item does not accept goes on to the item beneath it, here the button.
    EXPECT_FALSE(icon->acceptedMouseButtons() & Qt::LeftButton);

    QQuickItem *border = Child(text, "PART_RootBorder");
    // The pointer has not been on the button yet. This reading must come before the first mouse
    // move.
    EXPECT_EQ(ColorOf(border), Palette("ThemeBasePanelBackground"));
    scene.SavePng("action-buttons.png");
    QTest::mouseMove(scene.Window(), CentreOf(text));
    scene.Settle();
    EXPECT_EQ(ColorOf(border), Palette("ThemeRadioButtonBackgroundColor"));
    scene.SavePng("action-buttons-hovered.png");
    // Press and release are sent apart so that the pressed colour can be read while the button is
    // held down.
    QTest::mousePress(scene.Window(), Qt::LeftButton, {}, CentreOf(text));
    scene.Settle();
    EXPECT_EQ(ColorOf(border), Palette("ThemeRadioButtonCheckedBackgroundColor"));
    scene.SavePng("action-buttons-pressed.png");
    // The release leaves the pointer over the button. That is why the disabled button is expected
    // to keep the pointer-over colour further down.
    QTest::mouseRelease(scene.Window(), Qt::LeftButton, {}, CentreOf(text));
    // Disabled: only the opacity changes; the background stays that of the other state.
    scene.Root()->setProperty("enabledState", false);
    scene.Settle();
    EXPECT_DOUBLE_EQ(text->opacity(), 0.55);
    EXPECT_EQ(ColorOf(border), Palette("ThemeRadioButtonBackgroundColor"));
    scene.SavePng("action-buttons-disabled.png");
    // A layout's own value outranks the theme.
    text->setProperty("backgroundColor", QColor(Qt::red));
    // Read without settling the scene first: the override has to reach the border as soon as the
    // property is written.
    EXPECT_EQ(ColorOf(border), QColor(Qt::red).rgba());

    // The default look: transparent, the caption lighter under the pointer.
    QQuickItem *plain = scene.Find("plain");
    // The content item and the background are reached through the control's own properties, so
    // this part does not rely on object names.
    QQuickItem *plainCaption = plain->property("contentItem").value<QQuickItem *>();
    EXPECT_EQ(ColorOf(plainCaption), Palette("ButtonForeground"));
    QTest::mouseMove(scene.Window(), CentreOf(plain));
    scene.Settle();
    EXPECT_EQ(ColorOf(plainCaption), Palette("ButtonForegroundPointerOver"));
    // Only the alpha is compared, since the colour channels of a fully transparent background
    // cannot be seen.
    EXPECT_EQ(qAlpha(ColorOf(plain->property("background").value<QQuickItem *>())), 0);
    ExpectNoWarnings(scene);
}

TEST_F(ControlThemesQml, RadioButtonsShowTheCheckAndIgnorePointerAndDisabledStates)
{
    QmlSnapshot scene({460, 120}, Corvanel::Weather::Qml::PrepareEngine);
    Load(scene, R"(
    width: 460; height: 120
    PreferencesRadioButton { objectName: "plain"; x: 10; y: 10; text: "°F"; themeKey: "RadioButton" }
    PreferencesMediumRadioButton { objectName: "medium"; x: 140; y: 10; text: "°C"; checked: true }
    PreferencesWideRadioButton { objectName: "wide"; x: 10; y: 64; text: "Disabled"; enabled: false })");
    struct Width { const char *name; double minWidth; };
    // These widths are exact, unlike those of the action buttons: the captions are short enough
    // for each button to stay at its minimum.
    for (const Width &w : {Width{"plain", 120}, Width{"medium", 160}, Width{"wide", 200}})
        EXPECT_EQ(scene.Find(w.name)->width(), w.minWidth) << w.name;

    QQuickItem *plain = scene.Find("plain");
    QQuickItem *medium = scene.Find("medium");
    // One check for both states. Unchecked shows the plain ring alone; checked swaps it for the
    // second ring and the glyph. The palette is read at each call, so the same lambda also serves
    // after the change to the light variant.
    auto expectLook = [&](QQuickItem *button, bool checked) {
        const auto name = button->objectName().toStdString();
        EXPECT_EQ(ColorOf(Child(button, "RootBorder")),
                  Palette(checked ? "ThemeRadioButtonCheckedBackgroundColor" : "ThemeRadioButtonBackgroundColor")) << name;
        EXPECT_EQ(Child(button, "OuterEllipse")->opacity(), checked ? 0 : 1) << name;
        EXPECT_EQ(Child(button, "CheckOuterEllipse")->opacity(), checked ? 1 : 0) << name;
        EXPECT_EQ(Child(button, "CheckGlyph")->opacity(), checked ? 1 : 0) << name;
    };
    expectLook(plain, false);
    expectLook(medium, true);
    expectLook(scene.Find("wide"), false);
    EXPECT_EQ(scene.Find("wide")->opacity(), 1); // no disabled look of its own
    // Caption on the left, indicator on the right.
    QQuickItem *indicator = Child(plain, "indicator");
    QQuickItem *caption = Child(plain, "PART_ContentPresenter");
    // The indicator ends 14 inside the right edge: in a button 120 wide that is x = 106.
    EXPECT_EQ(indicator->x() + indicator->width(), plain->width() - 14);
    // Caption and indicator must not even touch, so the comparison is strict.
    EXPECT_LT(caption->x() + caption->width(), indicator->x());
    EXPECT_EQ(Child(plain, "RootBorder")->property("radius").toDouble(), 24);
    scene.SavePng("radio-buttons.png");

    // The pointer is moved and pressed before the scene settles, so the look is tested with both
    // states in force at once.
    QTest::mouseMove(scene.Window(), CentreOf(plain));
    QTest::mousePress(scene.Window(), Qt::LeftButton, {}, CentreOf(plain));
    scene.Settle();
    expectLook(plain, false); // pointer-over and pressed change nothing
    // The release over the button completes the click, and only then does the check move from one
    // button to the other.
    QTest::mouseRelease(scene.Window(), Qt::LeftButton, {}, CentreOf(plain));
    scene.Settle();
    expectLook(plain, true);
    expectLook(medium, false); // one parent, one exclusive group
    scene.SavePng("radio-buttons-checked.png");

    // The theme's colours follow a change of the variant without a rebuild.
    Corvanel::Ui::ThemeContext::Current().Host().SetRequestedThemeVariant(Corvanel::Ui::ThemeVariant::Light);
    scene.Settle();
    // A literal, not a palette lookup: if the variant did not change, the item and the lookup
    // could still agree with each other on the old colour.
    EXPECT_EQ(ColorOf(Child(plain, "RootBorder")), 0xFFFFFFFFu);
    expectLook(plain, true);
    expectLook(medium, false);
    // Put back because the variant is shared by the whole process and would outlive this scene.
    Corvanel::Ui::ThemeContext::Current().Host().SetRequestedThemeVariant(Corvanel::Ui::ThemeVariant::Dark);
    ExpectNoWarnings(scene);
}

TEST_F(ControlThemesQml, ComboBoxOpensItsMenuBelowAndColoursItsItems)
{
    // The scene is tall enough for the open menu: the box ends at y = 68, and four items of at
    // least 56 need 224 more, which gives 292 of 360.
    QmlSnapshot scene({300, 360}, Corvanel::Weather::Qml::PrepareEngine);
    Load(scene, R"(
    width: 300; height: 360
    PreferencesComboBox { objectName: "box"; x: 20; y: 20; height: 48; model: [5, 10, 15, 30]; currentIndex: 1 })");
    QQuickItem *box = scene.Find("box");
    ASSERT_TRUE(box);
    EXPECT_GE(box->width(), 90);
    QQuickItem *shown = Child(box, "PART_ContentPresenter");
    // Index 1 of the model [5, 10, 15, 30], shown as text.
    EXPECT_EQ(shown->property("text").toString(), "10");
    EXPECT_EQ(shown->property("font").value<QFont>().pixelSize(), 16);
    EXPECT_EQ(shown->property("leftPadding").toDouble(), 6);
    EXPECT_EQ(shown->property("rightPadding").toDouble(), 6);
    EXPECT_EQ(ColorOf(box->property("background").value<QQuickItem *>()), Palette("ThemeRadioButtonBackgroundColor"));
    EXPECT_EQ(box->property("background").value<QQuickItem *>()->property("radius").toDouble(), 24);
    // The chevron is centred in the 24-wide column inside the right padding.
    QQuickItem *chevron = Child(box, "chevron");
    // Counted from the right: 12 of padding, then half of the 24 wide column. In a box 90 wide the
    // centre would lie at x = 66.
    EXPECT_DOUBLE_EQ(chevron->x() + chevron->width() / 2, box->width() - 12 - 12);
    EXPECT_DOUBLE_EQ(chevron->y() + chevron->height() / 2, box->height() / 2);
    EXPECT_EQ(Child(box, "cursor")->property("cursorShape").toInt(), int(Qt::PointingHandCursor));
    scene.SavePng("combo-box.png");

    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, CentreOf(box));
    scene.Settle();
    // A pop-up is a QObject but not an item, so it has no geometry in the scene to map.
    auto *popup = box->property("popup").value<QObject *>();
    ASSERT_TRUE(popup->property("visible").toBool());
    // The background's parent is the item that carries the pop-up's visuals. It serves for the
    // position here and as the starting point of the search for the menu items.
    auto *popupItem = popup->property("background").value<QQuickItem *>()->parentItem();
    const QRectF popupRect = popupItem->mapRectToScene(QRectF(0, 0, popupItem->width(), popupItem->height()));
    const QRectF boxRect = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
    EXPECT_DOUBLE_EQ(popupRect.left(), boxRect.left());
    // The menu touches the box without a gap: the box starts at y = 20 and is 48 high, so the menu
    // starts at 68.
    EXPECT_DOUBLE_EQ(popupRect.top(), boxRect.bottom());
    EXPECT_GE(popupRect.width(), boxRect.width());
    EXPECT_EQ(ColorOf(popup->property("background").value<QQuickItem *>()), Palette("MenuFlyoutPresenterBackground"));

    // The delegates are named after their index. They are reached through the visual tree, as
    // findChild on the box would not see them.
    QQuickItem *first = Visual(popupItem, "item0");
    QQuickItem *selected = Visual(popupItem, "item1");
    QQuickItem *third = Visual(popupItem, "item2");
    ASSERT_TRUE(first && selected && third);
    EXPECT_GE(first->height(), 56);
    EXPECT_EQ(first->property("leftPadding").toDouble(), 14);
    EXPECT_EQ(first->property("topPadding").toDouble(), 10);
    auto background = [](QQuickItem *item) { return ColorOf(item->property("background").value<QQuickItem *>()); };
    // The pointer still rests on the box after the click, so this item is neither hovered nor
    // selected.
    EXPECT_EQ(qAlpha(background(first)), 0);
    // The current item has the pointer-over colour without the pointer on it.
    EXPECT_EQ(background(selected), Palette("MenuFlyoutItemBackgroundPointerOver"));
    // The third item is not the current one, so its highlight can come only from the pointer.
    QTest::mouseMove(scene.Window(), CentreOf(third));
    scene.Settle();
    EXPECT_EQ(background(third), Palette("MenuFlyoutItemBackgroundPointerOver"));
    QTest::mousePress(scene.Window(), Qt::LeftButton, {}, CentreOf(third));
    scene.Settle();
    EXPECT_EQ(background(third), Palette("MenuFlyoutItemBackgroundPressed"));
    EXPECT_EQ(ColorOf(third->property("contentItem").value<QQuickItem *>()), Palette("ThemeForegroundColor"));
    scene.SavePng("combo-box-open.png");
    // The release makes the choice: the index goes from 1 to 2 and the menu closes by itself.
    QTest::mouseRelease(scene.Window(), Qt::LeftButton, {}, CentreOf(third));
    scene.Settle();
    EXPECT_EQ(box->property("currentIndex").toInt(), 2);
    EXPECT_FALSE(popup->property("visible").toBool());

    // A click outside closes the drop-down.
    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, CentreOf(box));
    scene.Settle();
    // The pop-up pointer from the first opening is used again, so the box has to keep the same
    // pop-up object between openings.
    ASSERT_TRUE(popup->property("visible").toBool());
    // Close to the bottom right corner of the 300 by 360 scene, far below the box, which ends at y
    // = 68.
    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, QPoint(290, 350));
    scene.Settle();
    EXPECT_FALSE(popup->property("visible").toBool());
    ExpectNoWarnings(scene);
}

TEST_F(ControlThemesQml, TextBoxShowsItsPlaceholderReadOnlyColourAndKeepsTheCaretInView)
{
    QmlSnapshot scene({300, 160}, Corvanel::Weather::Qml::PrepareEngine);
    // The first box starts empty to show its placeholder; the second starts with a text and
    // read-only to show the other colour.
    Load(scene, R"(
    width: 300; height: 160
    PreferencesTextBox { objectName: "box"; x: 10; y: 10; width: 200; placeholderText: "Click Edit to add a valid key" }
    PreferencesTextBox { objectName: "readOnly"; x: 10; y: 80; width: 200; text: "****abcdef"; readOnly: true })");
    QQuickItem *box = scene.Find("box");
    QQuickItem *readOnly = scene.Find("readOnly");
    QQuickItem *placeholder = Child(box, "PART_Placeholder");
    EXPECT_GE(box->height(), 36);
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_TRUE(placeholder->property("font").value<QFont>().italic());
    // Three colours are told apart here: the placeholder's, that of a read-only text and that of
    // an editable text.
    EXPECT_EQ(ColorOf(placeholder), Palette("ThemeDisabledColor"));
    EXPECT_EQ(ColorOf(readOnly), Palette("ThemeLightForegroundColor"));
    EXPECT_EQ(ColorOf(box), Palette("ThemeForegroundColor"));
    EXPECT_EQ(box->cursor().shape(), Qt::IBeamCursor);
    scene.SavePng("text-box.png");

    // Key events sent to the window go to the item with the active focus, so without this the
    // typing below would not reach the box.
    box->forceActiveFocus();
    QTest::keyClick(scene.Window(), Qt::Key_A);
    scene.Settle();
    EXPECT_FALSE(placeholder->isVisible());
    // Removes the single letter typed above. The placeholder has to return when the text is empty
    // again, not just show at the start.
    QTest::keyClick(scene.Window(), Qt::Key_Backspace);
    scene.Settle();
    EXPECT_TRUE(placeholder->isVisible());

    // The colour is read right after the write, so it has to follow the flag at once.
    readOnly->setProperty("readOnly", false);
    EXPECT_EQ(ColorOf(readOnly), Palette("ThemeForegroundColor"));

    // A text far longer than the box: the caret stays inside the box's text area.
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(scene.Window(), Qt::Key_K);
    scene.Settle();
    // The cursor rectangle is in the box's own coordinates with the scrolling taken into account.
    // That is why it can be compared with the paddings; without scrolling, sixty letters would
    // carry it far past the right edge.
    const QRectF caret = box->property("cursorRectangle").toRectF();
    const double left = box->property("leftPadding").toDouble();
    const double right = box->width() - box->property("rightPadding").toDouble();
    EXPECT_GE(caret.left(), left);
    EXPECT_LE(caret.left(), right);
    // The scrolled text is wider than the box, and clipping keeps it from being painted outside.
    EXPECT_TRUE(box->clip());
    scene.SavePng("text-box-long.png");
    ExpectNoWarnings(scene);
}

// Shapes keep their paths outside the QObject tree of names: the arrow's fill is its path's.
static QRgb ArrowFillOf(QQuickItem *button)
{
    // With no arrow, or with an empty `data` list, the result is 0, which is fully transparent.
    // Palette gives opaque black for an unknown key, so a missing arrow cannot pass for a missing
    // colour.
    QQuickItem *arrow = Visual(button, QStringLiteral("ArrowPath"));
    const QQmlListReference paths(arrow, "data");
    // Takes the first entry of the shape's `data` as the path, so another object put in front of
    // it would be read instead.
    QObject *path = paths.isValid() && paths.count() > 0 ? paths.at(0) : nullptr;
    return path ? ColorOf(path, "fillColor") : 0;
}

TEST_F(ControlThemesQml, BackHomeButtonShowsTheArrowBeforeItsBoldCaptionAndLightensUnderThePointer)
{
    QmlSnapshot scene({160, 60}, Corvanel::Weather::Qml::PrepareEngine);
    Load(scene, R"(
    width: 160; height: 60
    BackHomeButtonStyle { objectName: "back"; x: 10; y: 10; text: "Back" })");
    QQuickItem *button = scene.Find("back");
    ASSERT_NE(button, nullptr);
    QQuickItem *caption = Visual(button, QStringLiteral("PART_ContentPresenter"));
    QQuickItem *arrow = Visual(button, QStringLiteral("arrow"));
    ASSERT_TRUE(caption && arrow);

    const QFont font = caption->property("font").value<QFont>();
    EXPECT_EQ(font.pixelSize(), 10);
    EXPECT_EQ(font.weight(), QFont::Bold);
    // The family is compared with the theme's own entry, so the test follows the theme when the
    // font is changed there.
    EXPECT_EQ(font.family(), Corvanel::Ui::ThemeContext::Current().ForQml(QStringLiteral("Inria")).toString());
    EXPECT_EQ(arrow->height(), 10);
    // Mapped into the button's coordinates, because the arrow's own x counts from whatever item
    // holds it.
    const QRectF arrowBox = arrow->mapRectToItem(button, QRectF(0, 0, arrow->width(), arrow->height()));
    EXPECT_EQ(arrowBox.left(), 6) << "inside the padding";
    // Traced from the left: 6 of padding, the arrow's width, a gap of 4, then the caption.
    EXPECT_EQ(caption->mapToItem(button, QPointF()).x(), arrowBox.right() + 4);
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // others can then be plain braces.
    for (const auto &[side, expected] : {std::pair("leftPadding", 6.0), {"topPadding", 4.0}, {"rightPadding", 6.0}, {"bottomPadding", 4.0}})
        EXPECT_EQ(button->property(side).toDouble(), expected) << side;
    QQuickItem *box = button->property("background").value<QQuickItem *>();
    EXPECT_EQ(box->property("radius").toDouble(), 6);
    EXPECT_EQ(BorderColorOf(box), Palette("HomeBasePanelBorderBrush"));
    EXPECT_EQ(ColorOf(caption), Palette("HomeButtonForeground"));
    EXPECT_EQ(ArrowFillOf(button), Palette("HomeButtonForeground"));
    // If the two entries had the same colour, the hover check below would pass without the button
    // reacting at all.
    EXPECT_NE(Palette("HomeButtonForeground"), Palette("HomeButtonForegroundPointerOver"));
    scene.SavePng("back-home-button.png");

    QTest::mouseMove(scene.Window(), CentreOf(button));
    scene.Settle();
    EXPECT_EQ(ColorOf(caption), Palette("HomeButtonForegroundPointerOver"));
    // Caption and arrow are coloured separately, so each state is checked on both.
    EXPECT_EQ(ArrowFillOf(button), Palette("HomeButtonForegroundPointerOver"));
    scene.SavePng("back-home-button-hovered.png");
    QTest::mousePress(scene.Window(), Qt::LeftButton, {}, CentreOf(button));
    scene.Settle();
    EXPECT_EQ(ColorOf(caption), Palette("HomeButtonForegroundPressed"));
    EXPECT_EQ(ArrowFillOf(button), Palette("HomeButtonForegroundPressed"));
    // Ends the press before the scene goes away; the warnings are read after that, so the click
    // itself is covered too.
    QTest::mouseRelease(scene.Window(), Qt::LeftButton, {}, CentreOf(button));
    ExpectNoWarnings(scene);
}

TEST_F(ControlThemesQml, MenuItemsShowTheMenuLookAndOpenTheirSubMenuBelow)
{
    QmlSnapshot scene({400, 200}, Corvanel::Weather::Qml::PrepareEngine);
    Load(scene, R"(
    width: 400; height: 200
    Menu {
        objectName: "bar"; width: 400
        MenuItem {
            objectName: "file"; text: "File"
            MenuItem { objectName: "open"; text: "Open the saved locations" }
            MenuItem { objectName: "quit"; text: "Quit" }
        }
        MenuItem { objectName: "help"; text: "Help" }
    })");
    QQuickItem *bar = scene.Find("bar");
    QQuickItem *file = scene.Find("file");
    QQuickItem *help = scene.Find("help");
    ASSERT_TRUE(bar && file && help);
    // Parks the pointer in the empty corner, well below the 30 high bar, so that no item is
    // hovered while the resting colours are read.
    QTest::mouseMove(scene.Window(), QPoint(380, 180));
    scene.Settle();

    EXPECT_EQ(bar->height(), 30);
    EXPECT_EQ(qAlpha(ColorOf(bar->property("background").value<QQuickItem *>())), 0);
    EXPECT_EQ(file->height(), 30) << "as high as the bar";
    EXPECT_EQ(help->x(), file->x() + file->width()) << "side by side";
    QQuickItem *header = Child(file, "PART_HeaderPresenter");
    const QFont font = header->property("font").value<QFont>();
    EXPECT_EQ(font.pixelSize(), 14);
    EXPECT_EQ(font.weight(), QFont::Light);
    EXPECT_EQ(font.family(), Corvanel::Ui::ThemeContext::Current().ForQml(QStringLiteral("Inria")).toString());
    // Measured from the item's left edge, whatever items lie between the header and the item.
    EXPECT_EQ(header->mapToItem(file, QPointF()).x(), 8) << "the item padding";
    QQuickItem *layoutRoot = Child(file, "PART_LayoutRoot");
    EXPECT_EQ(ColorOf(layoutRoot), Palette("MenuFlyoutItemBackground"));
    EXPECT_EQ(ColorOf(header), Palette("MenuFlyoutItemForeground"));

    // Selected under the pointer; pressed under the pointer.
    QTest::mouseMove(scene.Window(), CentreOf(file));
    scene.Settle();
    EXPECT_EQ(ColorOf(layoutRoot), Palette("MenuFlyoutItemBackgroundPointerOver"));
    EXPECT_EQ(ColorOf(header), Palette("MenuFlyoutItemForegroundPointerOver"));
    // The pointer stays on the item, so here the pressed colours have to win over the pointer-over
    // ones.
    QTest::mousePress(scene.Window(), Qt::LeftButton, {}, CentreOf(file));
    scene.Settle();
    EXPECT_EQ(ColorOf(layoutRoot), Palette("MenuFlyoutItemBackgroundPressed"));
    EXPECT_EQ(ColorOf(header), Palette("MenuFlyoutItemForegroundPressed"));
    // The release completes the click that opens the sub-menu, and the scene has to settle before
    // its geometry is read.
    QTest::mouseRelease(scene.Window(), Qt::LeftButton, {}, CentreOf(file));
    scene.Settle();

    // The click opened the sub-menu below the item, left edges aligned, at least as wide.
    EXPECT_TRUE(file->property("isSubMenuOpen").toBool());
    QObject *popup = file->property("subMenu").value<QObject *>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->property("visible").toBool());
    auto *frame = popup->property("background").value<QQuickItem *>();
    // The frame's corner in the item's coordinates. With an item 30 high, (0, 30) means directly
    // below it with the left edges in line.
    const QPointF topLeft = frame->mapToItem(file, QPointF());
    EXPECT_EQ(topLeft, QPointF(0, file->height()));
    EXPECT_GE(frame->width(), file->width());
    // The sub-menu's items are searched from the window's content item, because a pop-up is not
    // shown inside the bar.
    QQuickItem *open = Visual(scene.Window()->contentItem(), QStringLiteral("open"));
    ASSERT_NE(open, nullptr);
    // The longer caption sets the least width of the frame, and the next check shows that the
    // short item is stretched to the same width.
    EXPECT_GE(frame->width(), open->implicitWidth());
    EXPECT_EQ(open->width(), Visual(scene.Window()->contentItem(), QStringLiteral("quit"))->width());
    EXPECT_TRUE(file->property("selected").toBool()) << "while its sub-menu is open";
    scene.SavePng("menu-open.png");

    // A press outside closes it and clears the item's flag.
    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, QPoint(380, 180));
    scene.Settle();
    // Both sides are checked: the pop-up must be gone and the item's own flag must have followed
    // it, although the click did not touch the item.
    EXPECT_FALSE(popup->property("visible").toBool());
    EXPECT_FALSE(file->property("isSubMenuOpen").toBool());
    ExpectNoWarnings(scene);
}
