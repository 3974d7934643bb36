// SPDX-License-Identifier: MIT
#include "app/Converters/BrushResources.h"

#include <QColor>
#include <QMetaObject>
#include <QObject>

#include <mutex>

namespace Corvanel::Weather::Converters {

namespace {

// Resolves theme keys to brushes through one replaceable lookup shared by the whole program.
// g_mutex guards the lookup in SetLookup and Resolve, and Resolve turns whatever the lookup
// returns into a brush.
std::mutex g_mutex;
BrushResources::Lookup g_lookup;

// The theme's brushes are objects of the UI layer; they are recognised by class so that the
// converters need not link that layer.
bool IsBrushObject(const QVariant &value)
{
    if (!value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return false;
    const QObject *object = value.value<QObject *>();
    if (object == nullptr)
        return false;
    // Walking up the superclasses accepts types derived from the theme's brush too. The match is
    // on the fully qualified name, so renaming that class breaks it without a compile error.
    for (const QMetaObject *meta = object->metaObject(); meta != nullptr;
         meta = meta->superClass()) {
        if (qstrcmp(meta->className(), "Corvanel::Ui::Brush") == 0)
            return true;
    }
    return false;
}

} // namespace

void BrushResources::SetLookup(Lookup lookup)
{
    std::lock_guard lock(g_mutex);
    g_lookup = std::move(lookup);
}

const QBrush &BrushResources::Fallback()
{
    static const QBrush grey(QColor::fromRgba(0xFF808080u));
    return grey;
}

QVariant BrushResources::Resolve(const QString &key)
{
    Lookup lookup;
    {
        // Only the copy is made under the lock. The lookup runs outside it because std::mutex is
        // not recursive: a lookup calling back into this class would deadlock.
        std::lock_guard lock(g_mutex);
        lookup = g_lookup;
    }
    const std::optional<QVariant> found = lookup ? lookup(key) : std::nullopt;
    if (found) {
        if (found->metaType() == QMetaType::fromType<QBrush>() || IsBrushObject(*found))
            return *found;
        if (found->metaType() == QMetaType::fromType<QColor>()) {
            QColor color = found->value<QColor>();
            return QVariant::fromValue(QBrush(color, Qt::SolidPattern));
        }
    }
    return QVariant::fromValue(Fallback());
}

} // namespace Corvanel::Weather::Converters
