# SPDX-License-Identifier: MIT
# cmake -DQMLTYPES=<file> -P ResolveQmlFacadeTypes.cmake
# The observable-property macro declares each property's meta-object type as the trait
# "QmlFacade<T>::type", a text no QML tool can resolve. This rewrites those types in a module's
# type file into what the trait gives at run time: optionals as QVariant, shared models as
# pointers to their class, plain values as themselves. Anything it cannot name becomes QVariant,
# which the tools treat as untyped.
cmake_minimum_required(VERSION 3.25)
file(READ "${QMLTYPES}" _text)
set(_original "${_text}")
string(REGEX MATCHALL "type: \"::Corvanel::Extensions::MVVM::V2::QmlFacade<[^\"]*>::type\"" _uses "${_text}")
list(REMOVE_DUPLICATES _uses)

# Shared models by the names the classes use for them: the class QML sees.
set(_objects
    "CommandPointer=Corvanel::Extensions::MVVM::V2::CommandBase"
    "TabItemPointer=Corvanel::Weather::ViewModels::TabItemViewModel"
    "TabItemList=Corvanel::Extensions::MVVM::V2::ObservableCollectionBase"
    "LocationCollection=Corvanel::Extensions::MVVM::V2::ObservableCollectionBase"
    "LocationModel=Corvanel::Weather::Models::Implementation::Geocoding::AddressLocationModel"
    "AddressLocationPointer=Corvanel::Weather::Models::Implementation::Geocoding::AddressLocationModel"
    "Stores::DetailedForecastPointPtr=Corvanel::Weather::Models::Implementation::WeatherForecast::DetailedForecastPoint"
    "PrecipitationTilePtr=Corvanel::Weather::Models::Implementation::Precipitation::PrecipitationTile"
    "Stores::StatusStore=Corvanel::Weather::Stores::StatusStore"
    "Stores::PreferencesStore=Corvanel::Weather::Stores::PreferencesStore"
    "Stores::DialogStore=Corvanel::Weather::Stores::DialogStore"
    "QObject=QObject")
set(_plain QString bool double int QDateTime QDate QUrl QColor QStringList)

foreach(_use IN LISTS _uses)
    string(REGEX REPLACE "^type: \"::Corvanel::Extensions::MVVM::V2::QmlFacade<(.*)>::type\"$" "\\1" _inner "${_use}")
    string(REGEX REPLACE "^std::shared_ptr<(.*)>$" "\\1" _pointee "${_inner}")
    set(_resolved "type: \"QVariant\"")
    if(_inner IN_LIST _plain)
        set(_resolved "type: \"${_inner}\"")
    elseif(_inner MATCHES "^Units::|WindowStyleMode$")
        # Enumerations reach QML as their numbers.
        set(_resolved "type: \"int\"")
    else()
        foreach(_entry IN LISTS _objects)
            string(REPLACE "=" ";" _pair "${_entry}")
            list(GET _pair 0 _name)
            list(GET _pair 1 _class)
            if(_inner STREQUAL _name OR _pointee STREQUAL _name)
                set(_resolved "type: \"${_class}\"; isPointer: true")
            endif()
        endforeach()
    endif()
    string(REPLACE "${_use}" "${_resolved}" _text "${_text}")
endforeach()
# An unchanged file keeps its time, so what reads it is not made again.
if(NOT _text STREQUAL _original)
    file(WRITE "${QMLTYPES}" "${_text}")
endif()
