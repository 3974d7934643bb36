// SPDX-License-Identifier: MIT
#include "app/Qml/QmlEngineSetup.h"
#include "foundation/Commands/RelayCommandT.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using Corvanel::Extensions::MVVM::V2::RelayCommandT;
using Corvanel::Ui::Testing::QmlSnapshot;

namespace {

// The radio buttons of a list, left to right.
QList<QQuickItem *> Buttons(QQuickItem *list)
{
    QList<QQuickItem *> buttons;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (child->inherits("QQuickRadioButton"))
                buttons.append(child);
            else
                walk(child);
        }
    };
    walk(list);
    std::sort(buttons.begin(), buttons.end(),
              [](QQuickItem *a, QQuickItem *b) { return a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x(); });
    return buttons;
}

QString Checked(QQuickItem *list)
{
    QString marks;
    for (QQuickItem *button : Buttons(list))
        marks += button->property("checked").toBool() ? u'x' : u'-';
    return marks;
}

QPoint CentreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

QString Caption(QQuickItem *button)
{
    return button->property("contentItem").value<QQuickItem *>()->property("text").toString();
}

// Two barometer lists and a window-style list; `units` stores through its command, `styles`
// has no command. The stored values live on the root, as a store's properties would.
const char *const kScene = R"(import QtQuick
import Tavelo.Weather
import Tavelo.Controls
Rectangle {
    id: root
    color: "#FF16213A"
    width: 760; height: 200
    required property CommandBase command
    property var unit: 1
    property var otherUnit: 2
    property var style: 0
    property var values: [0, 1, 2]
    Column {
        spacing: 8
        EnumRadioButtonList {
            objectName: "units"
            itemsSource: root.values
            enumName: "BarometerUnits"
            EnumRadioListProperties.groupName: "Barometer"
            EnumRadioListProperties.selectionCommand: root.command
            EnumRadioListProperties.selectedValue: root.unit
        }
        EnumRadioButtonList {
            objectName: "otherUnits"
            itemsSource: root.values
            enumName: "BarometerUnits"
            itemsPanel: Component { Column {} }
            EnumRadioListProperties.groupName: "OtherBarometer"
            EnumRadioListProperties.selectionCommand: root.command
            EnumRadioListProperties.selectedValue: root.otherUnit
        }
        EnumRadioButtonList {
            objectName: "styles"
            itemsSource: [0, 1, 2]
            enumName: "WindowStyleMode"
            EnumRadioListProperties.groupName: "WindowStyle"
            EnumRadioListProperties.selectedValue: root.style
        }
    }
})";

class EnumRadioListQml : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_scene.Load(kScene, QStringLiteral("Lists.qml"),
                                 {{QStringLiteral("command"), QVariant::fromValue(static_cast<QObject *>(&m_command))}}))
            << m_scene.Warnings().join('\n').toStdString();
        m_scene.Settle();
    }
    void TearDown() override
    {
        EXPECT_TRUE(m_scene.Warnings().isEmpty()) << m_scene.Warnings().join('\n').toStdString();
    }
    void Click(QQuickItem *button)
    {
        QTest::mouseClick(m_scene.Window(), Qt::LeftButton, {}, CentreOf(button));
        m_scene.Settle();
    }

    std::vector<int> m_executed;
    // Stores into the first list's value, as the preferences' commands store a unit.
    RelayCommandT<int> m_command{[this](int value) {
        m_executed.push_back(value);
        if (m_store)
            m_scene.Root()->setProperty("unit", value);
    }};
    bool m_store = true;
    QmlSnapshot m_scene{{760, 200}, Corvanel::Weather::Qml::PrepareEngine};
};

} // namespace

TEST_F(EnumRadioListQml, ShowsOneRowOfDescribedButtonsWithTheSelectedValueChecked)
{
    QQuickItem *units = m_scene.Find("units");
    const QList<QQuickItem *> buttons = Buttons(units);
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(Checked(units), "-x-");
    EXPECT_EQ(Checked(m_scene.Find("otherUnits")), "--x");
    QStringList captions;
    for (QQuickItem *button : buttons)
        captions << Caption(button);
    EXPECT_EQ(captions, (QStringList{"inHg", "mmHg", "hPa"}));
    QQuickItem *caption = buttons[0]->property("contentItem").value<QQuickItem *>();
    EXPECT_EQ(caption->property("fontSize").toDouble(), 14);
    EXPECT_EQ(caption->property("fontWeight").toInt(), 600);
    // One row, 24 apart, 16 in from the list's left edge; a list's own items panel changes nothing.
    for (QQuickItem *list : {units, m_scene.Find("otherUnits")}) {
        const QList<QQuickItem *> row = Buttons(list);
        EXPECT_EQ(row[0]->mapToScene({0, 0}).x() - list->mapToScene({0, 0}).x(), 16);
        for (int i = 1; i < row.size(); ++i) {
            EXPECT_EQ(row[i]->mapToScene({0, 0}).y(), row[0]->mapToScene({0, 0}).y());
            EXPECT_EQ(row[i]->mapToScene({0, 0}).x() - row[i - 1]->mapToScene({row[i - 1]->width(), 0}).x(), 24);
        }
        for (QQuickItem *button : row)
            EXPECT_GE(button->width(), 120);
    }
    m_scene.SavePng("enum-radio-lists.png");
}

