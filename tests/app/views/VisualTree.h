// SPDX-License-Identifier: MIT
#pragma once

#include <QQuickItem>
#include <QString>

#include <functional>

// Items made by repeaters and loaders hang in the visual tree only (no object parent), so the
// page tests walk that tree.
inline QQuickItem *FindItem(QQuickItem *root, const QString &objectName)
{
    if (root == nullptr)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = FindItem(child, objectName))
            return found;
    return nullptr;
}

inline void ForEachItem(QQuickItem *root, const std::function<void(QQuickItem *)> &visit)
{
    if (root == nullptr)
        return;
    visit(root);
    for (QQuickItem *child : root->childItems())
        ForEachItem(child, visit);
}
