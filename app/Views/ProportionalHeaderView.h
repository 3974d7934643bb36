// SPDX-License-Identifier: MIT
#pragma once

#include "app/Controls/AsyncUserControl.h"

#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Views {

// A page that activates its view model while shown and keeps `headerHeight` proportional to its
// own height (ProportionalHeader): 15 until its first layout, then recomputed on every change
// of its height.
class ProportionalHeaderView : public Corvanel::Weather::Controls::AsyncUserControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double headerHeight READ headerHeight NOTIFY headerHeightChanged)

public:
    explicit ProportionalHeaderView(QQuickItem *parent = nullptr);

    double headerHeight() const { return m_headerHeight; }

signals:
    void headerHeightChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    double m_headerHeight;
};

} // namespace Corvanel::Weather::Views
