// SPDX-License-Identifier: MIT
#include "ui/Resources/ResourceHost.h"

#include "ui/Resources/Brush.h"

namespace Corvanel::Ui {

// Holds the root dictionary and the current variant, and passes that variant into each themed
// lookup. A variant change is stored before the signals go out, because the brushes' slots look
// their colours up again through this host.
ResourceHost::ResourceHost(QObject *parent)
    : QObject(parent), m_resources(std::make_shared<ResourceDictionary>())
{
}

void ResourceHost::SetRequestedThemeVariant(ThemeVariant variant)
{
    if (variant == m_variant)
        return;
    m_variant = variant;
    emit BrushesFollowVariant();
    emit ActualThemeVariantChanged();
}

std::optional<QVariant> ResourceHost::FindResource(const ResourceKey &key)
{
    return m_resources->TryGetResource(key, m_variant);
}

std::optional<QVariant> ResourceHost::FindResourceWithoutThemeVariant(const ResourceKey &key)
{
    return m_resources->TryGetResource(key, std::nullopt);
}

std::optional<QColor> ResourceHost::ColorOf(const QVariant &value)
{
    // The exact type is compared because QVariant would also convert a text to a colour.
    if (value.metaType() == QMetaType::fromType<QColor>())
        return value.value<QColor>();
    if (auto *brush = qobject_cast<Brush *>(value.value<QObject *>()))
        return brush->color();
    return std::nullopt;
}

} // namespace Corvanel::Ui
