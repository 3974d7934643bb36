// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Resources/ApplicationResources.h"
#include "ui/Styles/ControlTheme.h"
#include "ui/Styles/StyleResolver.h"

#include <QObject>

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

    // A resource in the form QML uses: colours and brushes as they are, a thickness as
    // [left, top, right, bottom], a font family as its family name, a bitmap as an image
    // address of the theme image provider, other entries as their name; undefined when the
    // key finds nothing or its value cannot be built (reported as a warning).
    QVariant ForQml(const QString &key);
    QVariant ForQml(const QVariant &styleValue);
    // Every setter of a resolved style or control theme, each value as above.
    QVariantMap ForQml(const ResolvedStyle &resolved);

private:
    ThemeContext() = default;
    void Build(const ApplicationResourceOptions &options);

    ThemeSignals m_signals;
    std::unique_ptr<ResourceHost> m_host;
    StyleResolver m_styles;
    ControlThemeSet m_themes;
};

// Makes an engine ready for the module: the qrc import path and the image providers.
void PrepareQmlEngine(QQmlEngine &engine);

} // namespace Corvanel::Ui
