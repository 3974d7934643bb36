# SPDX-License-Identifier: MIT
# The shell, page and dialog view models and their chart data (included by CMakeLists.txt).
list(APPEND APP_VIEWMODELS_SOURCES
    AddLocationModalViewModel.cpp
    AddLocationModalViewModel.h
    AddressSearch.h
    Charts/ChartLabelers.h
    Charts/ChartTicks.cpp
    Charts/ChartTicks.h
    Charts/DateTimePoint.h
    Charts/RectangularSection.h
    DashboardViewModel.cpp
    DashboardViewModel.h
    Guard.h
    LocationsViewModel.cpp
    LocationsViewModel.h
    MainWindowViewModel.h
    ModalContentDialogButton.cpp
    ModalContentDialogButton.h
    ModalContentDialogViewModel.cpp
    ModalContentDialogViewModel.h
    ModalDialogButton.cpp
    ModalDialogButton.h
    ModalDialogViewModel.cpp
    ModalDialogViewModel.h
    PageServiceAdapters.cpp
    PageServiceAdapters.h
    PollenForecastFetch.h
    PollenTypeGroupViewModel.cpp
    PollenTypeGroupViewModel.h
    PollenViewModel.cpp
    PollenViewModel.h
    PrecipitationGraph.cpp
    PrecipitationGraph.h
    PrecipitationViewModel.cpp
    PrecipitationViewModel.h
    PreferencesViewModel.cpp
    PreferencesViewModel.h
    RefreshFetch.h
    RootViewModel.cpp
    RootViewModel.h
    TabItemViewModel.cpp
    TabItemViewModel.h
    TabViewModel.cpp
    TabViewModel.h
    WhatsNewViewModel.h
)
list(APPEND APP_VIEWMODELS_PUBLIC_LIBS app_stores app_services app_caching app_converters app_logging platform weather)
