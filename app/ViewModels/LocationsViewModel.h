// SPDX-License-Identifier: MIT
#pragma once

#include "app/Stores/DialogStore.h"
#include "app/Stores/PreferencesStore.h"
#include "app/ViewModels/AddLocationModalViewModel.h"
#include "app/Services/AddressSearch.h"
#include "app/ViewModels/Base/ViewModelBase.h"
#include "app/ViewModels/ModalContentDialogViewModel.h"
#include "foundation/Commands/CommandBase.h"
#include "foundation/Interfaces/IDispatcher.h"
#include "platform/Logging/ILogger.h"
#include "platform/Logging/ILoggerFactory.h"
#include "platform/Threading/Task.h"

#include <memory>

namespace Corvanel::Weather::ViewModels {

using Services::AddressLocationPointer;

// The locations page: the saved locations, adding one found by an address search (content
// modal), making one current, and removing one after a confirmation (message modal).
class LocationsViewModel : public Corvanel::Weather::ViewModels::ViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(Corvanel::Weather::Stores::PreferencesStore* Preferences READ qmlPreferences CONSTANT FINAL)
    Q_PROPERTY(Corvanel::Weather::ViewModels::ModalContentDialogViewModel* AddLocationDialog READ qmlAddLocationDialog CONSTANT FINAL)
    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::CommandBase* AddLocationCommand READ AddLocationCommand CONSTANT FINAL)
    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::CommandBase* SetCurrentLocationCommand READ SetCurrentLocationCommand CONSTANT FINAL)
    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::CommandBase* DeleteLocationCommand READ DeleteLocationCommand CONSTANT FINAL)

public:
    // The address search and the UI thread's dispatcher are handed to each add-location dialog.
    LocationsViewModel(std::shared_ptr<Stores::PreferencesStore> preferences,
                       std::shared_ptr<Stores::DialogStore> dialogStore,
                       std::shared_ptr<Platform::ILogger> logger,
                       std::shared_ptr<Platform::ILoggerFactory> loggerFactory,
                       Services::AddressSearch addressSearch,
                       std::shared_ptr<Extensions::MVVM::V2::IDispatcher> dispatcher);
    // Members go in reverse order of declaration, so the commands are destroyed before the dialog,
    // the preferences and the dispatcher declared above them.
    ~LocationsViewModel() override;

    // Hands out a reference to the member itself; a caller that may outlive this view model has to
    // copy the shared pointer.
    const std::shared_ptr<Stores::PreferencesStore> &Preferences() const { return _preferences; }
    const std::shared_ptr<ModalContentDialogViewModel> &AddLocationDialog() const { return _addLocationDialog; }
    // The command stays owned by this view model, so the pointer is good only as long as the view
    // model lives. The property is CONSTANT and has no change signal: the command must not be
    // replaced once a view has read it.
    Extensions::MVVM::V2::CommandBase *AddLocationCommand() const { return _addLocationCommand.get(); }
    Extensions::MVVM::V2::CommandBase *SetCurrentLocationCommand() const { return _setCurrentLocationCommand.get(); }
    Extensions::MVVM::V2::CommandBase *DeleteLocationCommand() const { return _deleteLocationCommand.get(); }

    bool CanSelectLocation(const AddressLocationPointer &location) const;
    bool CanDeleteLocation(const AddressLocationPointer &location) const;
    // Static, so it works from the given location alone and can be called without a page.
    static QString GetLocationText(const AddressLocationPointer &location);

    void AddLocation();
    void CloseAddLocation();
    void SetCurrentLocation(const AddressLocationPointer &location);
    // Completes once the confirmation is open; the choice arrives through its buttons.
    Platform::Task<void> DeleteLocationAsync(const AddressLocationPointer &location);
    void DeleteLocationConfirmed(const AddressLocationPointer &location);

    // The dialog view model of the open add-location dialog, if any.
    const std::shared_ptr<AddLocationModalViewModel> &OpenAddLocationModal() const { return _addLocationModal; }

private:
    // Takes no argument, so what it confirms has to come from the object's own state.
    void ConfirmAddLocation();
    void RaiseLocationCommandsChanged();
    // The Q_PROPERTY type is a raw pointer while the member is a shared one, hence this second
    // getter for QML. Reading a property does not pass ownership to the QML engine.
    Stores::PreferencesStore *qmlPreferences() const { return _preferences.get(); }
    ModalContentDialogViewModel *qmlAddLocationDialog() const { return _addLocationDialog.get(); }

    std::shared_ptr<Stores::DialogStore> _dialogStore;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Platform::ILoggerFactory> _loggerFactory;
    // Kept as a member because it is needed again for each add-location dialog, not just during
    // construction.
    Services::AddressSearch _addressSearch;
    std::shared_ptr<Extensions::MVVM::V2::IDispatcher> _dispatcher;
    std::shared_ptr<Stores::PreferencesStore> _preferences;
    // Exposed through a CONSTANT property, so this one object has to serve every opening of the
    // dialog; what varies per opening is _addLocationModal.
    std::shared_ptr<ModalContentDialogViewModel> _addLocationDialog;
    // Null while no add-location dialog is open, so users of OpenAddLocationModal have to test it
    // first.
    std::shared_ptr<AddLocationModalViewModel> _addLocationModal;
    std::unique_ptr<Extensions::MVVM::V2::CommandBase> _addLocationCommand;
    std::unique_ptr<Extensions::MVVM::V2::CommandBase> _setCurrentLocationCommand;
    std::unique_ptr<Extensions::MVVM::V2::CommandBase> _deleteLocationCommand;
    // Lifetime marker: a weak pointer taken from it expires with this object. Being declared last
    // it is destroyed first, so such a pointer has already expired while the other members are
    // torn down. Keep it last when adding members.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvanel::Weather::ViewModels
