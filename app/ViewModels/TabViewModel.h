// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Routing/IRouted.h"
#include "app/Services/Routing/IRouter.h"
#include "app/Stores/PreferencesStore.h"
#include "app/Stores/StatusStore.h"
#include "app/ViewModels/Base/ActivatableViewModelBase.h"
#include "app/ViewModels/TabItemViewModel.h"
#include "foundation/Models/ObservableCollection.h"

#include <QList>
#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>

namespace Corvanel::Weather::Hosting {
class IServiceProvider;
}

namespace Corvanel::Weather::ViewModels {

using TabItemPointer = std::shared_ptr<TabItemViewModel>;
// A list model, so the tab view can show it as it is.
using TabItemList = std::shared_ptr<Extensions::MVVM::V2::ObservableCollection<TabItemPointer>>;

// The main menu: six tabs in a fixed order and the selected one. The status bar's refresh
// button is usable only on the dashboard. Page view models come from the container, each the
// first time its tab's content is read.
class TabViewModel : public Corvanel::Weather::ViewModels::ActivatableViewModelBase, public Services::Routing::IRouted
{
    Q_OBJECT
    TAVELO_PROPERTY_AS(TabItemList, Corvanel::Extensions::MVVM::V2::ObservableCollectionBase*, Tabs)
    TAVELO_PROPERTY_CUSTOM_AS(TabItemPointer, Corvanel::Weather::ViewModels::TabItemViewModel*, SelectedItem)

public:
    // The container's look-up of a single instance by type, or null.
    using ServiceResolver = std::function<std::shared_ptr<QObject>(const QMetaObject &type)>;

    TabViewModel(std::shared_ptr<Hosting::IServiceProvider> serviceProvider,
                 std::shared_ptr<Stores::StatusStore> statusStore,
                 std::shared_ptr<Stores::PreferencesStore> preferencesStore,
                 const QMetaObject *startPageType = nullptr);
    TabViewModel(ServiceResolver serviceProvider, std::shared_ptr<Stores::StatusStore> statusStore,
                 std::shared_ptr<Stores::PreferencesStore> preferencesStore,
                 const QMetaObject *startPageType = nullptr);

    const TabItemPointer &SelectedItem() const { return m_SelectedItem; }
    void SetSelectedItem(TabItemPointer value);

    void SetRouter(std::weak_ptr<Services::Routing::IRouter> router) override { _router = std::move(router); }
    std::shared_ptr<Services::Routing::IRouter> Router() const { return _router.lock(); }

    void Initialize(const QMetaObject *startPageType);
    std::shared_ptr<ViewModelBase> CreateViewModel(const QMetaObject *viewModelType) const;

private:
    ServiceResolver _serviceProvider;
    std::shared_ptr<Stores::StatusStore> _statusStore;
    std::shared_ptr<Stores::PreferencesStore> _preferencesStore;
    std::weak_ptr<Services::Routing::IRouter> _router;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvanel::Weather::ViewModels
