// SPDX-License-Identifier: MIT
#include "app/Views/ProportionalHeaderView.h"

#include "app/Views/ProportionalHeader.h"

namespace Corvanel::Weather::Views {

// Turns a change of the page's height into a header height and signals it only when the value
// differs.
ProportionalHeaderView::ProportionalHeaderView(QQuickItem *parent)
    : AsyncUserControl(parent), m_headerHeight(ProportionalHeader::InitialHeight)
{
}

void ProportionalHeaderView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    AsyncUserControl::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.height() == oldGeometry.height())
        return;
    const double height = ProportionalHeader::CalculateProportionalValue(newGeometry.height());
    if (height == m_headerHeight)
        return;
    // Stored before the signal, so a handler reading headerHeight gets the new value; a page
    // height of 400 gives 10.5.
    m_headerHeight = height;
    emit headerHeightChanged();
}

} // namespace Corvanel::Weather::Views
