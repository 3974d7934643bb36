// SPDX-License-Identifier: MIT
#include "app/Views/ShellViews.h"

#include "app/Controls/AttachedProperties/TouchKeyboardBehavior.h"
#include "app/Hosting/ServiceProvider.h"
#include "app/Qml/QmlEngineSetup.h"
#include "app/Stores/WeatherDataStore.h"
#include "app/Views/MainWindowState.h"
#include "app/Views/RendererChoice.h"
#include "app/Views/ViewRegistrations.h"
#include "app/Views/WhatsNewContent.h"
#include "platform/Logging/ILoggerFactory.h"
#include "ui/Qml/ThemeContext.h"
#include "weather/Helpers/Services/ProviderEnvironment.h"

#include <QDebug>
#include <QDir>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>

#include <stdexcept>

namespace Corvanel::Weather::Views {

namespace {

const QUrl MainWindowUrl(QStringLiteral("qrc:/Tavelo/Views/MainWindowView.qml"));
const QUrl RootViewUrl(QStringLiteral("qrc:/Tavelo/Views/RootView.qml"));
const QUrl InputPanelUrl(QStringLiteral("qrc:/Tavelo/Views/FramebufferInputPanel.qml"));

std::runtime_error ViewError(const QString &view, const QList<QQmlError> &errors)
{
    QString text = view + QStringLiteral(" could not be built");
    for (const QQmlError &error : errors)
        text += QStringLiteral("; ") + error.toString();
    return std::runtime_error(text.toStdString());
}

bool VirtualKeyboardModuleInstalled(const QQmlEngine &engine)
{
    for (const QString &path : engine.importPathList()) {
        if (QDir(path).exists(QStringLiteral("QtQuick/VirtualKeyboard/qmldir")))
            return true;
    }
    return false;
}

// Qt Virtual Keyboard shows in-process only through an input panel inside the window. Where its
// module is missing the window goes without one and text is typed on a real keyboard.
void AddInputPanel(QQmlEngine &engine, QQuickView &view)
{
    if (!VirtualKeyboardModuleInstalled(engine))
        return;
    QQmlComponent component(&engine, InputPanelUrl);
    // A module installed without what it needs leaves the window without the panel too.
    auto *panel = component.isReady() ? qobject_cast<QQuickItem *>(component.beginCreate(engine.rootContext())) : nullptr;
    if (panel == nullptr) {
        qInfo().noquote() << "The on-screen keyboard's panel is not available:" << component.errorString();
        return;
    }
    panel->setParent(view.contentItem());
    panel->setParentItem(view.contentItem());
    component.completeCreate();
}

} // namespace

ShellViews::ShellViews(App::Lifetime lifetime, std::shared_ptr<ViewModels::RootViewModel> root) : _root(std::move(root))
{
    if (!_root)
        throw std::invalid_argument("root");
    ApplyRenderer(ChooseRenderer(RendererInputs::FromProcess()));
    RegisterViews();
    _engine = std::make_unique<QQmlEngine>();
    Qml::PrepareEngine(*_engine);
    Ui::ThemeContext::Current().Host().SetRequestedThemeVariant(Ui::ThemeVariant::Dark);
    const QVariant rootViewModel = QVariant::fromValue<QObject *>(_root.get());

    if (lifetime == App::Lifetime::Desktop) {
        QQmlComponent component(_engine.get(), MainWindowUrl);
        std::unique_ptr<QObject> object(component.createWithInitialProperties({{QStringLiteral("dataContext"), rootViewModel}}));
        auto *window = qobject_cast<QQuickWindow *>(object.get());
        if (window == nullptr)
            throw ViewError(QStringLiteral("MainWindowView"), component.errors());
        object.release();
        _window.reset(window);
        // What QQuickView does for itself: what QML makes asynchronously is made between this
        // window's frames (without a controller it would never be made).
        _engine->setIncubationController(window->incubationController());
        if (auto *state = window->property("windowState").value<MainWindowState *>())
            state->Show();
        else
            window->show();
        return;
    }

    // The framebuffer has one surface: the root view fills it, without decorations.
    auto view = std::make_unique<QQuickView>(_engine.get(), nullptr);
    view->setInitialProperties({{QStringLiteral("viewModel"), rootViewModel}});
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setFlags(Qt::Window | Qt::FramelessWindowHint);
    view->setColor(Qt::black);
    view->setSource(RootViewUrl);
    if (view->status() != QQuickView::Ready || view->rootObject() == nullptr)
        throw ViewError(QStringLiteral("RootView"), view->errors());
    AddInputPanel(*_engine, *view);
    view->showFullScreen();
    _window = std::move(view);
}

ShellViews::~ShellViews()
{
    // The views go before the engine that made them.
    _window.reset();
    _engine.reset();
}

std::shared_ptr<void> ShellViews::Show(App::Lifetime lifetime, Hosting::ServiceProvider &services)
{
    using Controls::AttachedProperties::TouchKeyboardBehavior;
    using Controls::AttachedProperties::TouchKeyboardHandler;
    // The touch keyboard logs into the program's log while the views live.
    TouchKeyboardBehavior::SetHandler(std::make_shared<TouchKeyboardHandler>(
        Controls::AttachedProperties::CreatePlatformOnScreenKeyboard(),
        services.GetRequiredService<Corvanel::Platform::ILoggerFactory>()->CreateLogger(
            QString::fromLatin1(TouchKeyboardHandler::LoggerCategory))));
    try {
        auto views = std::shared_ptr<ShellViews>(new ShellViews(lifetime, services.GetRequiredService<ViewModels::RootViewModel>()),
                                                 [](ShellViews *views) {
                                                     delete views;
                                                     TouchKeyboardBehavior::SetHandler(nullptr);
                                                 });
        // The what's-new page names the hosts the providers really call.
        if (const auto environment = services.GetService<Helpers::Services::ProviderEnvironment>())
            WhatsNewContent::UseEndpoints(views->Engine(), environment->Endpoints);
        return views;
    } catch (...) {
        TouchKeyboardBehavior::SetHandler(nullptr);
        throw;
    }
}

} // namespace Corvanel::Weather::Views
