// SPDX-License-Identifier: MIT
#include "app/ViewModels/TabViewModel.h"

#include "app/Hosting/IServiceProvider.h"
#include "app/ViewModels/DashboardViewModel.h"
#include "app/ViewModels/Guard.h"
#include "app/ViewModels/LocationsViewModel.h"
#include "app/ViewModels/PollenViewModel.h"
#include "app/ViewModels/PrecipitationViewModel.h"
#include "app/ViewModels/PreferencesViewModel.h"
#include "app/ViewModels/WhatsNewViewModel.h"

namespace Corvanel::Weather::ViewModels {

using Stores::PreferencesStore;

namespace {

// Builds the main menu and finds its pages by meta-object. The constructor that takes a container
// wraps it in a resolver and delegates to the other one, which checks its members and calls
// Initialize. The tabs made there share one creator, which leads back through CreateViewModel to
// the resolver when a tab's content is read. Initialize ends in SetSelectedItem, which also writes
// to the status store, so the stores and the resolver must be in place before it runs.
TabViewModel::ServiceResolver ResolverOf(const std::shared_ptr<Hosting::IServiceProvider> &provider)
{
    Guard::NotNull(provider, "serviceProvider");
    // Weak: the container owns this view model.
    return [weak = std::weak_ptr<Hosting::IServiceProvider>(provider)](const QMetaObject &type) -> std::shared_ptr<QObject> {
        const auto container = weak.lock();
        if (!container)
            return nullptr;
        // The key is the class name with its namespaces, such as
        // Corvanel::Weather::ViewModels::PollenViewModel, so moving a page to another namespace
        // changes what the container is asked for.
        return container->GetServiceByClassName(QString::fromLatin1(type.className()));
    };
}

} // namespace

TabViewModel::TabViewModel(std::shared_ptr<Hosting::IServiceProvider> serviceProvider,
                           std::shared_ptr<Stores::StatusStore> statusStore,
                           std::shared_ptr<Stores::PreferencesStore> preferencesStore,
                           const QMetaObject *startPageType)
    : TabViewModel(ResolverOf(serviceProvider), std::move(statusStore), std::move(preferencesStore),
                   startPageType)
{
}

TabViewModel::TabViewModel(ServiceResolver serviceProvider,
                           std::shared_ptr<Stores::StatusStore> statusStore,
                           std::shared_ptr<Stores::PreferencesStore> preferencesStore,
                           const QMetaObject *startPageType)
    : _serviceProvider(std::move(serviceProvider))
    , _statusStore(std::move(statusStore))
    , _preferencesStore(std::move(preferencesStore))
{
    // The initializers have emptied the parameters, so the members are checked, before Initialize
    // dereferences them.
    Guard::NotNull(_serviceProvider, "serviceProvider");
    Guard::NotNull(_statusStore, "statusStore");
    Guard::NotNull(_preferencesStore, "preferencesStore");
    Initialize(startPageType);
}

std::shared_ptr<ViewModelBase> TabViewModel::CreateViewModel(const QMetaObject *viewModelType) const
{
    if (viewModelType == nullptr)
        return nullptr;
    // An object that is not a ViewModelBase becomes null here. The result shares ownership with
    // the pointer the resolver returned.
    return std::dynamic_pointer_cast<ViewModelBase>(_serviceProvider(*viewModelType));
}

void TabViewModel::Initialize(const QMetaObject *startPageType)
{
    // The tabs keep copies of the creator and may be held by others after this object is gone. The
    // creator captures a bare this, so it looks at the token first and returns null once that has
    // expired.
    const std::weak_ptr<int> alive = _alive;
    TabItemViewModel::ViewModelCreator creator = [this, alive](const QMetaObject *type) -> std::shared_ptr<ViewModelBase> {
        if (alive.expired())
            return nullptr;
        return CreateViewModel(type);
    };

    const auto &store = *_preferencesStore;
    // Made ahead of the other tabs because the subscription below needs a pointer to it, and the
    // only one whose visibility depends on the store.
    auto pollenTab = std::make_shared<TabItemViewModel>(
        QStringLiteral("POLLEN"), creator, &PollenViewModel::staticMetaObject,
        QStringLiteral("/Resources/Main_Menu/leaf-plant.svg"), store.ShowTextToolTips(), false, true,
        store.IsAtmosporeKeyValid());

    // Both captures are weak: a shared pointer to the store inside the store's own subscription
    // would be a cycle that keeps it alive.
    _preferencesStore->Subscribe(
        PreferencesStore::IsAtmosporeKeyValidProperty,
        [weakTab = std::weak_ptr<TabItemViewModel>(pollenTab),
         weakStore = std::weak_ptr<PreferencesStore>(_preferencesStore)](const QVariant &) {
            // The store's current value, not the one announced.
            const auto tab = weakTab.lock();
            const auto preferences = weakStore.lock();
            if (tab && preferences)
                tab->SetIsVisible(preferences->IsAtmosporeKeyValid());
        });

    // The caption tooltips read the desktop mode once, as the window decides its kiosk settings
    // once: a later change of the preference shows at the next start.
    auto tab = [&](const char *text, const QMetaObject &type, const char *icon) {
        // The tab keeps the address of the meta-object, which is static and lasts for the whole
        // run. The lambda captures by reference, so it must not be used after Initialize returns.
        return std::make_shared<TabItemViewModel>(QString::fromLatin1(text), creator, &type,
                                                  QString::fromLatin1(icon), store.ShowTextToolTips(),
                                                  false, true, true);
    };
    auto tabs = std::make_shared<Extensions::MVVM::V2::ObservableCollection<TabItemPointer>>();
    tabs->Add(tab("DASHBOARD", DashboardViewModel::staticMetaObject, "/Resources/Main_Menu/sun.svg"));
    tabs->Add(tab("PRECIPITATION", PrecipitationViewModel::staticMetaObject, "/Resources/Main_Menu/umbrella.svg"));
    // Added even while hidden, so it holds the third place and a key that becomes valid later only
    // has to change its visibility.
    tabs->Add(pollenTab);
    tabs->Add(tab("LOCATIONS", LocationsViewModel::staticMetaObject, "/Resources/Main_Menu/map.svg"));
    tabs->Add(tab("PREFERENCES", PreferencesViewModel::staticMetaObject, "/Resources/Main_Menu/settings.svg"));
    tabs->Add(tab("ABOUT", WhatsNewViewModel::staticMetaObject, "/Resources/Main_Menu/info-circle.svg"));
    SetTabs(tabs);

    TabItemPointer start;
    if (startPageType == nullptr) {
        start = tabs->At(0);
    } else {
        // Types are compared by address. LocationsViewModel's meta-object picks the fourth tab; a
        // type without a tab leaves start null, so nothing is selected and refreshing is turned
        // off.
        for (const auto &item : *tabs) {
            if (item->ViewModelType() == startPageType) {
                start = item;
                break;
            }
        }
    }
    SetSelectedItem(start);
}

void TabViewModel::SetSelectedItem(TabItemPointer value)
{
    // Worked out first, because the next statement moves value away and leaves it empty. A null
    // selection gives false.
    const bool dashboard = value && value->ViewModelType() == &DashboardViewModel::staticMetaObject;
    NotifyOfChange(SelectedItemProperty, std::move(value), m_SelectedItem);
    _statusStore->SetCanRefresh(dashboard);
}

} // namespace Corvanel::Weather::ViewModels
