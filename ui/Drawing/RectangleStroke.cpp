// SPDX-License-Identifier: MIT
#include "ui/Drawing/RectangleStroke.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Corvanel::Ui {

namespace {

// The dash list in pixels as (dash, gap) pairs; empty for an unbroken stroke, nothing when no
// dash would show.
std::optional<std::vector<double>> PixelPattern(const QList<double> &dashArray, double thickness)
{
    std::vector<double> pattern;
    for (int pass = 0; pass < (dashArray.size() % 2 ? 2 : 1); ++pass)
        for (const double value : dashArray) {
            if (std::isnan(value))
                return std::nullopt;
            pattern.push_back(std::max(0.0, value) * thickness);
        }
    bool anyDash = pattern.empty();
    for (std::size_t i = 0; i < pattern.size(); i += 2)
        anyDash = anyDash || pattern[i] > 0;
    if (!anyDash)
        return std::nullopt;
    return pattern;
}

// Calls visit(start, length) for each dash along `length`, until it returns false. Every cycle
// of the pattern holds a dash, so the cap on the pieces ends the walk.
template <typename Visit>
void ForEachDash(const std::vector<double> &pattern, double length, Visit &&visit)
{
    if (pattern.empty()) {
        visit(0.0, length);
        return;
    }
    double at = 0;
    for (std::size_t i = 0; at < length; i = (i + 2) % pattern.size()) {
        const double dash = pattern[i];
        if (dash > 0 && !visit(at, std::min(dash, length - at)))
            return;
        at += dash + pattern[i + 1];
    }
}

// Appends the parts of `piece` that no earlier piece covers.
void AddUncovered(std::vector<QRectF> &pieces, const QRectF &piece)
{
    std::vector<QRectF> parts{piece};
    const std::size_t earlier = pieces.size();
    for (std::size_t i = 0; i < earlier && !parts.empty(); ++i) {
        std::vector<QRectF> rest;
        for (const QRectF &part : parts) {
            const QRectF cut = part.intersected(pieces[i]);
            if (!(cut.width() > 0 && cut.height() > 0)) {
                rest.push_back(part);
                continue;
            }
            const std::array<QRectF, 4> slabs{
                QRectF(QPointF(part.left(), part.top()), QPointF(part.right(), cut.top())),
                QRectF(QPointF(part.left(), cut.bottom()), QPointF(part.right(), part.bottom())),
                QRectF(QPointF(part.left(), cut.top()), QPointF(cut.left(), cut.bottom())),
                QRectF(QPointF(cut.right(), cut.top()), QPointF(part.right(), cut.bottom())),
            };
            for (const QRectF &slab : slabs)
                if (slab.width() > 0 && slab.height() > 0)
                    rest.push_back(slab);
        }
        parts = std::move(rest);
    }
    pieces.insert(pieces.end(), parts.begin(), parts.end());
}

} // namespace

std::vector<QRectF> RectangleStrokePieces(QSizeF size, double thickness, const QList<double> &dashArray)
{
    std::vector<QRectF> pieces;
    const double t = thickness, w = size.width(), h = size.height();
    if (!(t > 0) || std::isnan(w) || std::isnan(h))
        return pieces;
    const auto pattern = PixelPattern(dashArray, t);
    if (!pattern)
        return pieces;

    const bool across = h <= t;
    if (across || w <= t) {
        const double length = across ? w : h;
        if (!(length > 0))
            return pieces;
        ForEachDash(*pattern, length, [&](double start, double dash) {
            pieces.push_back(across ? QRectF(start, (h - t) / 2, dash, t) : QRectF((w - t) / 2, start, t, dash));
            return pieces.size() < MaxStrokePieces;
        });
        return pieces;
    }

    // The sides clockwise from the top-left corner, each as long as the centre line runs along
    // it, each a band one thickness wide that ends in the corner it runs into. In a box thinner
    // than two strokes opposite bands meet, and a dash from the start of a side also takes the
    // corner it leaves, as the stroke covers all of such a box; the overlaps are cut away.
    const double top = w - t, right = h - t;
    const std::array<double, 4> sides{top, right, top, right};
    const bool bandsMeet = w < 2 * t || h < 2 * t;
    const auto band = [&](int side, double from, double to) {
        const double start = bandsMeet && from == 0 ? -t : from;
        switch (side) {
        case 0: return QRectF(t + start, 0, to - start, t);
        case 1: return QRectF(w - t, t + start, t, to - start);
        case 2: return QRectF(w - t - to, h - t, to - start, t);
        default: return QRectF(0, h - t - to, t, to - start);
        }
    };
    bool full = false;
    ForEachDash(*pattern, 2 * (top + right), [&](double start, double dash) {
        double sideStart = 0;
        for (int side = 0; side < 4 && !full; sideStart += sides[side], ++side) {
            const double from = std::max(start, sideStart) - sideStart;
            const double to = std::min(start + dash, sideStart + sides[side]) - sideStart;
            if (!(to > from))
                continue;
            if (bandsMeet)
                AddUncovered(pieces, band(side, from, to));
            else
                pieces.push_back(band(side, from, to));
            if (pieces.size() >= MaxStrokePieces) {
                pieces.resize(MaxStrokePieces);
                full = true;
            }
        }
        return !full;
    });
    return pieces;
}

} // namespace Corvanel::Ui
