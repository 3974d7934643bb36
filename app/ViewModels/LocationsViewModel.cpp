// SPDX-License-Identifier: MIT
#include "app/ViewModels/LocationsViewModel.h"

#include "app/Logging/LogEvents.h"
#include "app/Logging/LoggerExtensions.h"
#include "app/ViewModels/Guard.h"
#include "app/ViewModels/ModalDialogViewModel.h"
#include "foundation/Commands/RelayCommand.h"
#include "foundation/Commands/RelayCommandT.h"
#include "platform/Culture/Culture.h"

namespace Corvanel::Weather::ViewModels {

using Extensions::MVVM::V2::RelayCommand;
using Extensions::MVVM::V2::RelayCommandT;
using Logging::LogEvents;
using Logging::LoggerExtensions;
using Stores::PreferencesStore;

// Runs the page of saved locations: adding one through a dialog, making one current and deleting
// one after a confirmation. The preferences store holds the list and the current location; the
// command checks read both, and changes to either make the commands ask again. Adding goes from
// AddLocation to ConfirmAddLocation or CloseAddLocation, with _addLocationModal carrying the pick.
// Deleting goes from DeleteLocationAsync through the question to DeleteLocationConfirmed, which
// checks again. Exceptions while adding, selecting or removing are logged there.
LocationsViewModel::LocationsViewModel(std::shared_ptr<Stores::PreferencesStore> preferences,
                                       std::shared_ptr<Stores::DialogStore> dialogStore,
                                       std::shared_ptr<Platform::ILogger> logger,
                                       std::shared_ptr<Platform::ILoggerFactory> loggerFactory,
                                       Services::AddressSearch addressSearch,
                                       std::shared_ptr<Extensions::MVVM::V2::IDispatcher> dispatcher)
{
    Guard::NotNull(preferences, "preferences");
    Guard::NotNull(dialogStore, "dialogStore");
    Guard::NotNull(logger, "logger");
    Guard::NotNull(loggerFactory, "loggerFactory");
    Guard::NotNull(addressSearch, "addressSearch");
    Guard::NotNull(dispatcher, "dispatcher");
    _preferences = std::move(preferences);
    _dialogStore = std::move(dialogStore);
    _logger = std::move(logger);
    _loggerFactory = std::move(loggerFactory);
    _addressSearch = std::move(addressSearch);
    _dispatcher = std::move(dispatcher);
    // Fetched once and reused for each add: AddLocation fills it and CloseAddLocation empties it.
    _addLocationDialog = _dialogStore->ModalContentDialog();

    _addLocationCommand = std::make_unique<RelayCommand>([this] { AddLocation(); });
    _setCurrentLocationCommand = std::make_unique<RelayCommandT<AddressLocationPointer>>(
        [this](AddressLocationPointer location) { SetCurrentLocation(location); },
        [this](AddressLocationPointer location) { return CanSelectLocation(location); });
    // The task is abandoned because the command does not wait for the answer to the question.
    _deleteLocationCommand = std::make_unique<RelayCommandT<AddressLocationPointer>>(
        [this](AddressLocationPointer location) { DeleteLocationAsync(location).Abandon(); },
        [this](AddressLocationPointer location) { return CanDeleteLocation(location); });

    // The list's buttons follow the saved list and the current location.
    const std::weak_ptr<int> alive = _alive;
    // The subscriptions are not undone in this class, so the callback tests the token before
    // touching this; the store is shared and may live longer.
    const auto follow = [this, alive](const QVariant &) {
        if (!alive.expired())
            RaiseLocationCommandsChanged();
    };
    _preferences->Subscribe(PreferencesStore::LocationsProperty, follow);
    _preferences->Subscribe(PreferencesStore::CurrentLocationProperty, follow);
}

LocationsViewModel::~LocationsViewModel() = default;

// Both commands are announced because a new current location changes both answers: it can no
// longer be selected or deleted itself, while the previous one becomes selectable again.
void LocationsViewModel::RaiseLocationCommandsChanged()
{
    _setCurrentLocationCommand->RaiseCanExecuteChanged();
    _deleteLocationCommand->RaiseCanExecuteChanged();
}

bool LocationsViewModel::CanSelectLocation(const AddressLocationPointer &location) const
{
    // Compares pointers, not keys, so a different object for the same place still counts as
    // selectable.
    return location && location != _preferences->CurrentLocation();
}

bool LocationsViewModel::CanDeleteLocation(const AddressLocationPointer &location) const
{
    const auto &locations = _preferences->Locations();
    // At least two locations must be saved, so the last one stays even when it is not the current
    // one. A null location or a null list gives false.
    return location && locations && locations->Count() > 1 && location != _preferences->CurrentLocation();
}

QString LocationsViewModel::GetLocationText(const AddressLocationPointer &location)
{
    // Only city and state are tested; a blank country or coordinate goes into the text as it is.
    if (!location || location->City().trimmed().isEmpty() || location->State().trimmed().isEmpty())
        return QStringLiteral("Unknown Location");
    // City "Toronto", state "Ontario", country "Canada", latitude "43.7" and longitude "-79.4"
    // give "TORONTO, Ontario, Canada  [43.7, -79.4]".
    return Platform::Culture::Current().ToUpper(location->City()) + QStringLiteral(", ") + location->State() +
           QStringLiteral(", ") + location->Country() + QStringLiteral("  [") + location->Latitude() +
           QStringLiteral(", ") + location->Longitude() + QStringLiteral("]");
}

void LocationsViewModel::AddLocation()
{
    // A new view model for each opening, so no query, matches or pick carry over from the last
    // one.
    auto modal = std::make_shared<AddLocationModalViewModel>(
        _preferences, _addressSearch, _dispatcher,
        _loggerFactory->CreateLogger(QStringLiteral("Corvanel.Weather.ViewModels.AddLocationModalViewModel")));
    // ConfirmAddLocation reads the pick from here when Okay is pressed.
    _addLocationModal = modal;

    auto cancel = std::make_shared<ModalContentDialogButton>(
        QStringLiteral("Cancel"), std::make_shared<RelayCommand>([this] { CloseAddLocation(); }), true,
        /*isCancel=*/true);
    // Okay is enabled only while something is picked: this sets the starting state, and the
    // subscription below follows later changes.
    auto okay = std::make_shared<ModalContentDialogButton>(
        QStringLiteral("Okay"), std::make_shared<RelayCommand>([this] { ConfirmAddLocation(); }),
        modal->SelectedLocation() != nullptr);
    // The modal holds this subscription, so a strong pointer to the modal inside it would keep the
    // modal alive through itself.
    modal->Subscribe(AddLocationModalViewModel::SelectedLocationProperty,
                     [weakButton = std::weak_ptr<ModalContentDialogButton>(okay),
                      weakModal = std::weak_ptr<AddLocationModalViewModel>(modal)](const QVariant &) {
                         const auto button = weakButton.lock();
                         const auto dialog = weakModal.lock();
                         if (button && dialog)
                             button->SetIsEnabled(dialog->SelectedLocation() != nullptr);
                     });

    _addLocationDialog->SetTitle(QStringLiteral("Add Location"));
    _addLocationDialog->SetContent(modal);
    // Cleared first, so that buttons left from an earlier use do not stand beside the new ones.
    _addLocationDialog->Buttons().Clear();
    _addLocationDialog->Buttons().Add(cancel);
    _addLocationDialog->Buttons().Add(okay);
    // Opened last, when title, content and buttons are all in place.
    _addLocationDialog->SetIsOpen(true);
}

void LocationsViewModel::ConfirmAddLocation()
{
    // No branch returns early, so the dialog closes whether the location was added, was already
    // saved, was missing or caused an exception.
    try {
        const AddressLocationPointer selection = _addLocationModal ? _addLocationModal->SelectedLocation() : nullptr;
        const auto locations = _preferences->Locations();
        if (!selection) {
            LoggerExtensions::AddLocationNoSelection(*_logger, LogEvents::Locations::AddLocationNoSelection);
        } else if (!locations) {
            LoggerExtensions::AddLocationNullList(*_logger, LogEvents::Locations::AddLocationNullList);
        } else {
            bool exists = false;
            for (const auto &saved : *locations) {
                // Two missing keys count as the same place.
                if (saved && saved->Key() == selection->Key()) {
                    exists = true;
                    break;
                }
            }
            if (exists) {
                LoggerExtensions::LocationAlreadyExists(*_logger, LogEvents::Locations::LocationAlreadyExists,
                                                        selection->City(), selection->State());
            } else {
                // Changes the store's own list in place. The current location stays as it was:
                // adding does not select.
                locations->Add(selection);
                LoggerExtensions::LocationAdded(*_logger, LogEvents::Locations::LocationAdded, selection->City(),
                                                selection->State(), selection->Country(), selection->Latitude(),
                                                selection->Longitude());
            }
        }
    } catch (...) {
        LoggerExtensions::AddLocationFailed(*_logger, LogEvents::Locations::AddLocationFailed,
                                            Platform::LogException::From(std::current_exception()));
    }
    CloseAddLocation();
}

void LocationsViewModel::CloseAddLocation()
{
    // Closed before it is emptied, so the dialog is not open while its title, content and buttons
    // go.
    _addLocationDialog->SetIsOpen(false);
    _addLocationDialog->SetTitle(QString());
    _addLocationDialog->SetContent(nullptr);
    _addLocationDialog->Buttons().Clear();
    // Drops the pick as well, so ConfirmAddLocation must read it before calling this.
    _addLocationModal.reset();
}

void LocationsViewModel::SetCurrentLocation(const AddressLocationPointer &location)
{
    // Tested outside the try, because both the log entries and the catch below read the location's
    // fields.
    if (!location) {
        LoggerExtensions::SetLocationNull(*_logger, LogEvents::Locations::SetLocationNull);
        return;
    }
    try {
        // Logged before the change, so the choice is on record even if a later step throws.
        LoggerExtensions::LocationSelected(*_logger, LogEvents::Locations::LocationSelected, location->City(),
                                           location->State(), location->Country(), location->Latitude(),
                                           location->Longitude());
        // Comes before the list is looked at, so the current location changes even when there is
        // no saved list.
        _preferences->SetCurrentLocation(location);
        const auto locations = _preferences->Locations();
        if (!locations) {
            LoggerExtensions::UpdateSelectionNullList(*_logger, LogEvents::Locations::UpdateSelectionNullList);
            return;
        }
        for (const auto &saved : *locations) {
            // The mark goes by key: with saved keys A, B and C, choosing B sets false, true,
            // false. Entries that share the chosen key are all marked.
            if (saved)
                saved->SetIsSelected(saved->Key() == location->Key());
            RaiseLocationCommandsChanged();
        }
    } catch (...) {
        // Logged and not passed on: the page stays usable.
        LoggerExtensions::SetLocationFailed(*_logger, LogEvents::Locations::SetLocationFailed,
                                            Platform::LogException::From(std::current_exception()),
                                            location->City(), location->State());
    }
}

Platform::Task<void> LocationsViewModel::DeleteLocationAsync(const AddressLocationPointer &location)
{
    const auto modal = _dialogStore->ModalDialog();
    // Checked before asking, so no question appears for a location that cannot be deleted. Without
    // a dialog there is no way to confirm, so nothing is deleted.
    if (!CanDeleteLocation(location) || !modal)
        return Platform::Task<void>::CompletedTask();
    const QString message = QStringLiteral("Are you sure you want to remove location:\n\"%1\"?")
                                .arg(GetLocationText(location));
    // The buttons given to the dialog close it through this, and a weak pointer keeps them from
    // owning it. If the dialog is already gone, closing is a completed task.
    const std::weak_ptr<ModalDialogViewModel> weakModal = modal;
    const auto close = [weakModal]() -> Platform::Task<void> {
        const auto dialog = weakModal.lock();
        return dialog ? dialog->CloseAsync() : Platform::Task<void>::CompletedTask();
    };
    const std::weak_ptr<int> alive = _alive;
    // Cancel has no work of its own; its only effect is the close step it shares with Okay.
    auto cancel = std::make_shared<ModalDialogButton>(
        QStringLiteral("Cancel"), [] { return Platform::Task<void>::CompletedTask(); }, close, modal->Dispatcher());
    // The button runs on the UI thread, where the saved list is bound.
    auto okay = std::make_shared<ModalDialogButton>(
        QStringLiteral("Okay"),
        [this, alive, location] {
            // The question may be answered after the page's view model is gone; Okay then deletes
            // nothing and just completes.
            if (!alive.expired())
                DeleteLocationConfirmed(location);
            return Platform::Task<void>::CompletedTask();
        },
        close, modal->Dispatcher());
    return modal->ShowAsync(QStringLiteral("Remove Location"), message, {cancel, okay});
}

void LocationsViewModel::DeleteLocationConfirmed(const AddressLocationPointer &location)
{
    if (!location)
        return;
    try {
        // Things may have changed while the question was open. With two locations saved, removing
        // the other one meanwhile leaves one, Count() > 1 is false and the deletion is refused.
        if (!CanDeleteLocation(location)) {
            LoggerExtensions::DeleteValidationFailed(*_logger, LogEvents::Locations::DeleteValidationFailed,
                                                     location->City(), location->State());
            return;
        }
        const auto locations = _preferences->Locations();
        if (!locations) {
            LoggerExtensions::DeleteNullList(*_logger, LogEvents::Locations::DeleteNullList);
            return;
        }
        // CanDeleteLocation does not test whether the location is in the list, so one that has
        // already been removed is noticed only here.
        if (!locations->Remove(location)) {
            LoggerExtensions::DeleteNotFound(*_logger, LogEvents::Locations::DeleteNotFound, location->City(),
                                             location->State());
            return;
        }
        LoggerExtensions::LocationDeleted(*_logger, LogEvents::Locations::LocationDeleted, location->City(),
                                          location->State(), location->Country(), location->Latitude(),
                                          location->Longitude());
    } catch (...) {
        // The location is not null here, since that was tested before the try, so its city and
        // state can be logged.
        LoggerExtensions::DeleteLocationFailed(*_logger, LogEvents::Locations::DeleteLocationFailed,
                                               Platform::LogException::From(std::current_exception()),
                                               location->City(), location->State());
    }
}

} // namespace Corvanel::Weather::ViewModels
