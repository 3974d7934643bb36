// SPDX-License-Identifier: MIT
#include "ui/Qml/Theme.h"

#include "ui/Qml/ThemeContext.h"
#include "ui/Qml/ThemeLog.h"
#include "ui/Drawing/BoxShadow.h"
#include "ui/Resources/Brush.h"
#include "ui/Resources/ResourceValues.h"

#include <QFontMetricsF>
#include <QQmlEngine>

namespace Corvanel::Ui {

// Gives QML typed access to the resources of the current ThemeContext. The lookup functions fetch
// an entry through Lookup, check its kind and fall back to a neutral value, with ReportKind
// warning about a wrong kind. Each Changed signal of the context raises the revision, which makes
// bindings that pass it evaluate again. boxShadow stands apart: it parses a text and computes
// where the shadow image goes.
Theme::Theme(QObject *parent) : QObject(parent)
{
    connect(&ThemeContext::Current().Signals(), &ThemeSignals::Changed, this, [this] {
        ++m_revision;
        emit revisionChanged();
    });
}

Theme *Theme::create(QQmlEngine *, QJSEngine *)
{
    // One instance for the process, kept by C++: every engine (tests make several) shares it.
    static Theme *instance = new Theme;
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

QString Theme::variant() const
{
    return ToString(ThemeContext::Current().Host().ActualThemeVariant());
}

void Theme::setVariant(const QString &variant)
{
    // Any text but exactly "Light" or "Dark" requests Default. The getter reads the actual
    // variant, not the requested one, so it can return something else than was written here.
    ThemeContext::Current().Host().SetRequestedThemeVariant(variant == u"Light" ? ThemeVariant::Light
                                                            : variant == u"Dark" ? ThemeVariant::Dark
                                                                                 : ThemeVariant::Default);
}

namespace {

// Reports an entry of another kind than asked for; Lookup reports a missing one.
void ReportKind(const QString &key, const char *kind)
{
    // The fault holds the key but not the kind, so a key asked for as two wrong kinds is reported
    // for the first only.
    if (ThemeContext::Current().FirstReport(QStringLiteral("kind|") + key))
        qCWarning(lcTheme, "Resource '%s' is not %s.", qPrintable(key), kind);
}

} // namespace

QColor Theme::color(const QString &key, int) const
{
    const std::optional<QVariant> found = ThemeContext::Current().Lookup(key);
    if (!found)
        return QColor(Qt::transparent);
    if (const auto color = ResourceHost::ColorOf(*found))
        return *color;
    ReportKind(key, "a colour or brush");
    return QColor(Qt::transparent);
}

Brush *Theme::brush(const QString &key) const
{
    const std::optional<QVariant> found = ThemeContext::Current().Lookup(key);
    if (!found)
        return nullptr;
    if (auto *brush = qobject_cast<Brush *>(found->value<QObject *>()))
        return brush;
    ReportKind(key, "a brush");
    return nullptr;
}

QString Theme::fontFamily(const QString &key) const
{
    const std::optional<QVariant> found = ThemeContext::Current().Lookup(key);
    if (!found)
        return {};
    if (const auto family = found->value<FontFamilyPtr>())
        return family->FamilyName;
    ReportKind(key, "a font family");
    return {};
}

QUrl Theme::image(const QString &key, int) const
{
    ThemeContext &context = ThemeContext::Current();
    const std::optional<QVariant> found = context.Lookup(key);
    if (!found)
        return {};
    // The kind is checked first because ForQml also converts or passes on other kinds, which would
    // end up as a meaningless address.
    if (found->metaType() == QMetaType::fromType<BitmapPtr>())
        return QUrl(context.ForQml(key, *found).toString());
    ReportKind(key, "a bitmap");
    return {};
}

qreal Theme::fontHeight(const QFont &font) const
{
    return QFontMetricsF(font).height();
}

BoxShadowPlacement Theme::boxShadow(const QString &text, qreal cornerRadius) const
{
    const auto shadow = BoxShadow::Parse(text);
    // A text that does not parse and a fully transparent colour both give the default placement,
    // so no image is requested for them.
    if (!shadow || shadow->Color.alpha() == 0)
        return {};
    // Eight hex digits, alpha first. Padding matters for a low alpha: 0x08000000 prints as
    // "8000000" and becomes "08000000".
    const QString color = QString::number(shadow->Color.rgba(), 16).rightJustified(8, u'0');
    BoxShadowPlacement placement;
    placement.Valid = true;
    // Blur 16, corner radius 8, spread 0 and colour 0x26000000 end the address in 16/8/26000000. A
    // spread of -10 would make the radius -2, which is raised to 0. The offsets are left out, so
    // shadows that differ only in offset share an address.
    placement.Source = QStringLiteral("image://boxshadow/%1/%2/%3")
                           .arg(shadow->Blur)
                           .arg(std::max(0.0, cornerRadius + shadow->Spread))
                           .arg(color);
    placement.X = shadow->OffsetX;
    placement.Y = shadow->OffsetY;
    placement.Grow = BoxShadow::Reach(shadow->Blur) + shadow->Spread;
    placement.Slice = BoxShadow::SliceMargin(shadow->Blur, cornerRadius + shadow->Spread);
    return placement;
}

} // namespace Corvanel::Ui
