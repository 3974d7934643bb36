// SPDX-License-Identifier: MIT
#include "ui/Qml/RingGauge.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace Corvanel::Ui {

namespace {

// Paints a gauge as two filled ring paths, the track and the value arc over it, with an optional
// label on top. The setters pass through Assign, which emits changed only when a value differs,
// and the constructor ties that signal to a repaint. Each paint asks Geometry for radii and angles
// worked out from the current properties and size, so there is no cached shape to keep in step.
QRectF Circle(QPointF centre, double radius)
{
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

// The ring between the two radii from start over sweep degrees, clockwise on screen (QPainter
// counts angles counter-clockwise, hence the signs).
QPainterPath Ring(QPointF centre, double inner, double outer, double start, double sweep)
{
    // An empty path fills nothing, so a ring without width or an arc without sweep simply
    // disappears.
    QPainterPath path;
    if (outer <= inner || sweep <= 0)
        return path;
    // A full turn is built from two whole circles, which leaves no seam at the start angle. The
    // odd-even rule makes the inner circle a hole.
    if (sweep >= 360) {
        path.addEllipse(Circle(centre, outer));
        path.addEllipse(Circle(centre, inner));
        path.setFillRule(Qt::OddEvenFill);
        return path;
    }
    // Moving to the arc's start first keeps the path from beginning with a line from the origin.
    // For start 90 and sweep 90 the outer arc runs from 6 to 9 o'clock, the inner one runs back
    // from 9 to 6, and closing the path adds the last straight edge.
    path.arcMoveTo(Circle(centre, outer), -start);
    path.arcTo(Circle(centre, outer), -start, -sweep);
    path.arcTo(Circle(centre, inner), -(start + sweep), sweep);
    path.closeSubpath();
    return path;
}

} // namespace

RingGauge::RingGauge(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    // paint passes this setting on to the painter, so QML can still switch it off.
    setAntialiasing(true);
    connect(this, &RingGauge::changed, this, [this] { update(); });
}

template <typename T> void RingGauge::Assign(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

RingGaugeGeometry RingGauge::Geometry() const
{
    RingGaugeGeometry::Input input;
    input.Size = size();
    input.Value = m_value;
    input.MaxValue = m_maxValue;
    input.StartAngle = m_startAngle;
    input.InnerRadius = m_innerRadius;
    input.RingWidth = m_ringWidth;
    input.TrackWidth = m_trackWidth;
    return RingGaugeGeometry::Compute(input);
}

void RingGauge::paint(QPainter *painter)
{
    const RingGaugeGeometry g = Geometry();
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    painter->setPen(Qt::NoPen);
    // The track goes first so that the value arc covers it where they overlap.
    painter->fillPath(Ring(g.Centre, g.TrackInnerRadius, g.TrackOuterRadius, 0, 360), m_trackColor);
    painter->fillPath(Ring(g.Centre, g.InnerRadiusOfRing, g.OuterRadius, g.StartAngle, g.SweepAngle),
                      m_fillColor);
    if (!m_label.isEmpty()) {
        QFont font = QGuiApplication::font();
        if (!m_fontFamily.isEmpty())
            font.setFamily(m_fontFamily);
        // QFont does not accept a pixel size of zero or less; a label size of 0.4 rounds to 0 and
        // is raised to 1.
        font.setPixelSize(std::max(1, qRound(m_labelSize)));
        painter->setFont(font);
        // Replaces the NoPen set above, with which the text would not show.
        painter->setPen(m_labelColor);
        // Centred in the item's bounds, not on the geometry's centre.
        painter->drawText(boundingRect(), Qt::AlignCenter, m_label);
    }
}

// The setters store what they are given without clamping, so a value above maxValue reads back
// unchanged.
void RingGauge::setValue(qreal value) { Assign(m_value, value); }
void RingGauge::setMaxValue(qreal value) { Assign(m_maxValue, value); }
void RingGauge::setStartAngle(qreal value) { Assign(m_startAngle, value); }
void RingGauge::setInnerRadius(qreal value) { Assign(m_innerRadius, value); }
void RingGauge::setRingWidth(qreal value) { Assign(m_ringWidth, value); }
void RingGauge::setTrackWidth(qreal value) { Assign(m_trackWidth, value); }
void RingGauge::setFillColor(const QColor &value) { Assign(m_fillColor, value); }
void RingGauge::setTrackColor(const QColor &value) { Assign(m_trackColor, value); }
void RingGauge::setLabel(const QString &value) { Assign(m_label, value); }
void RingGauge::setLabelColor(const QColor &value) { Assign(m_labelColor, value); }
void RingGauge::setLabelSize(qreal value) { Assign(m_labelSize, value); }
void RingGauge::setFontFamily(const QString &value) { Assign(m_fontFamily, value); }

} // namespace Corvanel::Ui
