// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <optional>

namespace Corvanel::Ui {

// A box shadow as the toolkit writes it: "offsetX offsetY blur spread color".
struct BoxShadow
{
    double OffsetX = 0;
    double OffsetY = 0;
    double Blur = 0;
    double Spread = 0;
    QColor Color;

    static std::optional<BoxShadow> Parse(const QString &text);

    // How far the blurred shadow reaches beyond the box (where it has faded out).
    static int Reach(double blur);
    // The width of each fixed edge of the nine-slice image: the reach outside the box and,
    // inside it, the corner or the blur's fade, whichever is larger.
    static int SliceMargin(double blur, double cornerRadius);

    // A nine-slice image of the shadow of a rounded box: fixed corners of SliceMargin and a
    // one-pixel stretchable middle, to be stretched over the box grown by Reach. Drawn as a
    // filled rounded rectangle inset by Reach and then blurred (three box blurs
    // approximating a Gaussian of sigma blur / 2, as the toolkit's blur radius means).
    static QImage NineSlice(double blur, double cornerRadius, QColor color);
};

} // namespace Corvanel::Ui
