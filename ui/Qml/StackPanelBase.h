// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Qml/PanelBase.h"

#include <QtQml/qqmlregistration.h>

namespace Corvanel::Ui {

// The toolkit's stack panel (the StackPanel component adds style classes on top).
class StackPanelBase : public Corvanel::Ui::PanelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int orientation READ orientation WRITE setOrientation NOTIFY layoutChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)

public:
    explicit StackPanelBase(QQuickItem *parent = nullptr);

    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

signals:
    // Emit only after the new value is stored: the connected InvalidateLayout measures at once and
    // reads the members.
    void layoutChanged();

protected:
    // Uses the children's sizes and the spacing, not the available size.
    QSizeF MeasureContent(QSizeF available) override;
    void ArrangeContent(QSizeF size) override;

private:
    // An int for QML's sake, cast to Orientation when the layout runs.
    int m_orientation = 0; // Element.Vertical
    qreal m_spacing = 0;
};

} // namespace Corvanel::Ui
