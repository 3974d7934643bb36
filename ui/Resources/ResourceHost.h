// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Resources/ResourceDictionary.h"

#include <QColor>
#include <QObject>

#include <memory>

namespace Corvanel::Ui {

class Brush;

// The application's resource scope: its dictionary and its actual theme variant. Dynamic
// references re-resolve on ActualThemeVariantChanged.
class ResourceHost : public QObject
{
    Q_OBJECT

public:
    explicit ResourceHost(QObject *parent = nullptr);

    ResourceDictionary &Resources() { return *m_resources; }
    std::shared_ptr<ResourceDictionary> SharedResources() const { return m_resources; }

    ThemeVariant ActualThemeVariant() const { return m_variant; }
    void SetRequestedThemeVariant(ThemeVariant variant);

    // The lookup of a key climbing to the application, against the actual variant.
    std::optional<QVariant> FindResource(const ResourceKey &key);
    // Own entries and merged dictionaries only, as code that asks without a variant does.
    std::optional<QVariant> FindResourceWithoutThemeVariant(const ResourceKey &key);

    // A colour entry, or the colour of a brush entry; nullopt for anything else.
    static std::optional<QColor> ColorOf(const QVariant &value);

signals:
    // The shared brushes recolour on this, first, so that whatever re-resolves on
    // ActualThemeVariantChanged reads their new colours.
    void BrushesFollowVariant();
    void ActualThemeVariantChanged();

private:
    std::shared_ptr<ResourceDictionary> m_resources;
    ThemeVariant m_variant = ThemeVariant::Default;
};

} // namespace Corvanel::Ui
