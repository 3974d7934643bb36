// SPDX-License-Identifier: MIT
#include "app/Services/Routing/Router.h"

#include "app/Hosting/IServiceProvider.h"
#include "app/Logging/LogEvents.h"
#include "app/Logging/LoggerExtensions.h"
#include "app/Services/Routing/IRouted.h"

#include "platform/Logging/ILoggerFactory.h"

#include <stdexcept>

namespace Corvanel::Weather::Services::Routing {

using Logging::LogEvents;
using Logging::LoggerExtensions;

namespace {

// The class name without its namespaces, as the log shows it.
QString SimpleName(const char *className)
{
    const QString name = QString::fromLatin1(className);
    // In "A::B::Name" the last separator is at index 4, so the text from index 6, "Name", is
    // returned. A name without a separator is kept whole.
    const auto separator = name.lastIndexOf(QStringLiteral("::"));
    return separator < 0 ? name : name.mid(separator + 2);
}

QString SimpleName(const QObject &object)
{
    return SimpleName(object.metaObject()->className());
}

} // namespace

// Logging is optional: without a logger factory in the container _logger stays null, which is why
// the log calls below are guarded.
Router::Router(const std::shared_ptr<Hosting::IServiceProvider> &serviceProvider)
{
    if (!serviceProvider)
        throw std::invalid_argument("Value cannot be null. (Parameter 'serviceProvider')");
    _serviceProvider = serviceProvider;
    if (auto factory = serviceProvider->GetService<Corvanel::Platform::ILoggerFactory>())
        _logger = factory->CreateLogger(QStringLiteral("Corvanel.Weather.Services.Routing.Router"));
    if (_logger)
        LoggerExtensions::ServiceStarted(*_logger, LogEvents::Router::ServiceStarted);
}

Router::~Router() = default;

void Router::Navigate(ActivatableViewModelPointer viewModel)
{
    if (!viewModel)
        throw std::invalid_argument("Value cannot be null. (Parameter 'viewModel')");
    // Navigating to the view model already shown adds no history entry and emits no signal.
    if (viewModel == _current) {
        if (_logger)
            LoggerExtensions::NavigationIgnored(*_logger, LogEvents::Router::NavigationIgnored);
        return;
    }
    // Done before the history and Current change, so the view model has its router by the time
    // observers hear of it. The pointer is empty when no shared_ptr owns the router.
    if (auto *routed = dynamic_cast<IRouted *>(viewModel.get()))
        routed->SetRouter(std::dynamic_pointer_cast<IRouter>(weak_from_this().lock()));

    ActivatableViewModelPointer previous = _current;
    _entries.push_back(viewModel);
    // The new entry is added first: the 51st makes the size 51, and the oldest is dropped to
    // return to 50.
    if (_entries.size() > static_cast<std::size_t>(MaxHistory)) {
        // This copy keeps the view model alive past the erase, so that it can still be disposed
        // and named in the log.
        ActivatableViewModelPointer oldest = _entries.front();
        _entries.erase(_entries.begin());
        DisposeViewModel(oldest);
        if (_logger)
            LoggerExtensions::NavigationHistoryExceeded(*_logger, LogEvents::Router::NavigationHistoryExceeded, MaxHistory);
    }
    SetCurrent(viewModel);
    if (_logger)
        LoggerExtensions::NavigatedTo(*_logger, LogEvents::Router::NavigatedTo, SimpleName(*viewModel));
    // Emitted last, when the history and Current already agree, so a handler sees the finished
    // state.
    Q_EMIT Navigated(this, NavigationEventArgs(previous, _current));
}

void Router::NavigateToType(const QMetaObject &viewModelType)
{
    std::shared_ptr<QObject> resolved;
    // If the container is gone, nothing is resolved and the call ends in the logic_error below.
    if (auto provider = _serviceProvider.lock())
        resolved = provider->GetServiceByClassName(QString::fromLatin1(viewModelType.className()));
    ActivatableViewModelPointer viewModel;
    // The instance must be of the requested type as well as activatable; failing either test
    // counts as not resolved.
    if (resolved && resolved->metaObject()->inherits(&viewModelType))
        viewModel = std::dynamic_pointer_cast<ViewModels::ActivatableViewModelBase>(resolved);
    if (!viewModel) {
        const QString name = SimpleName(viewModelType.className());
        if (_logger)
            LoggerExtensions::ViewModelResolveFailed(*_logger, LogEvents::Router::ViewModelResolveFailed, name);
        throw std::logic_error(("Can't create instance for " + name).toStdString());
    }
    Navigate(std::move(viewModel));
}

void Router::GoBack()
{
    // The last remaining entry cannot be left this way; Clear is what empties the history.
    if (_entries.size() <= 1) {
        if (_logger)
            LoggerExtensions::GoBackIgnored(*_logger, LogEvents::Router::GoBackIgnored);
        return;
    }
    ActivatableViewModelPointer last = _entries.back();
    _entries.pop_back();
    DisposeViewModel(last);
    // The view model left behind is already disposed, but this pointer keeps the object alive for
    // the signal's handlers.
    ActivatableViewModelPointer previous = _current;
    SetCurrent(_entries.empty() ? nullptr : _entries.back());
    if (_logger)
        LoggerExtensions::NavigatedBack(*_logger, LogEvents::Router::NavigatedBack,
                                        _current ? SimpleName(*_current) : QStringLiteral("null"));
    Q_EMIT Navigated(this, NavigationEventArgs(previous, _current));
}

void Router::Clear()
{
    // Walks a copy, because a view model's Dispose could call back into the router and change
    // _entries during the loop.
    const std::vector<ActivatableViewModelPointer> entries = _entries;
    for (const auto &entry : entries)
        DisposeViewModel(entry);
    _entries.clear();
    ActivatableViewModelPointer previous = _current;
    SetCurrent(nullptr);
    if (_logger)
        LoggerExtensions::NavigationHistoryCleared(*_logger, LogEvents::Router::NavigationHistoryCleared);
    Q_EMIT Navigated(this, NavigationEventArgs(previous, nullptr));
}

void Router::Dispose()
{
    // A repeated call returns here and so neither clears, emits nor logs again.
    if (_disposed)
        return;
    Clear();
    _disposed = true;
    if (_logger)
        LoggerExtensions::ServiceDisposed(*_logger, LogEvents::Router::ServiceDisposed);
}

void Router::SetCurrent(ActivatableViewModelPointer viewModel)
{
    // Changes of _current go through this one call, which gets the field itself together with its
    // property, so observers can be told.
    NotifyOfChange(CurrentProperty, std::move(viewModel), _current);
}

void Router::DisposeViewModel(const ActivatableViewModelPointer &viewModel)
{
    if (!viewModel)
        return;
    viewModel->Dispose();
    // The caller's shared pointer keeps the object alive after Dispose, so its class name can
    // still be read.
    if (_logger)
        LoggerExtensions::ViewModelDisposed(*_logger, LogEvents::Router::ViewModelDisposed, SimpleName(*viewModel));
}

} // namespace Corvanel::Weather::Services::Routing
