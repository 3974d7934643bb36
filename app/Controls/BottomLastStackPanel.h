// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Qml/PanelBase.h"

#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Controls {

// A vertical stack that pins its last child `bottomMargin` above its bottom edge (the tab
// menu's last tab). The arithmetic is BottomLastStackLayout's.
class BottomLastStackPanel : public Corvanel::Ui::PanelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal bottomMargin READ bottomMargin WRITE setBottomMargin NOTIFY bottomMarginChanged)

public:
    explicit BottomLastStackPanel(QQuickItem *parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    qreal bottomMargin() const { return m_bottomMargin; }
    void setBottomMargin(qreal margin);

signals:
    void spacingChanged();
    void bottomMarginChanged();

protected:
    QSizeF MeasureContent(QSizeF available) override;
    void ArrangeContent(QSizeF size) override;

private:
    qreal m_spacing = 0.0;
    qreal m_bottomMargin;
};

} // namespace Corvanel::Weather::Controls
