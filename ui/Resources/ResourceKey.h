// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>

namespace Corvanel::Ui {

// A case-sensitive text key, or a control type for an implicit control theme.
struct ResourceKey
{
    QString Name;
    bool IsType = false;

    ResourceKey() = default;
    ResourceKey(const char *name) : Name(QString::fromUtf8(name)) {}
    ResourceKey(QString name) : Name(std::move(name)) {}

    static ResourceKey Type(QString typeName)
    {
        ResourceKey key(std::move(typeName));
        key.IsType = true;
        return key;
    }

    QString ToString() const { return IsType ? QStringLiteral("{type %1}").arg(Name) : Name; }

    friend bool operator==(const ResourceKey &a, const ResourceKey &b)
    {
        return a.IsType == b.IsType && a.Name == b.Name;
    }
};

inline size_t qHash(const ResourceKey &key, size_t seed = 0)
{
    return ::qHash(key.Name, seed) ^ (key.IsType ? 0x9e3779b9u : 0u);
}

} // namespace Corvanel::Ui
