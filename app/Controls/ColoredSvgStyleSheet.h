// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

#include <optional>

namespace Corvanel::Weather::Controls {

// The style sheet that recolours an icon: with a colour, every shape's outline takes it; with
// `fillEntireSvg` as well, every shape is filled with it too, except shapes whose fill attribute
// is "none". The colour's alpha is ignored. The sheet's text is what identifies a recolouring:
// the last one applied is remembered, so setting the same colour again does no work.
class ColoredSvgStyleSheet
{
public:
    static QString Build(const std::optional<QColor> &fill, bool fillEntireSvg);

    // Builds the sheet for the new settings; true when it differs from the last one applied
    // (then it becomes the applied one). Nothing is applied before the first call.
    bool Update(const std::optional<QColor> &fill, bool fillEntireSvg);
    const std::optional<QString> &Applied() const { return _lastCss; }
    const std::optional<QColor> &Fill() const { return _fill; }
    bool FillEntireSvg() const { return _fillEntireSvg; }

    // Qt SVG does not take style sheets that override an element's own fill or stroke, so the
    // sheet's meaning is applied to the document itself: the outline (and with fillEntireSvg the
    // fill) attributes of path, rect, circle, ellipse, polygon, polyline and line elements are
    // rewritten. Inline style declarations still win, as they do over an author style sheet.
    // A document that does not parse is returned unchanged.
    static QByteArray Recolor(const QByteArray &svg, const std::optional<QColor> &fill, bool fillEntireSvg);

private:
    std::optional<QString> _lastCss;
    std::optional<QColor> _fill;
    bool _fillEntireSvg = false;
};

} // namespace Corvanel::Weather::Controls
