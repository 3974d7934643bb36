// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Routing/IRouter.h"
#include "app/Stores/DialogStore.h"
#include "app/Stores/PreferencesStore.h"
#include "app/Stores/StatusStore.h"
#include "app/ViewModels/Base/ViewModelBase.h"

#include <QObject>

#include <memory>

namespace Corvanel::Weather::ViewModels {

// The root layout's data context: the router whose current entry is the page shown, and the
// stores of the status bar and the modal dialogs. Creating it opens the tab menu.
class RootViewModel : public Corvanel::Weather::ViewModels::ViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* Router READ qmlRouter CONSTANT FINAL)
    Q_PROPERTY(Corvanel::Weather::Stores::PreferencesStore* PreferencesStore READ qmlPreferencesStore CONSTANT FINAL)
    TAVELO_PROPERTY_AS(std::shared_ptr<Stores::StatusStore>, Corvanel::Weather::Stores::StatusStore*, StatusStore)
    TAVELO_PROPERTY_AS(std::shared_ptr<Stores::DialogStore>, Corvanel::Weather::Stores::DialogStore*, DialogStore)

public:
    RootViewModel(std::shared_ptr<Services::Routing::IRouter> router,
                  std::shared_ptr<Stores::PreferencesStore> preferencesStore,
                  std::shared_ptr<Stores::StatusStore> statusStore,
                  std::shared_ptr<Stores::DialogStore> dialogStore);

    const std::shared_ptr<Services::Routing::IRouter> &Router() const { return _router; }
    const std::shared_ptr<Stores::PreferencesStore> &PreferencesStore() const { return _preferencesStore; }

private:
    QObject *qmlRouter() const { return dynamic_cast<QObject *>(_router.get()); }
    Stores::PreferencesStore *qmlPreferencesStore() const { return _preferencesStore.get(); }

    std::shared_ptr<Services::Routing::IRouter> _router;
    std::shared_ptr<Stores::PreferencesStore> _preferencesStore;
};

} // namespace Corvanel::Weather::ViewModels
