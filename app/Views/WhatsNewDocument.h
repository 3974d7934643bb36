// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace Corvanel::Platform {
class ServiceEndpoints;
}

namespace Corvanel::Weather::Views {

// The what's-new page's fixed document, as data its layout iterates: one block per heading,
// paragraph, list, rule, table or card, top to bottom. Each block is a map with "kind"
// ("contents", "heading", "subheading", "paragraph", "list", "items", "rule", "table", "card"),
// "margin" ([left, top, right, bottom]) and what the kind needs:
// - heading, subheading, paragraph: "text"; a heading or sub-heading may carry its anchor "name";
// - list: "lines", "spacing";
// - items: "spacing", "items" (each "title", "description", "titleMargin", "descriptionMargin",
//   "spacing");
// - table: "padding", "columns" and "rows" (the grid's definitions), "rules" (the rule under the
//   header: "row", "column", "columnSpan", "margin"), "cells" (each "text", "row", "column",
//   "bold", "margin");
// - card: "name", "padding", "title", "address", "description", "entries";
// - contents: "entries" (each "text" and "anchor", the name of the block it jumps to).
class WhatsNewDocument
{
public:
    WhatsNewDocument() = delete;

    static const QString Title;

    struct ContentsEntry
    {
        QString Text;
        QString Anchor;
    };
    // The contents buttons in their order, each with the anchor it jumps to.
    static const QList<ContentsEntry> &Contents();
    // Every anchor of the document, top to bottom (those without a button included).
    static QStringList Anchors();

    // The service cards name the base address of each service in `endpoints`: pass the set the
    // program's providers call. Blocks() is the document for the built-in hosts.
    static QVariantList Blocks(const Platform::ServiceEndpoints &endpoints);
    static const QVariantList &Blocks();

    // The cards' background and their border and address colour, per theme variant.
    static QColor CardBackground(bool dark);
    static QColor CardForeground(bool dark);
};

} // namespace Corvanel::Weather::Views
