// SPDX-License-Identifier: MIT
#include "app/Widgets/ForecastStripBase.h"

#include "app/Widgets/ForecastColumnTexts.h"

namespace Corvanel::Weather::Widgets {

ForecastStripBase::ForecastStripBase(bool requirePositiveWidth, QQuickItem *parent)
    : QQuickItem(parent), m_requirePositiveWidth(requirePositiveWidth)
{
}

void ForecastStripBase::setViewbox(QQuickItem *value)
{
    if (value == m_viewbox)
        return;
    if (m_viewbox)
        disconnect(m_viewbox, nullptr, this, nullptr);
    m_viewbox = value;
    if (m_viewbox) {
        connect(m_viewbox, &QQuickItem::widthChanged, this, &ForecastStripBase::ScheduleScroll);
        connect(m_viewbox, &QQuickItem::heightChanged, this, &ForecastStripBase::ScheduleScroll);
    }
    emit viewboxChanged();
}

void ForecastStripBase::setViewport(QQuickItem *value)
{
    if (value == m_viewport)
        return;
    m_viewport = value;
    emit viewportChanged();
}

QString ForecastStripBase::precipitationText(const QVariant &percent) const
{
    bool ok = false;
    const double value = percent.toDouble(&ok);
    return ForecastColumnTexts::Precipitation(ok && !percent.isNull() ? std::optional(value) : std::nullopt);
}

double ForecastStripBase::ViewboxWidth() const
{
    return m_viewbox ? m_viewbox->implicitWidth() : 0.0;
}

void ForecastStripBase::ScheduleScroll()
{
    // Once the viewer has taken the box's new size: a position set before would be put back
    // into the old bounds by the viewer. A row that grows column by column scrolls once.
    if (m_scrollScheduled)
        return;
    m_scrollScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_scrollScheduled = false;
            ScrollToCurrent();
        },
        Qt::QueuedConnection);
}

void ForecastStripBase::ScrollToCurrent()
{
    const double width = ViewboxWidth();
    if (m_requirePositiveWidth && !(width > 0))
        return;
    ScrollViewModel(width, m_viewport ? m_viewport->width() : 0.0);
}

} // namespace Corvanel::Weather::Widgets
