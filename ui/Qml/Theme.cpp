// SPDX-License-Identifier: MIT
#include "ui/Qml/Theme.h"

#include "ui/Qml/ThemeContext.h"
#include "ui/Drawing/BoxShadow.h"
#include "ui/Resources/Brush.h"

#include <QFontMetricsF>
#include <QQmlEngine>

namespace Corvanel::Ui {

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
    ThemeContext::Current().Host().SetRequestedThemeVariant(variant == u"Light" ? ThemeVariant::Light
                                                            : variant == u"Dark" ? ThemeVariant::Dark
                                                                                 : ThemeVariant::Default);
}

QVariant Theme::resource(const QString &key) const
{
    return ThemeContext::Current().ForQml(key);
}

QVariant Theme::dynamicResource(const QString &key, int) const
{
    return ThemeContext::Current().ForQml(key);
}

QColor Theme::color(const QString &key, int) const
{
    return ResourceHost::ColorOf(ThemeContext::Current().ForQml(key)).value_or(QColor(Qt::transparent));
}

Brush *Theme::brush(const QString &key) const
{
    return qobject_cast<Brush *>(ThemeContext::Current().ForQml(key).value<QObject *>());
}

QString Theme::fontFamily(const QString &key) const
{
    return ThemeContext::Current().ForQml(key).toString();
}

qreal Theme::fontHeight(const QFont &font) const
{
    return QFontMetricsF(font).height();
}

QVariantMap Theme::boxShadow(const QString &text, qreal cornerRadius) const
{
    const auto shadow = BoxShadow::Parse(text);
    if (!shadow || shadow->Color.alpha() == 0)
        return {{QStringLiteral("valid"), false}};
    const double grow = BoxShadow::Reach(shadow->Blur) + shadow->Spread;
    const QString color = QString::number(shadow->Color.rgba(), 16).rightJustified(8, u'0');
    return {{QStringLiteral("valid"), true},
            {QStringLiteral("source"), QStringLiteral("image://boxshadow/%1/%2/%3")
                                           .arg(shadow->Blur).arg(std::max(0.0, cornerRadius + shadow->Spread)).arg(color)},
            {QStringLiteral("x"), shadow->OffsetX},
            {QStringLiteral("y"), shadow->OffsetY},
            {QStringLiteral("grow"), grow},
            {QStringLiteral("slice"), BoxShadow::SliceMargin(shadow->Blur, cornerRadius + shadow->Spread)}};
}

} // namespace Corvanel::Ui
