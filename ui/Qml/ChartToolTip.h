// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QString>

namespace Corvanel::Ui {

// The tooltip box of a chart: a child item of its own, so that hovering from column to
// column repaints this small box and not the whole chart.
class ChartToolTip : public QQuickPaintedItem
{
public:
    static constexpr double Padding = 6;
    static constexpr double CornerRadius = 4;

    explicit ChartToolTip(QQuickItem *parent);

    // Shows the text in this look; the returned size is the box's, for placing it.
    QSizeF SetContent(const QString &text, const QFont &font, const QColor &textColor,
                      const QColor &background);
    QString Text() const { return m_text; }

    void paint(QPainter *painter) override;

private:
    QString m_text;
    QFont m_font;
    QColor m_textColor;
    QColor m_background;
};

} // namespace Corvanel::Ui
