// SPDX-License-Identifier: MIT
#include "ui/Panels/ElementLayout.h"

#include <algorithm>

namespace Corvanel::Ui {

namespace {

// Works out an element's own size and its rectangle within a slot. OwnSize picks the explicit size
// or the content size on each axis and bounds it; DesiredSize adds the margin to that, while Place
// takes the margin off the slot, aligns each axis separately through AlignIn and then bounds the
// stretched ones. Nothing is stored between calls, so a result depends only on the fields and the
// arguments.
double Bound(double value, double min, double max)
{
    // The minimum is applied last, so it wins when it is larger than the maximum.
    return std::max(min, std::min(value, max));
}

// Start offset and length of an element of `own` length in a slot of `room`.
std::pair<double, double> AlignIn(double room, double own, bool hasExplicit, Alignment alignment)
{
    if (alignment == Alignment::Stretch && !hasExplicit)
        return {0, std::max(room, 0.0)};
    const double length = hasExplicit ? own : std::min(own, std::max(room, 0.0));
    switch (alignment) {
    case Alignment::Start: return {0, length};
    // An explicit length larger than the room gives a negative offset: room 50 and length 80 start
    // at -30 here and at -15 when centred.
    case Alignment::End: return {room - length, length};
    case Alignment::Center:
    case Alignment::Stretch: break; // Stretch with an explicit size centres, as the toolkit does
    }
    return {(room - length) / 2, length};
}

} // namespace

QSizeF ElementLayout::OwnSize(QSizeF content) const
{
    const double w = std::isnan(Width) ? content.width() : Width;
    const double h = std::isnan(Height) ? content.height() : Height;
    return {Bound(w, MinWidth, MaxWidth), Bound(h, MinHeight, MaxHeight)};
}

QSizeF ElementLayout::DesiredSize(QSizeF content) const
{
    const QSizeF own = OwnSize(content);
    // A negative margin can outweigh the size, so the sum is held at 0.
    return {std::max(0.0, own.width() + Margin.Horizontal()), std::max(0.0, own.height() + Margin.Vertical())};
}

QRectF ElementLayout::Place(const QRectF &slot, QSizeF content) const
{
    const QSizeF own = OwnSize(content);
    const double roomW = slot.width() - Margin.Horizontal();
    const double roomH = slot.height() - Margin.Vertical();
    auto [x, w] = AlignIn(roomW, own.width(), !std::isnan(Width), Horizontal);
    auto [y, h] = AlignIn(roomH, own.height(), !std::isnan(Height), Vertical);
    // A stretched element still keeps its minimum and maximum.
    if (Horizontal == Alignment::Stretch && std::isnan(Width)) {
        const double bounded = Bound(w, MinWidth, MaxWidth);
        // Half the difference centres the bounded element: 200 of room with a MaxWidth of 120
        // shifts x by 40.
        x += (w - bounded) / 2;
        w = bounded;
    }
    if (Vertical == Alignment::Stretch && std::isnan(Height)) {
        const double bounded = Bound(h, MinHeight, MaxHeight);
        y += (h - bounded) / 2;
        h = bounded;
    }
    return {slot.x() + Margin.Left + x, slot.y() + Margin.Top + y, w, h};
}

} // namespace Corvanel::Ui