TEST_F(EnumRadioListQml, AClickRunsTheCommandAndTheCheckFollowsTheStoredValue)
{
    QQuickItem *units = m_scene.Find("units");
    QQuickItem *other = m_scene.Find("otherUnits");
    Click(Buttons(units)[2]);
    EXPECT_EQ(m_executed, (std::vector<int>{2}));
    EXPECT_EQ(Checked(units), "--x");
    EXPECT_EQ(Checked(other), "--x"); // the other list keeps its own check

    // A command that stores nothing: the list still shows the stored value, not the click.
    m_store = false;
    Click(Buttons(units)[0]);
    EXPECT_EQ(m_executed, (std::vector<int>{2, 0}));
    EXPECT_EQ(Checked(units), "--x");

    // After clicks, a change made elsewhere still moves the check (no binding was broken).
    m_store = true;
    Click(Buttons(units)[1]);
    EXPECT_EQ(Checked(units), "-x-");
    m_scene.Root()->setProperty("unit", 0);
    m_scene.Settle();
    EXPECT_EQ(Checked(units), "x--");
    m_scene.Root()->setProperty("unit", QVariant());
    m_scene.Settle();
    EXPECT_EQ(Checked(units), "---"); // no value: nothing checked
    m_scene.Root()->setProperty("unit", QStringLiteral("hPa"));
    m_scene.Settle();
    EXPECT_EQ(Checked(units), "---"); // a value of another type equals none
    m_scene.SavePng("enum-radio-lists-clicked.png");
}

TEST_F(EnumRadioListQml, WithoutACommandAClickChecksUntilTheSelectedValueChanges)
{
    QQuickItem *styles = m_scene.Find("styles");
    QStringList captions;
    for (QQuickItem *button : Buttons(styles))
        captions << Caption(button);
    EXPECT_EQ(captions, (QStringList{"Default", "Acrylic", "Mica"}));
    EXPECT_EQ(Checked(styles), "x--");
    Click(Buttons(styles)[2]);
    EXPECT_TRUE(m_executed.empty());
    EXPECT_EQ(Checked(styles), "--x");
    EXPECT_EQ(m_scene.Root()->property("style").toInt(), 0); // nothing stored
    EXPECT_EQ(Checked(m_scene.Find("units")), "-x-");
    m_scene.Root()->setProperty("style", 1);
    m_scene.Settle();
    EXPECT_EQ(Checked(styles), "-x-");
}

TEST_F(EnumRadioListQml, TheListsButtonThemeSetsTheirMinimumWidth)
{
    QQuickItem *units = m_scene.Find("units");
    QQmlComponent wide(m_scene.Engine());
    wide.setData("import Tavelo.Controls\nPreferencesWideRadioButton {}\n", QUrl("qrc:/Wide.qml"));
    ASSERT_TRUE(wide.isReady()) << wide.errorString().toStdString();
    // The list's EnumRadioListProperties, as a layout sets them.
    QObject *settings = nullptr;
    for (QObject *child : units->children())
        if (child->metaObject()->indexOfProperty("radioButtonTheme") >= 0)
            settings = child;
    ASSERT_TRUE(settings);
    settings->setProperty("radioButtonTheme", QVariant::fromValue(&wide));
    m_scene.Settle();
    for (QQuickItem *button : Buttons(units))
        EXPECT_EQ(button->width(), 200);
    EXPECT_EQ(Checked(units), "-x-");
    Click(Buttons(units)[0]);
    EXPECT_EQ(Checked(units), "x--");
    settings->setProperty("radioButtonTheme", QVariant::fromValue<QQmlComponent *>(nullptr));
    m_scene.Settle();
    for (QQuickItem *button : Buttons(units))
        EXPECT_EQ(button->width(), 120);
    EXPECT_EQ(Checked(units), "x--");
}
