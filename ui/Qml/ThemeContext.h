// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Qml/StyleValueSets.h"
#include "ui/Resources/ApplicationResources.h"
#include "ui/Styles/ControlTheme.h"
#include "ui/Styles/StyleResolver.h"

#include <QObject>
#include <QSet>

#include <memory>

class QQmlEngine;

namespace Corvanel::Ui {

// Announces that every dynamic lookup must be made again: the variant changed, or other
// resources were installed.
class ThemeSignals : public QObject
{
    Q_OBJECT
signals:
    void Changed();
};

// The process's resources and style list as QML sees them. The application installs its
// own before loading QML; otherwise the first use builds the standard set from the built-in
// resources (fonts found under ":/", pictures under ":/Resources"). Installing again
// replaces the resources in place (tests do); QML users follow through Signals().
class ThemeContext
{
public:
    static ThemeContext &Current();
    static void Install(const ApplicationResourceOptions &options);

    ThemeSignals &Signals() { return m_signals; }
    ResourceHost &Host() { return *m_host; }
    StyleResolver &Styles() { return m_styles; }
    ControlThemeSet &Themes() { return m_themes; }
    // The typed style values QML reads, shared and kept up to date.
    StyleValueSets &Sets() { return m_sets; }

    // The entry of a key against the actual variant; nothing when the key finds nothing or
    // its value cannot be built. Both are reported as a warning, once per key: a key that
    // finds nothing is a fault of its caller, never a look of its own.
    std::optional<QVariant> Lookup(const QString &key);
    // A resource in the form QML uses: colours and brushes as they are, a thickness as
    // [left, top, right, bottom], a font family as its family name, a bitmap as an image
    // address of the theme image provider, other entries as their name; undefined when
    // Lookup finds nothing.
    QVariant ForQml(const QString &key);
    QVariant ForQml(const QString &key, const QVariant &entry);
    // A setter's value in that form; a dynamic resource resolved (a colour for a brush),
    // a drop shadow as it is.
    QVariant ForQml(const QVariant &styleValue);
    // Every setter of a resolved style or control theme, each value as above.
    QVariantMap ForQml(const ResolvedStyle &resolved);

    // Reports a fault of a lookup once: true the first time `fault` is seen.
    bool FirstReport(const QString &fault);

private:
    ThemeContext();
    void Build(const ApplicationResourceOptions &options);

    ThemeSignals m_signals;
    std::unique_ptr<ResourceHost> m_host;
    StyleResolver m_styles;
    ControlThemeSet m_themes;
    StyleValueSets m_sets{*this};
    QSet<QString> m_reported;
};

// Makes an engine ready for the module: the qrc import path and the image providers.
void PrepareQmlEngine(QQmlEngine &engine);

} // namespace Corvanel::Ui
