// SPDX-License-Identifier: MIT
#include "ui/Resources/Brush.h"

#include "ui/Resources/ResourceHost.h"

namespace Corvanel::Ui {

Brush::Brush(QColor color, QObject *parent) : QObject(parent), m_color(color) {}

Brush *Brush::Following(ResourceHost &host, const QString &colorKey)
{
    auto *brush = new Brush(QColor(), &host);
    brush->m_colorKey = colorKey;
    brush->Resolve(host);
    connect(&host, &ResourceHost::BrushesFollowVariant, brush, [brush, &host] { brush->Resolve(host); });
    return brush;
}

void Brush::Resolve(ResourceHost &host)
{
    // A key that resolves to nothing keeps the colour the brush already has.
    if (const auto found = host.FindResource(m_colorKey))
        if (const auto color = ResourceHost::ColorOf(*found))
            SetColor(*color);
}

void Brush::SetColor(QColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
}

} // namespace Corvanel::Ui
