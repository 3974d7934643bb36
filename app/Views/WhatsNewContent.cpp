// SPDX-License-Identifier: MIT
#include "app/Views/WhatsNewContent.h"

#include "app/Controls/AttachedProperties/ScrollViewerAccess.h"
#include "app/Views/ContentsJump.h"
#include "app/Views/WhatsNewDocument.h"
#include "platform/Endpoints/ServiceEndpoints.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace Corvanel::Weather::Views {

using Controls::AttachedProperties::ScrollAxis;
using Controls::AttachedProperties::ScrollViewerAccess;

// Holds the what's-new document's blocks for QML and scrolls the page to the block a contents
// button names. The object starts with the blocks built without endpoints; UseEndpoints finds the
// engine's instance, and SetEndpoints rebuilds them. A jump climbs from the button to the scroll
// viewer around it, searches down for the item named like the anchor, and lets bringIntoView move
// the viewer's offset.
WhatsNewContent::WhatsNewContent() : _blocks(WhatsNewDocument::Blocks())
{
}

WhatsNewContent *WhatsNewContent::create(QQmlEngine *, QJSEngine *)
{
    return new WhatsNewContent; // the engine owns it
}

void WhatsNewContent::UseEndpoints(QQmlEngine &engine, const Platform::ServiceEndpoints &endpoints)
{
    // The id is -1 while the type is not registered, and then the call does nothing.
    const int type = qmlTypeId("Tavelo.Views", 1, 0, "WhatsNewContent");
    if (auto *content = type >= 0 ? engine.singletonInstance<WhatsNewContent *>(type) : nullptr)
        content->SetEndpoints(endpoints);
}

void WhatsNewContent::SetEndpoints(const Platform::ServiceEndpoints &endpoints)
{
    WhatsNewBlocks blocks = WhatsNewDocument::Blocks(endpoints);
    // Equal blocks emit no signal, which spares the bindings a needless update.
    if (blocks == _blocks)
        return;
    _blocks = std::move(blocks);
    emit blocksChanged();
}

QString WhatsNewContent::title() const
{
    return WhatsNewDocument::Title;
}

WhatsNewBlocks WhatsNewContent::blocks() const
{
    return _blocks;
}

QColor WhatsNewContent::cardBackground(const QString &variant) const
{
    // Letter case does not matter; a variant other than "Dark", an empty one included, passes
    // false.
    return WhatsNewDocument::CardBackground(variant.compare(QLatin1String("Dark"), Qt::CaseInsensitive) == 0);
}

QColor WhatsNewContent::cardForeground(const QString &variant) const
{
    return WhatsNewDocument::CardForeground(variant.compare(QLatin1String("Dark"), Qt::CaseInsensitive) == 0);
}

bool WhatsNewContent::handOver(QObject *item, const WhatsNewBlock &block)
{
    // setProperty returns true only if the item declares the property and accepts the value; an
    // undeclared name yields false.
    return item && item->setProperty("block", QVariant::fromValue(block));
}

namespace {

QQuickItem *ScrollViewerAround(QQuickItem *item)
{
    // The walk starts at the parent, so an item that is itself a viewer finds the one outside it.
    QQuickItem *viewer = item ? item->parentItem() : nullptr;
    while (viewer != nullptr && !ScrollViewerAccess::IsScrollViewer(viewer))
        viewer = viewer->parentItem();
    return viewer;
}

// Items made by repeaters and loaders hang in the visual tree only.
QQuickItem *Named(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    // Depth first, so among duplicate names the earliest in child order wins.
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = Named(child, name))
            return found;
    return nullptr;
}

} // namespace

bool WhatsNewContent::jumpTo(QQuickItem *button, const QString &anchor)
{
    QQuickItem *viewer = ScrollViewerAround(button);
    if (viewer == nullptr || anchor.isEmpty())
        return false;
    // An unknown anchor makes Named return null, which bringIntoView answers with false.
    return bringIntoView(Named(viewer, anchor));
}

bool WhatsNewContent::bringIntoView(QQuickItem *target)
{
    if (target == nullptr || target->window() == nullptr)
        return false;
    QQuickItem *viewer = ScrollViewerAround(target);
    if (viewer == nullptr)
        return false;
    // This position is relative to the viewer, not to the start of its content, so the current
    // offset is passed along with it.
    const double top = target->mapToItem(viewer, QPointF(0, 0)).y();
    const double offset = ContentsJump::TargetOffset(ScrollViewerAccess::Offset(viewer, ScrollAxis::Vertical), top,
                                                     ScrollViewerAccess::MaxOffset(viewer, ScrollAxis::Vertical));
    ScrollViewerAccess::SetOffset(viewer, ScrollAxis::Vertical, offset);
    return true;
}

} // namespace Corvanel::Weather::Views
