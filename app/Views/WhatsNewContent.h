// SPDX-License-Identifier: MIT
#pragma once

#include "app/Views/WhatsNewBlocks.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class QQuickItem;

namespace Corvanel::Platform {
class ServiceEndpoints;
}

namespace Corvanel::Weather::Views {

// The what's-new page's document for its layout, and the jump of its contents buttons.
class WhatsNewContent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QList<Corvanel::Weather::Views::WhatsNewBlock> blocks READ blocks NOTIFY blocksChanged FINAL)

public:
    WhatsNewContent();
    static WhatsNewContent *create(QQmlEngine *, QJSEngine *);

    // The service cards of the document that `engine` shows name the hosts of `endpoints`
    // (until then, the built-in hosts).
    static void UseEndpoints(QQmlEngine &engine, const Platform::ServiceEndpoints &endpoints);
    void SetEndpoints(const Platform::ServiceEndpoints &endpoints);

    QString title() const;
    WhatsNewBlocks blocks() const;

    // The card colours of a theme variant ("Dark" or "Light").
    Q_INVOKABLE QColor cardBackground(const QString &variant) const;
    Q_INVOKABLE QColor cardForeground(const QString &variant) const;

    // Gives a block to the item its kind's component made (each kind's item is of its own type,
    // all with a `block` property); false for an item without one.
    Q_INVOKABLE static bool handOver(QObject *item, const Corvanel::Weather::Views::WhatsNewBlock &block);

    // Scrolls the nearest scroll viewer around the target (the target itself not counted) so
    // that the target's top stands a fixed gap below the top of the visible area, as far as the
    // scrollable range allows; the horizontal offset stays. A target that is not shown, or has
    // no scroll viewer around it, is left alone (false).
    Q_INVOKABLE static bool bringIntoView(QQuickItem *target);
    // A contents button's jump: the item named `anchor` in the scroll viewer around the button.
    Q_INVOKABLE static bool jumpTo(QQuickItem *button, const QString &anchor);

signals:
    void blocksChanged();

private:
    WhatsNewBlocks _blocks;
};

} // namespace Corvanel::Weather::Views
