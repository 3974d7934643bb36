// SPDX-License-Identifier: MIT
#pragma once

#include "app/Qml/QmlEngineSetup.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QByteArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include <gtest/gtest.h>

// A tile inside its dashboard panel, offscreen, through the program's engine set-up.
class TileScene
{
public:
    // icon: a panel icon path; tile: the tile's element with objectName "tile", e.g. "WindWidget { objectName: \"tile\" }".
    TileScene(const char *title, const char *icon, const char *tile, QSize size = {300, 260})
        : scene(size, Corvanel::Weather::Qml::PrepareEngine)
    {
        // The text is joined from raw pieces, so title and icon land inside quoted QML strings and
        // must not hold an unescaped quote, while tile is pasted in as code and becomes the
        // panel's child. At the default 300 by 260 the panel is 280 by 240.
        const QByteArray qml = QByteArray(R"qml(
import QtQuick
import Tavelo.Ui
import Tavelo.Controls
import Tavelo.Widgets
Item {
    width: )qml") + QByteArray::number(size.width()) + "; height: " + QByteArray::number(size.height()) + R"qml(
    BasePanel {
        x: 10; y: 10; width: parent.width - 20; height: parent.height - 20
        title: ")qml" + title + R"qml("
        icon: ")qml" + icon + R"qml("
        fill: Theme.color("ThemeForegroundColor", Theme.revision)
        background: Theme.color("ThemeBasePanelBackground", Theme.revision)
        borderBrush: Theme.brush("BasePanelBorderBrush").color
        )qml" + tile + R"qml(
    }
})qml";
        // The tile can be looked up once the scene has loaded. A test checks loaded before it
        // calls Set, which uses tileItem directly.
        loaded = scene.Load(qml);
        tileItem = scene.Find(QStringLiteral("tile"));
    }

    // A missing item fails the test by name, so an expected empty text cannot pass because the
    // item is absent.
    QString Text(const char *name) const
    {
        QQuickItem *item = scene.Find(QString::fromLatin1(name));
        EXPECT_TRUE(item) << name;
        return item ? item->property("text").toString() : QString();
    }

    // isVisible is the effective visibility: an item inside a hidden parent counts as hidden too.
    bool Visible(const char *name) const
    {
        QQuickItem *item = scene.Find(QString::fromLatin1(name));
        EXPECT_TRUE(item) << name;
        return item && item->isVisible();
    }

    void Set(const char *input, const QVariant &value)
    {
        tileItem->setProperty(input, value);
        scene.Settle();
    }

    QString Warnings() const { return scene.Warnings().join(u'\n'); }

    Corvanel::Ui::Testing::QmlSnapshot scene;
    bool loaded = false;
    QQuickItem *tileItem = nullptr;
};
