// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Qml/PanelBase.h"

#include <QtQml/qqmlregistration.h>

namespace Corvanel::Ui {

// The toolkit's stack panel (the StackPanel component adds style classes on top).
class StackPanelBase : public PanelBase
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
    void layoutChanged();

protected:
    QSizeF MeasureContent(QSizeF available) override;
    void ArrangeContent(QSizeF size) override;

private:
    int m_orientation = 0; // Element.Vertical
    qreal m_spacing = 0;
};

// The toolkit's viewbox: its one child keeps its desired size and is scaled uniformly to fit.
class ViewboxPanel : public PanelBase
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

// The toolkit's border: one child inside a border thickness and padding; the Border
// component draws the background, the border line and the box shadow.
class BorderPanel : public PanelBase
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
