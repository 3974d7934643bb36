// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Qml/PanelBase.h"

#include <QtQml/qqmlregistration.h>

namespace Corvanel::Ui {

// The toolkit's viewbox: its one child keeps its desired size and is scaled uniformly to fit.
class ViewboxPanel : public Corvanel::Ui::PanelBase
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Viewbox)
    Q_PROPERTY(qreal scaleFactor READ scaleFactor NOTIFY scaleFactorChanged)

public:
    explicit ViewboxPanel(QQuickItem *parent = nullptr);
    qreal scaleFactor() const { return m_scale; }

signals:
    void scaleFactorChanged();

protected:
    QSizeF MeasureContent(QSizeF available) override;
    void ArrangeContent(QSizeF size) override;

private:
    qreal m_scale = 1;
};

} // namespace Corvanel::Ui
