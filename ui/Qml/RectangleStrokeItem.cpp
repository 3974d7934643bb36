// SPDX-License-Identifier: MIT
#include "ui/Qml/RectangleStrokeItem.h"

#include "ui/Drawing/RectangleStroke.h"

#include <QImage>
#include <QJSValue>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTexture>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace Corvanel::Ui {

namespace {

// One image node per piece, all showing one texel of the colour: the software renderer draws
// image nodes without antialiasing, as it draws Rectangle items, where a rectangle node's
// edges would blur at the fractional positions a viewbox gives them.
class StrokeNode : public QSGNode
{
public:
    ~StrokeNode() override
    {
        // The pieces show the texture until they are gone.
        while (QSGNode *child = firstChild()) {
            removeChildNode(child);
            delete child;
        }
    }

    std::unique_ptr<QSGTexture> Texture;
    QColor Color;
};

} // namespace

RectangleStrokeItem::RectangleStrokeItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void RectangleStrokeItem::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    Changed();
}

void RectangleStrokeItem::setThickness(qreal thickness)
{
    if (thickness == m_thickness)
        return;
    m_thickness = thickness;
    Changed();
}

void RectangleStrokeItem::setDashArray(const QVariant &value)
{
    const QVariant list = value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    QList<qreal> dashArray;
    for (const QVariant &entry : list.toList()) {
        bool ok = false;
        const double length = entry.toDouble(&ok);
        // Something that is not a number spoils the pattern, as it does in a script.
        dashArray.append(ok ? length : std::numeric_limits<double>::quiet_NaN());
    }
    m_dashArrayValue = value;
    if (dashArray == m_dashArray)
        return;
    m_dashArray = std::move(dashArray);
    Changed();
}

void RectangleStrokeItem::Changed()
{
    emit strokeChanged();
    update();
}

void RectangleStrokeItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode *RectangleStrokeItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *root = static_cast<StrokeNode *>(old);
    const std::vector<QRectF> pieces =
        m_color.alpha() > 0 ? RectangleStrokePieces(size(), m_thickness, m_dashArray) : std::vector<QRectF>();
    if (pieces.empty()) {
        delete root;
        return nullptr;
    }
    if (!root)
        root = new StrokeNode;
    std::unique_ptr<QSGTexture> replaced;
    if (!root->Texture || root->Color != m_color) {
        QImage texel(1, 1, QImage::Format_ARGB32_Premultiplied);
        texel.fill(m_color);
        replaced = std::exchange(root->Texture, std::unique_ptr<QSGTexture>(window()->createTextureFromImage(texel)));
        root->Color = m_color;
    }
    // The software renderer draws a Rectangle item's own rectangle grown to whole units.
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    QSGNode *next = root->firstChild();
    for (const QRectF &piece : pieces) {
        const QRectF rect = software ? QRectF(piece.topLeft(), QSizeF(std::ceil(piece.width()), std::ceil(piece.height()))) : piece;
        if (next) {
            auto *node = static_cast<QSGImageNode *>(next);
            next = next->nextSibling();
            if (replaced)
                node->setTexture(root->Texture.get());
            if (node->rect() != rect)
                node->setRect(rect);
            continue;
        }
        // Set up before it joins the tree, where the renderer reads its texture at once.
        QSGImageNode *node = window()->createImageNode();
        node->setTexture(root->Texture.get());
        node->setOwnsTexture(false);
        node->setFiltering(QSGTexture::Nearest);
        node->setSourceRect(0, 0, 1, 1);
        node->setRect(rect);
        root->appendChildNode(node);
    }
    while (next) {
        QSGNode *spare = next;
        next = next->nextSibling();
        root->removeChildNode(spare);
        delete spare;
    }
    return root;
}

} // namespace Corvanel::Ui
