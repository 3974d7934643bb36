// SPDX-License-Identifier: MIT
#pragma once

#include "app/Views/WhatsNewBlocks.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace Corvanel::Platform {
class ServiceEndpoints;
}

namespace Corvanel::Weather::Views {

// The what's-new page's fixed document, as data its layout iterates: one block (WhatsNewBlock)
// per heading, paragraph, list, rule, table or card, top to bottom.
class WhatsNewDocument
{
public:
    WhatsNewDocument() = delete;

    static const QString Title;

    using ContentsEntry = WhatsNewContentsEntry;
    // The contents buttons in their order, each with the anchor it jumps to.
    static const QList<ContentsEntry> &Contents();
    // Every anchor of the document, top to bottom (those without a button included).
    static QStringList Anchors();

    // The service cards name the base address of each service in `endpoints`: pass the set the
    // program's providers call. Blocks() is the document for the built-in hosts.
    static WhatsNewBlocks Blocks(const Platform::ServiceEndpoints &endpoints);
    static const WhatsNewBlocks &Blocks();

    // The cards' background and their border and address colour, per theme variant.
    static QColor CardBackground(bool dark);
    static QColor CardForeground(bool dark);
};

} // namespace Corvanel::Weather::Views
