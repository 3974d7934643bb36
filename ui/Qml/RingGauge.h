// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Charts/RingGaugeGeometry.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Ui {

// A ring gauge: a value arc of value / maxValue of the full turn, clockwise from startAngle
// (degrees clockwise from 3 o'clock), over a full background track, with a centred label.
// The rings lie at the item's outer edge (see RingGaugeGeometry). Painted with QPainter, so it
// draws the same under the software renderer and OpenGL.
class RingGauge : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(qreal maxValue READ maxValue WRITE setMaxValue NOTIFY changed)
    Q_PROPERTY(qreal startAngle READ startAngle WRITE setStartAngle NOTIFY changed)
    Q_PROPERTY(qreal innerRadius READ innerRadius WRITE setInnerRadius NOTIFY changed)
    Q_PROPERTY(qreal ringWidth READ ringWidth WRITE setRingWidth NOTIFY changed)
    Q_PROPERTY(qreal trackWidth READ trackWidth WRITE setTrackWidth NOTIFY changed)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY changed)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY changed)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY changed)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY changed)
    Q_PROPERTY(qreal labelSize READ labelSize WRITE setLabelSize NOTIFY changed)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY changed)

public:
    explicit RingGauge(QQuickItem *parent = nullptr);

    // Computed anew on each call from the current size and properties, so a caller gets the same
    // figures that paint would use at that moment.
    RingGaugeGeometry Geometry() const;
    // Should only read the properties: setting one from here would emit changed and so request yet
    // another repaint.
    void paint(QPainter *painter) override;

    qreal value() const { return m_value; }
    void setValue(qreal value);
    qreal maxValue() const { return m_maxValue; }
    void setMaxValue(qreal value);
    qreal startAngle() const { return m_startAngle; }
    void setStartAngle(qreal value);
    qreal innerRadius() const { return m_innerRadius; }
    void setInnerRadius(qreal value);
    qreal ringWidth() const { return m_ringWidth; }
    void setRingWidth(qreal value);
    qreal trackWidth() const { return m_trackWidth; }
    void setTrackWidth(qreal value);
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &value);
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor &value);
    QString label() const { return m_label; }
    void setLabel(const QString &value);
    QColor labelColor() const { return m_labelColor; }
    void setLabelColor(const QColor &value);
    qreal labelSize() const { return m_labelSize; }
    void setLabelSize(qreal value);
    QString fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString &value);

signals:
    // The single notify signal of all the properties above, and also what triggers the repaint. A
    // binding on one property is therefore re-evaluated when another changes, and a new property
    // needs to emit it too, or its changes stay off the screen.
    void changed();

private:
    // Stores the value and emits changed if it differs. The body is in the .cpp file, so the
    // setters that use it have to be defined there as well.
    template <typename T> void Assign(T &field, const T &value);

    qreal m_value = 0;
    // With this maximum and the value at 25, the arc covers a quarter turn, 90 degrees.
    qreal m_maxValue = 100;
    qreal m_startAngle = 0;
    qreal m_innerRadius = 0;
    // The arc and the track have separate widths, so either can be the thinner one.
    qreal m_ringWidth = 5;
    qreal m_trackWidth = 5;
    // Both rings stay invisible until a colour is set.
    QColor m_fillColor = Qt::transparent;
    QColor m_trackColor = Qt::transparent;
    // While this is empty, paint skips the text and the three settings below have no effect.
    QString m_label;
    QColor m_labelColor = Qt::white;
    // In pixels, rounded to a whole number and at least 1 when painted.
    qreal m_labelSize = 18;
    // Empty keeps the family of the application font.
    QString m_fontFamily;
};

} // namespace Corvanel::Ui
