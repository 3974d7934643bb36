// SPDX-License-Identifier: MIT
#include "app/Controls/ColoredSvg.h"

#include "ui/Qml/Element.h"

#include <QFile>
#include <QPainter>
#include <QQmlContext>
#include <QtQml/qqml.h>
#include <QUrl>

#include <cmath>

namespace Corvanel::Weather::Controls {

// Loads an SVG file into memory, recolours the bytes when a colour is set and paints the result
// scaled into the item. The setters store their value and, where the drawing itself changes, go
// through Reload, which rebuilds the renderer from the kept document. Reload does nothing until
// componentComplete has run, so values set earlier wait in the members and the sheet. The
// renderer's default size then feeds both the implicit size and the painting.
ColoredSvg::ColoredSvg(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setAcceptTouchEvents(false);
    setAntialiasing(true);
}

QString ColoredSvg::FileOf(const QString &path)
{
    // The scheme gives way to a colon: qrc:/Resources/x.svg becomes :/Resources/x.svg, the form
    // QFile opens.
    if (path.startsWith(u"qrc:"))
        return QUrl(path).path().prepend(u':');
    if (path.startsWith(u"file:"))
        return QUrl(path).toLocalFile();
    if (path.startsWith(u":/"))
        return path;
    if (path.startsWith(u'/'))
        return u':' + path;
    return QStringLiteral(":/") + path;
}

void ColoredSvg::setPath(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    // Cleared first, so an empty path or a file that cannot be opened drops the old drawing
    // instead of keeping it.
    m_document.clear();
    if (!path.isEmpty()) {
        // A relative path is relative to the layout that names it.
        QString resolved = path;
        const bool relative = !path.startsWith(u'/') && !path.startsWith(u':') && QUrl(path).isRelative();
        if (QQmlContext *context = qmlContext(this); relative && context)
            resolved = context->resolvedUrl(QUrl(path)).toString();
        QFile file(FileOf(resolved));
        if (file.open(QIODevice::ReadOnly))
            m_document = file.readAll();
    }
    Reload();
    emit pathChanged();
}

QVariant ColoredSvg::fill() const
{
    return m_fill ? QVariant::fromValue(*m_fill) : QVariant();
}

void ColoredSvg::setFill(const QVariant &fill)
{
    std::optional<QColor> color;
    // Null, undefined and values that give no valid colour all leave the optional empty, which
    // means the drawing's own colours.
    if (fill.isValid() && !fill.isNull()) {
        const QColor value = fill.value<QColor>();
        if (value.isValid())
            color = value;
    }
    if (color == m_fill)
        return;
    m_fill = color;
    ApplyCss();
    emit fillChanged();
}

void ColoredSvg::setFillEntireSvg(bool value)
{
    if (value == m_fillEntireSvg)
        return;
    m_fillEntireSvg = value;
    ApplyCss();
    emit fillEntireSvgChanged();
}

void ColoredSvg::setStretch(int stretch)
{
    if (stretch == m_stretch)
        return;
    m_stretch = stretch;
    update();
    emit stretchChanged();
}

// Without a fill the sheet is empty whatever fillEntireSvg says, so toggling that flag then causes
// no reload once a sheet has been applied.
void ColoredSvg::ApplyCss()
{
    // An unchanged sheet means an unchanged drawing: no new parse, no repaint.
    if (m_sheet.Update(m_fill, m_fillEntireSvg))
        Reload();
}

void ColoredSvg::Reload()
{
    // A layout sets the path, the fill and the rest one after another: the drawing is parsed
    // once, when the item is complete, not once for each of them.
    if (!isComponentComplete())
        return;
    // Taken before the renderer is reset, since loaded() reads the renderer; replacing one valid
    // drawing by another therefore emits no loadedChanged.
    const bool wasLoaded = loaded();
    m_renderer.reset();
    if (!m_document.isEmpty()) {
        // Applied() is unset until a fill or fillEntireSvg change has reached the sheet; until
        // then the document is drawn as read.
        const QByteArray drawn = m_sheet.Applied()
            ? ColoredSvgStyleSheet::Recolor(m_document, m_sheet.Fill(), m_sheet.FillEntireSvg())
            : m_document;
        m_renderer = std::make_unique<QSvgRenderer>(drawn);
    }
    UpdateImplicitSize();
    update();
    if (wasLoaded != loaded())
        emit loadedChanged();
}

void ColoredSvg::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    if (auto *element = Corvanel::Ui::Element::Of(this)) {
        m_element = element;
        // The implicit size depends on the Element's width and height, so it is worked out again
        // when they change.
        connect(element, &Corvanel::Ui::ElementAttached::changed, this, &ColoredSvg::UpdateImplicitSize);
    }
    // Calls Reload directly because the sheet already remembers settings made before completion,
    // and ApplyCss would see no difference.
    Reload();
}

void ColoredSvg::UpdateImplicitSize()
{
    const QSizeF natural = loaded() ? QSizeF(m_renderer->defaultSize()) : QSizeF();
    // Also keeps a zero width or height out of the divisions below.
    if (natural.isEmpty()) {
        setImplicitSize(0, 0);
        return;
    }
    const Corvanel::Ui::ElementLayout layout = Corvanel::Ui::Element::LayoutOf(this);
    const bool width = !std::isnan(layout.Width);
    const bool height = !std::isnan(layout.Height);
    // One given side fixes the other by the drawing's proportions: a 24 by 12 drawing with Height
    // 20 becomes 20 * 24 / 12 = 40 wide. With both sides given, or neither, the natural size is
    // used.
    if (m_stretch != None && height && !width)
        setImplicitSize(layout.Height * natural.width() / natural.height(), layout.Height);
    else if (m_stretch != None && width && !height)
        setImplicitSize(layout.Width, layout.Width * natural.height() / natural.width());
    else
        setImplicitSize(natural.width(), natural.height());
}

void ColoredSvg::paint(QPainter *painter)
{
    if (!loaded() || width() <= 0 || height() <= 0)
        return;
    const QSizeF natural = QSizeF(m_renderer->defaultSize());
    QSizeF drawn(width(), height());
    if (m_stretch == None) {
        drawn = natural;
    } else if (m_stretch == Uniform || m_stretch == UniformToFill) {
        const double sx = width() / natural.width();
        const double sy = height() / natural.height();
        // For a 24 by 12 drawing in a 48 by 48 item, sx is 2 and sy is 4. Uniform takes 2 and
        // draws 48 by 24; UniformToFill takes 4 and draws 96 by 48, starting at x = -24.
        const double s = m_stretch == Uniform ? std::min(sx, sy) : std::max(sx, sy);
        drawn = natural * s;
    }
    const QRectF target((width() - drawn.width()) / 2, (height() - drawn.height()) / 2, drawn.width(), drawn.height());
    // With None or UniformToFill the target can be larger than the item, so the overhang is cut
    // off here.
    painter->setClipRect(QRectF(0, 0, width(), height()));
    m_renderer->render(painter, target);
}

} // namespace Corvanel::Weather::Controls
