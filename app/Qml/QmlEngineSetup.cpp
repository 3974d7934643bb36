// SPDX-License-Identifier: MIT
#include "app/Qml/QmlEngineSetup.h"

#include "app/Converters/BrushResources.h"
#include "ui/Qml/ThemeContext.h"
#include "ui/Resources/FontFamilies.h"

#include <QtQml/qqmlextensionplugin.h>

#include <mutex>

// One Q_IMPORT_QML_PLUGIN line per module, generated from the list in this folder's
// CMakeLists.txt.
#include "QmlPluginImports.h"

namespace Corvanel::Weather::Qml {

void PrepareEngine(QQmlEngine &engine)
{
    static std::once_flag once;
    std::call_once(once, [] {
        Ui::ThemeContext::Install({QStringLiteral(":/Resources"), Ui::FindBuiltInFontFiles()});
        Converters::BrushResources::SetLookup([](const QString &key) {
            return Ui::ThemeContext::Current().Host().FindResourceWithoutThemeVariant(key);
        });
    });
    Ui::PrepareQmlEngine(engine);
}

} // namespace Corvanel::Weather::Qml
