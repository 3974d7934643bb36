// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <cstddef>
#include <vector>

namespace Corvanel::Ui {

// The stroke of the toolkit's rectangle shape as axis-aligned, non-overlapping rectangles in
// the shape's own coordinates, so it draws as plain rectangle nodes: clipped by a scrolled
// viewer like any item under the software renderer (which does not clip shapes), pixel-aligned,
// and even under an opacity of the shape (pieces that overlapped would show darker).
//
// Dash lengths count in stroke thicknesses, as both toolkits count them; an odd list is
// repeated once, a negative length counts as 0, and a list with no positive dash draws nothing.
// - A box no thicker than the stroke (a separator) is one line down its middle, dashed from its
//   start: the dashes of the way back would otherwise fill the gaps of the way out.
// - Any other box has its stroke inside its bounds, one thickness wide, dashed clockwise from
//   the top-left corner. Each side owns the corner it runs into, so a dash through a corner
//   turns it square and the whole pattern lies half a thickness further along each side than
//   on the stroke's centre line. An unbroken stroke covers all of a box thinner than two.
inline constexpr std::size_t MaxStrokePieces = 4096;

std::vector<QRectF> RectangleStrokePieces(QSizeF size, double thickness, const QList<double> &dashArray);

} // namespace Corvanel::Ui
