// SPDX-License-Identifier: MIT
#include "ui/Qml/ChartToolTip.h"

#include <QFontMetricsF>
#include <QPainter>

namespace Corvanel::Ui {

// Draws text on a rounded box and reports how large that box must be. SetContent stores the text
// and look, schedules a repaint and returns the measured size; the caller must then apply that
// size and make the item visible, since it starts hidden. paint insets the text by the same
// Padding that SetContent added.
ChartToolTip::ChartToolTip(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setVisible(false);
    setZ(1);
}

QSizeF ChartToolTip::SetContent(const QString &text, const QFont &font, const QColor &textColor,
                                const QColor &background)
{
    m_text = text;
    m_font = font;
    m_textColor = textColor;
    m_background = background;
    update();
    // The large square is only room to measure in. Line breaks in the text are honoured, so the
    // height covers all its lines.
    const QRectF bounds = QFontMetricsF(font).boundingRect(QRectF(0, 0, 1e4, 1e4), Qt::AlignLeft, text);
    return {bounds.width() + 2 * Padding, bounds.height() + 2 * Padding};
}

void ChartToolTip::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_background);
    painter->drawRoundedRect(boundingRect(), CornerRadius, CornerRadius);
    painter->setFont(m_font);
    painter->setPen(m_textColor);
    painter->drawText(boundingRect().adjusted(Padding, Padding, -Padding, -Padding),
                      Qt::AlignLeft | Qt::AlignTop, m_text);
}

} // namespace Corvanel::Ui
