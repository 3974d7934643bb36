// SPDX-License-Identifier: MIT
#include "ui/Panels/GridLayout.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Corvanel::Ui {

// Parses track definitions and divides a grid's width and height into tracks. Each axis is solved
// separately: Project reduces the cells to index, span and desired length, then ResolveAxis sizes
// pixel and Auto tracks before ResolveStars shares out the remainder. Measure keeps only the
// content-based totals, while Arrange turns the sizes into offsets through Tracks. CellRect looks
// a cell up in the result of Arrange and must be given the same spacing, because the tracks do not
// record it.
GridLength GridLength::Parse(const QString &input)
{
    const QString text = input.trimmed();
    if (text.compare(u"auto", Qt::CaseInsensitive) == 0)
        return Auto();
    bool ok = false;
    if (text.endsWith(u'*')) {
        const QString weight = text.chopped(1).trimmed();
        if (weight.isEmpty())
            return Star(1);
        const double w = weight.toDouble(&ok);
        // An unreadable or negative weight becomes 1, but 0 is kept, so "0*" is a star track with
        // no share beyond its minimum.
        return Star(ok && w >= 0 ? w : 1);
    }
    const double pixels = text.toDouble(&ok);
    return ok && pixels >= 0 ? Pixel(pixels) : Star(1);
}

QList<GridLength> GridLength::ParseList(const QString &text)
{
    QList<GridLength> list;
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    // Blanks separate as well as commas, so a weight must touch its star: "0.4 *" in a list reads
    // as 0.4 pixels followed by one star. Empty text gives an empty list, which ResolveAxis treats
    // as a single star track.
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts))
        list.append(Parse(part));
    return list;
}

std::pair<double, double> GridTracks::Span(int index, int span, double spacing) const
{
    if (Sizes.isEmpty())
        return {0, 0};
    // Indexes and spans outside the grid are pulled in: with three tracks, index 1 and span 5
    // cover tracks 1 and 2, and a span below 1 counts as 1.
    const int first = std::clamp(index, 0, int(Sizes.size()) - 1);
    const int last = std::clamp(first + std::max(span, 1) - 1, first, int(Sizes.size()) - 1);
    double length = 0;
    for (int i = first; i <= last; ++i)
        length += Sizes[i];
    length += spacing * (last - first);
    return {Offsets[first], length};
}

namespace {

QList<GridLength> Definitions(const GridLayout::Axis &axis)
{
    return axis.Definitions.isEmpty() ? QList<GridLength>{GridLength::Star(1)} : axis.Definitions;
}

// Shares `free` among the star tracks by weight; a track whose share falls outside its
// bounds is fixed at the bound and the rest is shared again.
void ResolveStars(const QList<GridLength> &defs, QList<double> &sizes, double free)
{
    QList<int> open;
    for (int i = 0; i < defs.size(); ++i)
        if (defs[i].Type == GridLength::Unit::Star)
            open.append(i);
    // Each pass either fixes one track at its bound and starts over, because the other shares
    // change, or finds no share out of bounds and assigns them. With 300 free, two weights of 1
    // and a Max of 100 on the first, its share of 150 is cut to 100 and the second track then gets
    // 200. Every restart removes a track from open, so the loop ends.
    while (!open.isEmpty()) {
        double weights = 0;
        for (int i : open)
            weights += defs[i].Value;
        // Fixed tracks and minimums can take more than there is and leave free negative; the
        // remaining shares are then 0.
        const double available = std::max(free, 0.0);
        bool fixedOne = false;
        for (int k = 0; k < open.size(); ++k) {
            const int i = open[k];
            const double share = weights > 0 ? available * defs[i].Value / weights : 0;
            // The upper bound is raised to Min because std::clamp requires ordered bounds; a Min
            // above Max therefore wins.
            const double bounded = std::clamp(share, defs[i].Min, std::max(defs[i].Min, defs[i].Max));
            if (bounded != share) {
                sizes[i] = bounded;
                free -= bounded;
                open.removeAt(k);
                fixedOne = true;
                break;
            }
        }
        if (fixedOne)
            continue;
        for (int i : open)
            sizes[i] = weights > 0 ? available * defs[i].Value / weights : 0;
        break;
    }
}

} // namespace

