// SPDX-License-Identifier: MIT
#include "app/Widgets/ForecastStripBase.h"

#include "app/Widgets/ForecastColumnTexts.h"
#include "ui/Qml/PanelBase.h"

#include <QQuickWindow>

#include <algorithm>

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
        // The desired width follows every column added or made, at once; the box's own size
        // and scale wait for the layout pass.
        connect(m_viewbox, &QQuickItem::implicitWidthChanged, this, &ForecastStripBase::UpdateNeededColumns);
    }
    emit viewboxChanged();
    UpdateNeededColumns();
}

void ForecastStripBase::setViewport(QQuickItem *value)
{
    if (value == m_viewport)
        return;
    if (m_viewport)
        disconnect(m_viewport, nullptr, this, nullptr);
    m_viewport = value;
    if (m_viewport) {
        connect(m_viewport, &QQuickItem::widthChanged, this, &ForecastStripBase::UpdateNeededColumns);
        // A Flickable's; an item without it scrolls nothing.
        if (m_viewport->metaObject()->indexOfSignal("contentXChanged()") >= 0)
            connect(m_viewport, SIGNAL(contentXChanged()), this, SLOT(UpdateNeededColumns()));
    }
    emit viewportChanged();
    UpdateNeededColumns();
}

void ForecastStripBase::setRow(QQuickItem *value)
{
    if (value == m_row)
        return;
    if (m_row)
        disconnect(m_row, nullptr, this, nullptr);
    m_row = value;
    if (m_row)
        connect(m_row, &QQuickItem::implicitWidthChanged, this, &ForecastStripBase::UpdateNeededColumns);
    emit rowChanged();
    UpdateNeededColumns();
}

ForecastStripBase::~ForecastStripBase()
{
    // The row, box and viewer outlive this part of the item; their changes while they are taken
    // down must not reach it.
    for (QQuickItem *item : {m_viewbox.data(), m_viewport.data(), m_row.data()})
        if (item)
            disconnect(item, nullptr, this, nullptr);
}

void ForecastStripBase::UpdateNeededColumns()
{
    // Out of a window nothing shows, and a window taking its items down changes their sizes:
    // what is needed stays as it was.
    if (m_changingForecast || window() == nullptr)
        return;
    const double offset = m_viewport ? m_viewport->property("contentX").toDouble() : 0.0;
    double viewportWidth = m_viewport ? m_viewport->width() : 0.0;
    // Until a layout gives the strip its width, the strip follows the row's, whatever the tile
    // will give it. In one of our panels, which places every child at its layout pass (before
    // the frame), only the first column waits for it; elsewhere the window is the most it shows.
    if (!widthValid()) {
        const bool placedByPanel = qobject_cast<Ui::PanelBase *>(parentItem()) != nullptr;
        viewportWidth = placedByPanel ? 0.0 : std::min(viewportWidth, double(window()->width()));
    }
    const ForecastStripColumns::Range needed = ForecastStripColumns::Needed(
        m_row ? m_row->implicitWidth() : 0.0, ViewboxWidth(), offset, viewportWidth);
    if (needed == m_needed)
        return;
    m_needed = needed;
    emit neededColumnsChanged();
}

void ForecastStripBase::BeginForecastChange()
{
    if (m_offscreenDue) {
        m_offscreenDue = false;
        emit offscreenColumnsDueChanged();
    }
    AwaitFrame(window());
    const ForecastStripColumns::Range first = ForecastStripColumns::Needed(0, 0, 0, 0);
    if (first != m_needed) {
        m_needed = first;
        emit neededColumnsChanged();
    }
    m_changingForecast = true;
}

void ForecastStripBase::EndForecastChange()
{
    m_changingForecast = false;
    UpdateNeededColumns();
}

void ForecastStripBase::AwaitFrame(QQuickWindow *window)
{
    QObject::disconnect(m_frameConnection);
    if (m_offscreenDue || window == nullptr)
        return;
    // The render thread may emit it; the flag changes on ours, after the frame.
    m_frameConnection = connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            QObject::disconnect(m_frameConnection);
            if (m_offscreenDue)
                return;
            m_offscreenDue = true;
            emit offscreenColumnsDueChanged();
        },
        Qt::QueuedConnection);
}

void ForecastStripBase::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        AwaitFrame(value.window);
        UpdateNeededColumns();
    }
}

void ForecastStripBase::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The layout pass giving the strip its width (a panel's).
    UpdateNeededColumns();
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
