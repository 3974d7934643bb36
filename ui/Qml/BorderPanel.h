// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Qml/PanelBase.h"
#include "ui/Resources/Thickness.h"

#include <QtQml/qqmlregistration.h>

namespace Corvanel::Ui {

// The toolkit's border: one child inside a border thickness and padding; the Border
// component draws the background, the border line and the box shadow.
class BorderPanel : public Corvanel::Ui::PanelBase
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BorderBase)
    Q_PROPERTY(QVariant padding READ padding WRITE setPadding NOTIFY layoutChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY layoutChanged)
    Q_PROPERTY(QQuickItem *decoration READ decoration WRITE setDecoration NOTIFY decorationChanged)

public:
    explicit BorderPanel(QQuickItem *parent = nullptr);

    QVariant padding() const;
    void setPadding(const QVariant &padding);
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);
    QQuickItem *decoration() const { return m_decoration; }
    void setDecoration(QQuickItem *item);

signals:
    void layoutChanged();
    void decorationChanged();

protected:
    QSizeF MeasureContent(QSizeF available) override;
    void ArrangeContent(QSizeF size) override;

private:
    Thickness Inner() const;

    Thickness m_padding;
    qreal m_borderWidth = 0;
    QQuickItem *m_decoration = nullptr;
};

} // namespace Corvanel::Ui
