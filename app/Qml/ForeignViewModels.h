// SPDX-License-Identifier: MIT
#pragma once

#include "app/ViewModels/AddLocationModalViewModel.h"
#include "app/ViewModels/DashboardViewModel.h"
#include "app/ViewModels/LocationsViewModel.h"
#include "app/ViewModels/MainWindowViewModel.h"
#include "app/ViewModels/ModalContentDialogButton.h"
#include "app/ViewModels/ModalContentDialogViewModel.h"
#include "app/ViewModels/ModalDialogButton.h"
#include "app/ViewModels/ModalDialogViewModel.h"
#include "app/ViewModels/PollenViewModel.h"
#include "app/ViewModels/PrecipitationViewModel.h"
#include "app/ViewModels/PreferencesViewModel.h"
#include "app/ViewModels/RootViewModel.h"
#include "app/ViewModels/TabItemViewModel.h"
#include "app/ViewModels/TabViewModel.h"
#include "app/ViewModels/WhatsNewViewModel.h"
#include "app/ViewModels/Base/ActivatableViewModelBase.h"
#include "app/ViewModels/Base/ViewModelBase.h"

#include <QObject>
#include <QtQml/qqml.h>

// The shell, page and dialog view models, as views annotate their `viewModel` property.
namespace Corvanel::Weather::Qml {

// Registering a base class has its own use. A property annotated with it accepts any derived
// object, and the QML tools can follow a derived type's inherited properties only when the base is
// registered too. The struct merely carries the macros; the registered type is the one in
// QML_FOREIGN.
struct ForeignViewModelBase
{
    // Q_GADGET gives the struct the meta-object in which moc records the QML macros. The
    // registration also needs the full definition of the foreign class, so a forward declaration
    // cannot replace its include above.
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::ViewModels::ViewModelBase)
    QML_NAMED_ELEMENT(ViewModelBase)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignActivatableViewModelBase
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::ViewModels::ActivatableViewModelBase)
    QML_NAMED_ELEMENT(ActivatableViewModelBase)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignAddLocationModalViewModel
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::ViewModels::AddLocationModalViewModel)
    QML_NAMED_ELEMENT(AddLocationModalViewModel)
    QML_UNCREATABLE("Made in C++.")
};

// With a registered name, a view can declare its property as DashboardViewModel instead of var, so
// lookups on it can be checked and compiled ahead of time. Changing the QML name breaks the views
// that annotate with it, even when the C++ class keeps its own.
struct ForeignDashboardViewModel
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::ViewModels::DashboardViewModel)
    QML_NAMED_ELEMENT(DashboardViewModel)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignLocationsViewModel
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::ViewModels::LocationsViewModel)
    QML_NAMED_ELEMENT(LocationsViewModel)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignMainWindowViewModel
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::ViewModels::MainWindowViewModel)
    QML_NAMED_ELEMENT(MainWindowViewModel)
    QML_UNCREATABLE("Made in C++.")
};

// ModalDialogButton below is a different C++ class with its own registration. Exchanging the two
// QML names would still compile here but would point the annotations in QML at the wrong class.
struct ForeignModalContentDialogButton
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::ViewModels::ModalContentDialogButton)
    QML_NAMED_ELEMENT(ModalContentDialogButton)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignModalContentDialogViewModel
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::ViewModels::ModalContentDialogViewModel)
    QML_NAMED_ELEMENT(ModalContentDialogViewModel)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignModalDialogButton
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::ViewModels::ModalDialogButton)
    QML_NAMED_ELEMENT(ModalDialogButton)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignModalDialogViewModel
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::ViewModels::ModalDialogViewModel)
    QML_NAMED_ELEMENT(ModalDialogViewModel)
    QML_UNCREATABLE("Made in C++.")
};

// Registering the view model does not open the pollen groups it hands out by shared pointer. QML
// passes those through Records.pollenGroup, which returns the group as a value.
struct ForeignPollenViewModel
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::ViewModels::PollenViewModel)
    QML_NAMED_ELEMENT(PollenViewModel)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignPrecipitationViewModel
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::ViewModels::PrecipitationViewModel)
    QML_NAMED_ELEMENT(PrecipitationViewModel)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignPreferencesViewModel
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::ViewModels::PreferencesViewModel)
    QML_NAMED_ELEMENT(PreferencesViewModel)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignRootViewModel
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::ViewModels::RootViewModel)
    QML_NAMED_ELEMENT(RootViewModel)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignTabItemViewModel
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::ViewModels::TabItemViewModel)
    QML_NAMED_ELEMENT(TabItemViewModel)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignTabViewModel
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::ViewModels::TabViewModel)
    QML_NAMED_ELEMENT(TabViewModel)
    QML_UNCREATABLE("Made in C++.")
};

// A further view model needs the same three things: its header included above, a struct with
// Q_GADGET, and a QML name not yet used in this module.
struct ForeignWhatsNewViewModel
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::ViewModels::WhatsNewViewModel)
    QML_NAMED_ELEMENT(WhatsNewViewModel)
    QML_UNCREATABLE("Made in C++.")
};

} // namespace Corvanel::Weather::Qml