QList<double> GridLayout::ResolveAxis(const Axis &axis, const QList<AxisCell> &input, double available,
                                      double *desiredTotal)
{
    const QList<GridLength> defs = Definitions(axis);
    const int n = int(defs.size());
    // An infinite length cannot be divided by weight, so star tracks grow with their content
    // instead and ResolveStars is skipped.
    const bool starAsAuto = std::isinf(available);
    auto sizesToContent = [&](int i) {
        return defs[i].Type == GridLength::Unit::Auto || (starAsAuto && defs[i].Type == GridLength::Unit::Star);
    };

    QList<double> sizes(n, 0.0);
    QList<double> starContent(n, 0.0);
    QList<AxisCell> starSpans;
    // Auto and star tracks start at their minimum, and the cell loop below only ever adds to that.
    for (int i = 0; i < n; ++i)
        sizes[i] = defs[i].Type == GridLength::Unit::Pixel
                     ? std::clamp(defs[i].Value, defs[i].Min, std::max(defs[i].Min, defs[i].Max))
                     : defs[i].Min;

    QList<AxisCell> cells;
    for (AxisCell c : input) {
        // n is at least 1, since Definitions replaces an empty list, so both clamps have a valid
        // range.
        c.Index = std::clamp(c.Index, 0, n - 1);
        c.Span = std::clamp(c.Span, 1, n - c.Index);
        cells.append(c);
    }
    // Single-track cells first, then wider spans, so a span only adds what its tracks lack.
    std::stable_sort(cells.begin(), cells.end(), [](const AxisCell &a, const AxisCell &b) { return a.Span < b.Span; });
    for (const AxisCell &c : cells) {
        bool spansStar = false;
        QList<int> growable;
        // The spacing inside a span belongs to the cell, so it counts towards the length already
        // covered.
        double current = axis.Spacing * (c.Span - 1);
        for (int i = c.Index; i < c.Index + c.Span; ++i) {
            spansStar |= defs[i].Type == GridLength::Unit::Star && !starAsAuto;
            if (sizesToContent(i))
                growable.append(i);
            current += sizes[i];
        }
        if (spansStar) {
            // Content never widens a star track; it only counts towards the desired size.
            if (c.Span == 1)
                starContent[c.Index] = std::max(starContent[c.Index], c.Desired);
            else
                starSpans.append(c);
            continue;
        }
        // A span of 2 that wants 120 over Auto tracks of 30 and 50 with spacing 10 lacks 30, so
        // each track grows by 15, to 45 and 65.
        const double excess = c.Desired - current;
        if (excess <= 0 || growable.isEmpty())
            continue;
        // Growth stops at the track's maximum, and the part it cannot take is not passed on to the
        // other tracks.
        for (int i : growable)
            sizes[i] = std::min(sizes[i] + excess / growable.size(), std::max(defs[i].Min, defs[i].Max));
    }

    const double spacing = axis.Spacing * (n - 1);
    if (desiredTotal) {
        QList<double> wanted(n);
        for (int i = 0; i < n; ++i)
            wanted[i] = (defs[i].Type == GridLength::Unit::Star && !starAsAuto) ? std::max(sizes[i], starContent[i])
                                                                                 : sizes[i];
        // A child spanning star tracks asks for its size over them as a whole.
        double extra = 0;
        for (const AxisCell &c : starSpans) {
            double spanned = axis.Spacing * (c.Span - 1);
            for (int i = c.Index; i < c.Index + c.Span; ++i)
                spanned += wanted[i];
            // The largest shortfall is taken rather than the sum of them all, so two spans that
            // each lack 20 add 20 to the total.
            extra = std::max(extra, c.Desired - spanned);
        }
        double total = spacing + extra;
        for (double w : wanted)
            total += w;
        *desiredTotal = total;
    }
    // Stars are resolved after desiredTotal is filled in; otherwise the total would reflect the
    // space offered and not the content.
    if (!starAsAuto) {
        double fixed = spacing;
        for (int i = 0; i < n; ++i)
            if (defs[i].Type != GridLength::Unit::Star)
                fixed += sizes[i];
        ResolveStars(defs, sizes, available - fixed);
    }
    return sizes;
}

namespace {

QList<GridLayout::AxisCell> Project(const QList<GridCell> &cells, bool columns)
{
    QList<GridLayout::AxisCell> out;
    out.reserve(cells.size());
    for (const GridCell &c : cells)
        out.append(columns ? GridLayout::AxisCell{c.Column, c.ColumnSpan, c.Desired.width()}
                           : GridLayout::AxisCell{c.Row, c.RowSpan, c.Desired.height()});
    return out;
}

GridTracks Tracks(QList<double> sizes, double spacing)
{
    GridTracks t;
    double offset = 0;
    for (double s : sizes) {
        // Sizes 40 and 60 with spacing 10 give offsets 0 and 50.
        t.Offsets.append(offset);
        offset += s + spacing;
    }
    t.Sizes = std::move(sizes);
    return t;
}

} // namespace

QSizeF GridLayout::Measure(const Axis &columns, const Axis &rows, const QList<GridCell> &cells, QSizeF available)
{
    double width = 0, height = 0;
    // The returned sizes are dropped and only the total is used. That total depends on the
    // available length solely through whether it is infinite, because finite space is not shared
    // out until the total is known.
    ResolveAxis(columns, Project(cells, true), available.width(), &width);
    ResolveAxis(rows, Project(cells, false), available.height(), &height);
    return {width, height};
}

std::pair<GridTracks, GridTracks> GridLayout::Arrange(const Axis &columns, const Axis &rows,
                                                      const QList<GridCell> &cells, QSizeF finalSize)
{
    // The axes are resolved again for finalSize instead of reusing anything from Measure, as star
    // shares depend on the length actually given.
    return {Tracks(ResolveAxis(columns, Project(cells, true), finalSize.width()), columns.Spacing),
            Tracks(ResolveAxis(rows, Project(cells, false), finalSize.height()), rows.Spacing)};
}

QRectF GridLayout::CellRect(const std::pair<GridTracks, GridTracks> &tracks, const Axis &columns, const Axis &rows,
                            const GridCell &cell)
{
    const auto [x, w] = tracks.first.Span(cell.Column, cell.ColumnSpan, columns.Spacing);
    const auto [y, h] = tracks.second.Span(cell.Row, cell.RowSpan, rows.Spacing);
    return {x, y, w, h};
}

} // namespace Corvanel::Ui
