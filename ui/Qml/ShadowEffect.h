// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Styles/Style.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Ui {

// The toolkit's drop shadow of a text, as a style gives it or a layout writes it:
//     effect: DropShadowEffect { blurRadius: 3; color: "#FF000000" }
class ShadowEffect : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DropShadowEffect)
    Q_PROPERTY(double blurRadius READ blurRadius WRITE setBlurRadius NOTIFY changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)
    Q_PROPERTY(double offsetX READ offsetX WRITE setOffsetX NOTIFY changed FINAL)
    Q_PROPERTY(double offsetY READ offsetY WRITE setOffsetY NOTIFY changed FINAL)
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity NOTIFY changed FINAL)

public:
    explicit ShadowEffect(QObject *parent = nullptr) : QObject(parent) {}

    // A reference into this object: it shows later changes and is valid only as long as the object
    // lives, so take a copy to keep a value.
    const DropShadowEffect &Value() const { return m_value; }
    // Replaces all five parts with at most one signal. StyleValueSet uses it to update its effect
    // object in place.
    void SetValue(const DropShadowEffect &value);

    double blurRadius() const { return m_value.BlurRadius; }
    void setBlurRadius(double v);
    QColor color() const { return m_value.Color; }
    void setColor(const QColor &v);
    double offsetX() const { return m_value.OffsetX; }
    void setOffsetX(double v);
    double offsetY() const { return m_value.OffsetY; }
    void setOffsetY(double v);
    double opacity() const { return m_value.Opacity; }
    void setOpacity(double v);

signals:
    // Shared by all five properties, so a change to one re-evaluates the bindings on the others
    // too.
    void changed();

private:
    // The initialiser is positional and mostly plain numbers, so a swapped pair would still
    // compile.
    DropShadowEffect m_value{0, QColor(Qt::black), 0, 0, 1};
};

} // namespace Corvanel::Ui
