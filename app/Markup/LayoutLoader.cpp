// SPDX-License-Identifier: MIT
#include "app/Markup/LayoutLoader.h"

#include "app/Markup/LayoutTable.h"
#include "app/Qml/QmlEngineSetup.h"
#include "ui/Resources/ApplicationResources.h"
#include "ui/Resources/FontFamilies.h"
#include "ui/Resources/Palettes.h"
#include "ui/Resources/ResourceHost.h"
#include "ui/Resources/SharedResources.h"
#include "ui/Styles/ApplicationStyles.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <stdexcept>

namespace Corvanel::Weather::Markup {

namespace {

// Turns a layout address into a live object or resource document. TryLoad looks the address up in
// the layout table, and the row decides the path: without a QML source BuildResource fills
// dictionaries or styles from C++ code, otherwise a component is compiled in the given or a newly
// made engine. A control template is returned as that component, while other QML layouts are
// instantiated. An unknown address yields an empty result, but QML errors are thrown as
// std::runtime_error.
const QString ImageRoot = QStringLiteral(":/Resources");

const Layout *Find(const QString &address)
{
    for (const Layout &layout : Layouts()) {
        if (AddressOf(layout).compare(address, Qt::CaseInsensitive) == 0)
            return &layout;
    }
    return nullptr;
}

QQmlEngine &EngineFor(QQmlEngine *given, LoadedLayout &result)
{
    // A given engine is not stored in the result, so the caller must keep it alive for as long as
    // the loaded object.
    if (given != nullptr)
        return *given;
    result.Engine = std::make_shared<QQmlEngine>();
    Qml::PrepareEngine(*result.Engine);
    return *result.Engine;
}

std::unique_ptr<QQmlComponent> Component(QQmlEngine &engine, const Layout &layout)
{
    auto component = std::make_unique<QQmlComponent>(&engine, QUrl(QString::fromLatin1(layout.Qml)));
    if (component->isError())
        throw std::runtime_error(component->errorString().toStdString());
    return component;
}

std::unique_ptr<Ui::ResourceHost> ApplicationResources()
{
    return Ui::BuildApplicationResources({ImageRoot, Ui::FindBuiltInFontFiles()});
}

void BuildResource(const Layout &layout, LoadedLayout &result)
{
    switch (layout.Resource) {
    case ResourceLayout::LightPalette:
    case ResourceLayout::DarkPalette:
        result.Resources = std::make_shared<Ui::ResourceDictionary>();
        Ui::FillPalette(*result.Resources,
                        layout.Resource == ResourceLayout::DarkPalette ? Ui::ThemeVariant::Dark : Ui::ThemeVariant::Light,
                        ImageRoot);
        return;
    case ResourceLayout::Fonts:
        result.Resources = std::make_shared<Ui::ResourceDictionary>();
        Ui::FillFonts(*result.Resources, Ui::FindBuiltInFontFiles());
        return;
    case ResourceLayout::SharedResources: {
        // The shared brushes and sizes refer to the palettes and fonts: a host of the
        // application's resources answers them, and the result keeps it.
        std::unique_ptr<Ui::ResourceHost> host = ApplicationResources();
        result.Resources = std::make_shared<Ui::ResourceDictionary>();
        Ui::FillSharedResources(*result.Resources, *host);
        // Moving the pointer leaves the host at the same address, so references to it from the
        // dictionary stay valid. Resources is released before Object, hence before the host.
        result.Object = std::move(host);
        return;
    }
    case ResourceLayout::ApplicationStyles: {
        std::unique_ptr<Ui::ResourceHost> host = ApplicationResources();
        result.Styles = std::make_shared<Ui::StyleSheet>(Ui::BuildApplicationStyles(*host));
        result.Object = std::move(host);
        return;
    }
    case ResourceLayout::Application: {
        // Its markup is built when the application initialises, not by the loader.
        auto application = std::make_unique<Ui::ResourceHost>();
        result.Resources = application->SharedResources();
        result.Styles = std::make_shared<Ui::StyleSheet>();
        result.Object = std::move(application);
        return;
    }
    case ResourceLayout::ControlTemplate:
    case ResourceLayout::None:
        break;
    }
}

} // namespace

LoadedLayout LayoutLoader::TryLoad(QQmlEngine *engine, const QString &address)
{
    LoadedLayout result;
    const Layout *layout = Find(address);
    if (layout == nullptr)
        return result;
    // The source is tested before the kind because App.axaml is a Class row without QML; going by
    // kind would send a null source to Component.
    if (layout->Qml == nullptr) {
        BuildResource(*layout, result);
        return result;
    }
    QQmlEngine &qml = EngineFor(engine, result);
    std::unique_ptr<QQmlComponent> component = Component(qml, *layout);
    if (layout->Kind == LayoutKind::Resource) {
        // A style file of a control is its template: the component the control is built from.
        result.Object = std::move(component);
        return result;
    }
    std::unique_ptr<QObject> object(component->create());
    if (!object)
        throw std::runtime_error(component->errorString().toStdString());
    // Without this the engine's garbage collector could claim an object that the result's
    // unique_ptr also deletes.
    QQmlEngine::setObjectOwnership(object.get(), QQmlEngine::CppOwnership);
    result.Object = std::move(object);
    return result;
}

} // namespace Corvanel::Weather::Markup
