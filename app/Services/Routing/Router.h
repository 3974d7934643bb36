// SPDX-License-Identifier: MIT
#pragma once

#include "app/Hosting/IDisposable.h"
#include "app/Services/Routing/IRouter.h"
#include "app/Services/Routing/NavigationEventArgs.h"
#include "foundation/Models/ModelBase.h"

#include "platform/Logging/ILogger.h"

#include <memory>
#include <vector>

namespace Corvanel::Weather::Hosting {
class IServiceProvider;
}

namespace Corvanel::Weather::Services::Routing {

using ActivatableViewModelPointer = std::shared_ptr<ViewModels::ActivatableViewModelBase>;

// The router: a history of at most 50 view models, oldest first, whose last entry is Current.
// A view model leaving the history is disposed. Used on the UI thread only.
class Router : public Corvanel::Extensions::MVVM::V2::ModelBase, public IRouter, public Corvanel::Weather::IDisposable
{
    Q_OBJECT
    TAVELO_READONLY_PROPERTY_AS(ActivatableViewModelPointer, Corvanel::Weather::ViewModels::ActivatableViewModelBase*, Current)

public:
    static constexpr int MaxHistory = 50;

    // Resolves view models by type from the container (held weakly: the container owns the
    // router); throws std::invalid_argument naming "serviceProvider" when there is none.
    explicit Router(const std::shared_ptr<Hosting::IServiceProvider> &serviceProvider);
    ~Router() override;

    const ActivatableViewModelPointer &Current() const { return _current; }
    bool CanGoBack() const { return _entries.size() > 1; }
    int HistoryCount() const { return static_cast<int>(_entries.size()); }
    // The live history, oldest first (read-only).
    const std::vector<ActivatableViewModelPointer> &History() const { return _entries; }

    using IRouter::Navigate;
    void Navigate(ActivatableViewModelPointer viewModel) override;
    void GoBack() override;
    void Clear() override;
    void Dispose() override;

Q_SIGNALS:
    // After each navigation, going back and clearing; the sender is the router.
    void Navigated(QObject *sender, const Corvanel::Weather::Services::Routing::NavigationEventArgs &e);

protected:
    void NavigateToType(const QMetaObject &viewModelType) override;

private:
    void SetCurrent(ActivatableViewModelPointer viewModel);
    void DisposeViewModel(const ActivatableViewModelPointer &viewModel);

    std::vector<ActivatableViewModelPointer> _entries;
    std::weak_ptr<Hosting::IServiceProvider> _serviceProvider;
    std::shared_ptr<Corvanel::Platform::ILogger> _logger;
    bool _disposed = false;
    ActivatableViewModelPointer _current;
};

} // namespace Corvanel::Weather::Services::Routing
