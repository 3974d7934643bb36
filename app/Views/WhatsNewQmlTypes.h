// SPDX-License-Identifier: MIT
#pragma once

#include "app/Views/WhatsNewBlocks.h"

#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Views {

// The what's-new document's pieces as values the layout reads typed (block.text,
// item.modelData.title); the document itself stays free of QtQml.
struct WhatsNewBlockForeign
{
    // The macros describe the type named in QML_FOREIGN, not this struct, which carries no data
    // and only gives the registration a place to stand. The registered name starts with a
    // lower-case letter because QML keeps capitalised names for object types.
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Views::WhatsNewBlock)
    QML_VALUE_TYPE(whatsNewBlock)
    QML_UNCREATABLE("Part of the document.")
};

// QML may hold a whatsNewItem and read its properties, but it receives one from C++; the text
// given to QML_UNCREATABLE is the reason reported when a layout tries to create one itself.
struct WhatsNewItemForeign
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Views::WhatsNewItem)
    QML_VALUE_TYPE(whatsNewItem)
    QML_UNCREATABLE("Part of the document.")
};

struct WhatsNewRuleForeign
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Views::WhatsNewRule)
    QML_VALUE_TYPE(whatsNewRule)
    QML_UNCREATABLE("Part of the document.")
};

struct WhatsNewCellForeign
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Views::WhatsNewCell)
    QML_VALUE_TYPE(whatsNewCell)
    QML_UNCREATABLE("Part of the document.")
};

struct WhatsNewContentsEntryForeign
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Views::WhatsNewContentsEntry)
    QML_VALUE_TYPE(whatsNewContentsEntry)
    QML_UNCREATABLE("Part of the document.")
};

// Their lists, which the layout's repeaters take as models.
struct WhatsNewBlockListForeign
{
    // The list gets no name a layout could write, yet the engine knows the type. The element type
    // given to the container macro must be the one inside the QList, so that an indexed entry
    // arrives as the value type registered above.
    Q_GADGET
    QML_FOREIGN(QList<Corvanel::Weather::Views::WhatsNewBlock>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(Corvanel::Weather::Views::WhatsNewBlock)
};

struct WhatsNewItemListForeign
{
    Q_GADGET
    QML_FOREIGN(QList<Corvanel::Weather::Views::WhatsNewItem>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(Corvanel::Weather::Views::WhatsNewItem)
};

struct WhatsNewRuleListForeign
{
    Q_GADGET
    QML_FOREIGN(QList<Corvanel::Weather::Views::WhatsNewRule>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(Corvanel::Weather::Views::WhatsNewRule)
};

struct WhatsNewCellListForeign
{
    Q_GADGET
    QML_FOREIGN(QList<Corvanel::Weather::Views::WhatsNewCell>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(Corvanel::Weather::Views::WhatsNewCell)
};

struct WhatsNewContentsEntryListForeign
{
    // A piece that is held in a list takes two registrations, as here: one for the value itself
    // and one for its QList.
    Q_GADGET
    QML_FOREIGN(QList<Corvanel::Weather::Views::WhatsNewContentsEntry>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(Corvanel::Weather::Views::WhatsNewContentsEntry)
};

} // namespace Corvanel::Weather::Views
