// SPDX-License-Identifier: MIT
#include "ui/Qml/ThemeContext.h"

#include "ui/Qml/BoxShadowImageProvider.h"
#include "ui/Qml/ThemeLog.h"
#include "ui/Qml/ThemeImageProvider.h"
#include "ui/Resources/FontFamilies.h"
#include "ui/Resources/ResourceValues.h"
#include "ui/Resources/Thickness.h"
#include "ui/Styles/ApplicationStyles.h"
#include "ui/Styles/ControlThemes.h"

#include <QQmlEngine>
#include <QUrl>

namespace Corvanel::Ui {

// Owns the process-wide resources, styles and control themes and converts their values to forms
// QML can use. Current creates the context on first use, while Install rebuilds its contents and
// announces the change. Lookup fetches a single entry and turns failures into one warning each;
// the ForQml overloads build on it, from a key or a setter value up to a whole resolved style. A
// Changed signal makes the shared style sets resolve again.
Q_LOGGING_CATEGORY(lcTheme, "tavelo.ui.theme")

namespace {

std::unique_ptr<ThemeContext> &Slot()
{
    static std::unique_ptr<ThemeContext> context;
    return context;
}

} // namespace

ThemeContext::ThemeContext()
{
    // Connected in the constructor, so it comes before any outside connection. Qt calls slots in
    // connection order, so the sets are already up to date when Theme raises its revision.
    QObject::connect(&m_signals, &ThemeSignals::Changed, &m_signals, [this] { m_sets.Refresh(); });
}

bool ThemeContext::FirstReport(const QString &fault)
{
    // The faults outlive an Install, since the context object stays: a key reported before is not
    // reported again for the new resources.
    if (m_reported.contains(fault))
        return false;
    m_reported.insert(fault);
    return true;
}

void ThemeContext::Build(const ApplicationResourceOptions &options)
{
    // All three are built into locals first, so an exception from a builder leaves the current
    // members untouched.
    auto host = BuildApplicationResources(options);
    StyleResolver styles(BuildApplicationStyles(*host));
    ControlThemeSet themes(BuildControlThemes(*host));
    m_host = std::move(host);
    m_styles = std::move(styles);
    m_themes = std::move(themes);
    // Needed in each Build, because the connection belongs to the host and goes away when the old
    // one is destroyed.
    QObject::connect(m_host.get(), &ResourceHost::ActualThemeVariantChanged, &m_signals, &ThemeSignals::Changed);
}

ThemeContext &ThemeContext::Current()
{
    auto &slot = Slot();
    if (!slot) {
        ApplicationResourceOptions options;
        options.FontFiles = FindBuiltInFontFiles();
        slot.reset(new ThemeContext);
        slot->Build(options);
    }
    return *slot;
}

void ThemeContext::Install(const ApplicationResourceOptions &options)
{
    auto &slot = Slot();
    if (!slot)
        slot.reset(new ThemeContext);
    // Only the contents are replaced, so references to the context, its signals and its sets stay
    // valid. Build itself emits nothing, hence the explicit signal once everything is in place.
    slot->Build(options);
    emit slot->m_signals.Changed();
}

std::optional<QVariant> ThemeContext::Lookup(const QString &key)
{
    std::optional<QVariant> found;
    try {
        found = m_host->FindResource(key);
    } catch (const std::exception &e) {
        // The prefix separates this fault from a missing key, so one key can be reported once for
        // each.
        if (FirstReport(QStringLiteral("built|") + key))
            qCWarning(lcTheme, "Resource '%s' could not be built: %s", qPrintable(key), e.what());
        return std::nullopt;
    }
    if (!found && FirstReport(QStringLiteral("missing|") + key))
        qCWarning(lcTheme, "Resource '%s' not found.", qPrintable(key));
    return found;
}

QVariant ThemeContext::ForQml(const QString &key)
{
    const std::optional<QVariant> found = Lookup(key);
    return found ? ForQml(key, *found) : QVariant();
}

QVariant ThemeContext::ForQml(const QString &key, const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Thickness>())
        return value.value<Thickness>().ToList();
    if (const auto family = value.value<FontFamilyPtr>())
        return family->FamilyName;
    if (value.metaType() == QMetaType::fromType<BitmapPtr>())
        return QStringLiteral("image://tavelotheme/%1/%2").arg(key, ToString(m_host->ActualThemeVariant()));
    if (const auto descriptor = value.value<ResourceDescriptorPtr>())
        return descriptor->Name;
    return value;
}

QVariant ThemeContext::ForQml(const QVariant &styleValue)
{
    if (styleValue.metaType() == QMetaType::fromType<DynamicResourceRef>()) {
        const auto reference = styleValue.value<DynamicResourceRef>();
        const QVariant resolved = ForQml(reference.Key);
        // The fallback goes through the same conversion, so it may be a dynamic reference too.
        // Lookup has already warned about the key, even when a fallback steps in.
        if (!resolved.isValid())
            return reference.Fallback.isValid() ? ForQml(reference.Fallback) : QVariant();
        // Setter values carry the plain colour of a brush, unlike the overload for a key, which
        // passes the brush on.
        if (const auto color = ResourceHost::ColorOf(resolved))
            return *color;
        return resolved;
    }
    if (styleValue.metaType() == QMetaType::fromType<Thickness>())
        return styleValue.value<Thickness>().ToList();
    return styleValue;
}

QVariantMap ThemeContext::ForQml(const ResolvedStyle &resolved)
{
    QVariantMap values;
    // A reference that resolves to nothing still gets its key here, with an invalid value.
    for (auto it = resolved.cbegin(); it != resolved.cend(); ++it)
        values.insert(it.key(), ForQml(it.value()));
    return values;
}

void PrepareQmlEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The names must match the addresses built in ForQml and Theme::boxShadow. The engine takes
    // ownership of both providers.
    engine.addImageProvider(QStringLiteral("tavelotheme"), new ThemeImageProvider);
    engine.addImageProvider(QStringLiteral("boxshadow"), new BoxShadowImageProvider);
}

} // namespace Corvanel::Ui
