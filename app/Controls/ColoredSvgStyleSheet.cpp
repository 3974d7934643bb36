// SPDX-License-Identifier: MIT
#include "app/Controls/ColoredSvgStyleSheet.h"

#include "app/Helpers/ColorExtensions.h"

#include <QSet>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Corvanel::Weather::Controls {

namespace {

// Expresses a recolouring twice: as style sheet text, which serves to detect changes, and as
// rewritten attributes in the SVG, which is what gets drawn. Update compares the text from Build
// with the last one and keeps the settings. The caller then passes those to Recolor, which streams
// the document from reader to writer and alters the shape elements alone. Both forms must cover
// the same elements and follow the same rules, or a change could be missed or drawn differently.
const QString ShapeSelector = QStringLiteral("path,rect,circle,ellipse,polygon,polyline,line");

bool IsShape(QStringView name)
{
    // Must list the same elements as ShapeSelector.
    static const QSet<QString> shapes{"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"};
    return shapes.contains(name.toString());
}

QXmlStreamAttributes Recolored(const QXmlStreamAttributes &attributes, const QString &color, bool fillEntireSvg)
{
    QXmlStreamAttributes result;
    bool hasFill = false;
    for (const QXmlStreamAttribute &attribute : attributes) {
        const bool plain = attribute.namespaceUri().isEmpty();
        // The old outline is dropped, even a stroke of none, because the new one is appended below
        // and XML forbids an attribute appearing twice.
        if (plain && attribute.name() == u"stroke")
            continue;
        if (plain && fillEntireSvg && attribute.name() == u"fill") {
            hasFill = true;
            // [fill='none']{fill:none;} outranks the element selector.
            result.append(QStringLiteral("fill"), attribute.value() == u"none" ? QStringLiteral("none") : color);
            continue;
        }
        result.append(attribute);
    }
    // A shape without its own fill would inherit one or default to black, so it gets the colour
    // explicitly.
    if (fillEntireSvg && !hasFill)
        result.append(QStringLiteral("fill"), color);
    result.append(QStringLiteral("stroke"), color);
    return result;
}

} // namespace

QString ColoredSvgStyleSheet::Build(const std::optional<QColor> &fill, bool fillEntireSvg)
{
    QString css;
    if (!fill)
        return css;
    const QString color = Helpers::ColorExtensions::ToHexWithoutAlpha(*fill);
    if (fillEntireSvg)
        css += QStringLiteral("[fill='none']{fill:none;}") + ShapeSelector + QStringLiteral("{fill:") + color + QStringLiteral(";}");
    css += ShapeSelector + QStringLiteral("{stroke:") + color + QStringLiteral(";}");
    return css;
}

bool ColoredSvgStyleSheet::Update(const std::optional<QColor> &fill, bool fillEntireSvg)
{
    QString css = Build(fill, fillEntireSvg);
    // An unset _lastCss differs from an empty sheet, so the first call returns true even without a
    // colour.
    if (_lastCss && *_lastCss == css)
        return false;
    _lastCss = std::move(css);
    _fill = fill;
    _fillEntireSvg = fillEntireSvg;
    return true;
}

QByteArray ColoredSvgStyleSheet::Recolor(const QByteArray &svg, const std::optional<QColor> &fill, bool fillEntireSvg)
{
    if (!fill)
        return svg;
    const QString color = Helpers::ColorExtensions::ToHexWithoutAlpha(*fill);
    QXmlStreamReader reader(svg);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    while (!reader.atEnd()) {
        reader.readNext();
        // An error partway discards what has been written so far, so a half-copied document is
        // never returned.
        if (reader.hasError())
            return svg;
        if (reader.isStartElement() && IsShape(reader.name())) {
            // Written by hand to swap the attributes; the matching end element goes through
            // writeCurrentToken. With red and fillEntireSvg, a path with fill none and a black
            // stroke keeps fill none and gets a red stroke.
            writer.writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
            for (const QXmlStreamNamespaceDeclaration &ns : reader.namespaceDeclarations())
                writer.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
            writer.writeAttributes(Recolored(reader.attributes(), color, fillEntireSvg));
            continue;
        }
        writer.writeCurrentToken(reader);
    }
    return out;
}

} // namespace Corvanel::Weather::Controls
