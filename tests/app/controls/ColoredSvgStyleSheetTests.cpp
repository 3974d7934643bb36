// SPDX-License-Identifier: MIT
#include "app/Controls/ColoredSvgStyleSheet.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

using Corvanel::Weather::Controls::ColoredSvgStyleSheet;

namespace {

// Both the stroke rule and the fill rule start with this list. The sheets are compared as whole
// strings, so the order of the names matters too.
const QString Shapes = "path,rect,circle,ellipse,polygon,polyline,line";

// id → "fill|stroke|style" of every element that carries an id.
std::map<QString, QString> Paints(const QByteArray &svg)
{
    std::map<QString, QString> paints;
    QXmlStreamReader reader(svg);
    // atEnd() also turns true once the reader has met an error, so malformed input ends the loop;
    // the check below it then reports the error.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes a = reader.attributes();
            // An attribute that is not there reads as an empty string, so the text element with
            // only a fill gives "#333333||".
            if (a.hasAttribute("id"))
                paints[a.value("id").toString()] = a.value("fill").toString() + "|" + a.value("stroke").toString()
                    + "|" + a.value("style").toString();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return paints;
}

// One element for each case: a group that passes its paint on, a fill of none, a gradient fill, an
// outline set by inline style, and a text that is no shape.
const QByteArray Icon = R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 12 12">
  <g id="group" fill="#111111" stroke="#222222">
    <path id="outlined" d="M0 0L4 4" fill="none" stroke="#5599FF"/>
    <circle id="filled" cx="6" cy="6" r="2" fill="url(#gradient)"/>
    <rect id="inline" width="2" height="2" style="stroke:#010203"/>
  </g>
  <text id="label" fill="#333333">x</text>
</svg>)svg";

} // namespace

TEST(ColoredSvgStyleSheet, BuildsTheSheetFromTheColourWithoutItsAlpha)
{
    // fromRgba reads 0xAARRGGBB, so this colour and the next differ in alpha alone and must give
    // the same sheet.
    EXPECT_EQ(ColoredSvgStyleSheet::Build(QColor::fromRgba(0xFF102030), false), Shapes + "{stroke:#102030;}");
    EXPECT_EQ(ColoredSvgStyleSheet::Build(QColor::fromRgba(0x00102030), false), Shapes + "{stroke:#102030;}");
    // In CSS an attribute selector outranks a type selector, so the rule for fill='none' holds
    // although the general fill rule comes after it.
    EXPECT_EQ(ColoredSvgStyleSheet::Build(QColor::fromRgba(0x80ABCDEF), true),
              "[fill='none']{fill:none;}" + Shapes + "{fill:#ABCDEF;}" + Shapes + "{stroke:#ABCDEF;}");
    EXPECT_EQ(ColoredSvgStyleSheet::Build(std::nullopt, true), "");
}

TEST(ColoredSvgStyleSheet, TheSameSheetAgainIsNoChange)
{
    ColoredSvgStyleSheet sheet;
    // Before the first update there is no value at all, which differs from the empty sheet
    // expected further down.
    EXPECT_FALSE(sheet.Applied().has_value());
    EXPECT_TRUE(sheet.Update(QColor::fromRgba(0xFF102030), false));
    EXPECT_FALSE(sheet.Update(QColor::fromRgba(0xFF102030), false));
    EXPECT_FALSE(sheet.Update(QColor::fromRgba(0x10102030), false)); // only the alpha differs
    // The colour is the same, but filling adds two rules, so the sheet's text changes.
    EXPECT_TRUE(sheet.Update(QColor::fromRgba(0xFF102030), true));
    EXPECT_TRUE(sheet.Update(std::nullopt, true));
    EXPECT_EQ(sheet.Applied(), QString(""));
    EXPECT_FALSE(sheet.Update(std::nullopt, false)); // both give the empty sheet
}

TEST(ColoredSvgStyleSheet, RecolouringRewritesTheShapesOutlinesAndWithFillEntireTheirFills)
{
    const auto outlines = Paints(ColoredSvgStyleSheet::Recolor(Icon, QColor::fromRgba(0x80102030), false));
    EXPECT_EQ(outlines.at("group"), "#111111|#222222|");            // groups are no shapes
    EXPECT_EQ(outlines.at("outlined"), "none|#102030|");
    EXPECT_EQ(outlines.at("filled"), "url(#gradient)|#102030|");
    EXPECT_EQ(outlines.at("inline"), "|#102030|stroke:#010203");   // inline style still wins
    EXPECT_EQ(outlines.at("label"), "#333333||");

    const auto entire = Paints(ColoredSvgStyleSheet::Recolor(Icon, QColor::fromRgba(0xFF102030), true));
    EXPECT_EQ(entire.at("outlined"), "none|#102030|");             // fill="none" stays unfilled
    EXPECT_EQ(entire.at("filled"), "#102030|#102030|");
    EXPECT_EQ(entire.at("inline"), "#102030|#102030|stroke:#010203");
    EXPECT_EQ(entire.at("label"), "#333333||");
}

TEST(ColoredSvgStyleSheet, NoColourOrAnUnreadableDocumentLeavesTheDocumentAsItIs)
{
    EXPECT_EQ(ColoredSvgStyleSheet::Recolor(Icon, std::nullopt, true), Icon);
    // The path is never closed, so the closing svg tag makes this malformed XML.
    const QByteArray broken = "<svg><path d='M0 0'></svg>";
    EXPECT_EQ(ColoredSvgStyleSheet::Recolor(broken, QColor(Qt::red), false), broken);
}
