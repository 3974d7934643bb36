// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>

#include <algorithm>

namespace Corvanel::Weather::Testing {

// The items of the visual tree below root with this object name (a repeater's delegates are
// children of the visual tree, not of the object tree), shown ones only, in reading order.
inline QList<QQuickItem *> ItemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item != root && item->objectName() == name && item->isVisible())
            found.push_back(item);
        pending.append(item->childItems());
    }
    std::stable_sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
        const QPointF pa = a->mapToScene({}), pb = b->mapToScene({});
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return found;
}

inline QQuickItem *ItemNamed(QQuickItem *root, const QString &name)
{
    const QList<QQuickItem *> items = ItemsNamed(root, name);
    return items.isEmpty() ? nullptr : items.first();
}

} // namespace Corvanel::Weather::Testing
