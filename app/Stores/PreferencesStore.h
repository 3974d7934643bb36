// SPDX-License-Identifier: MIT
#pragma once

#include "app/Models/WindowStyleMode.h"
#include "app/Stores/IPreferencesReader.h"
#include "foundation/Commands/CommandBase.h"
#include "foundation/Interfaces/IDispatcher.h"
#include "foundation/Models/ModelBase.h"
#include "foundation/Models/ObservableCollection.h"
#include "platform/Threading/CancellationToken.h"
#include "platform/Threading/Task.h"
#include "weather/Models/Implementation/Geocoding/AddressLocationModel.h"
#include "weather/Models/Implementation/Units.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace Corvanel::Platform {
class WorkerPool;
}

namespace Corvanel::Weather::Stores {

namespace Units = ::Corvanel::Weather::Models::Implementation;
using LocationModel = ::Corvanel::Weather::Models::Implementation::Geocoding::AddressLocationModel;
using LocationCollection =
    ::Corvanel::Extensions::MVVM::V2::ObservableCollection<std::shared_ptr<LocationModel>>;

// The user's choices for the whole run: flags, refresh interval, window style, display units,
// the pollen-service key with its editing and test state, and the current and saved locations.
// The store never writes the preferences file; the program saves it at exit.
class PreferencesStore : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT

    TAVELO_PROPERTY_CUSTOM(bool, IsDesktopMode, true)
    TAVELO_PROPERTY(bool, IsRaspberryPi, false)
    TAVELO_PROPERTY(bool, UseBackendApi, false)
    TAVELO_READONLY_PROPERTY(bool, ShowTextToolTips)
    TAVELO_PROPERTY_AS(std::optional<int>, QVariant, SelectedRefreshInterval) // minutes; none: readers use 15
    TAVELO_PROPERTY_CUSTOM_AS(::Corvanel::Weather::Models::WindowStyleMode, QVariant, SelectedWindowStyle,
                           ::Corvanel::Weather::Models::WindowStyleMode::Default)
    TAVELO_PROPERTY(bool, IsTransparencyEnabled, false)
    TAVELO_PROPERTY_AS(Units::TemperatureUnits, Corvanel::Weather::Models::Implementation::TemperatureUnits, SelectedTemperatureUnit, Units::TemperatureUnits::Fahrenheit)
    TAVELO_PROPERTY_AS(Units::SoilMoistureUnits, Corvanel::Weather::Models::Implementation::SoilMoistureUnits, SelectedSoilMoistureUnit, Units::SoilMoistureUnits::Percent)
    TAVELO_PROPERTY_AS(Units::TimeFormatUnits, Corvanel::Weather::Models::Implementation::TimeFormatUnits, SelectedTimeFormatUnit, Units::TimeFormatUnits::TwelveHr)
    TAVELO_PROPERTY_AS(Units::DistanceUnits, Corvanel::Weather::Models::Implementation::DistanceUnits, SelectedDistanceUnit, Units::DistanceUnits::Imperial)
    TAVELO_PROPERTY_AS(Units::BarometerUnits, Corvanel::Weather::Models::Implementation::BarometerUnits, SelectedBarometerUnit, Units::BarometerUnits::InHg)
    TAVELO_PROPERTY_AS(Units::WindSpeedUnits, Corvanel::Weather::Models::Implementation::WindSpeedUnits, SelectedWindSpeedUnit, Units::WindSpeedUnits::Mph)
    TAVELO_PROPERTY_CUSTOM(QString, AtmosporeApiKey)
    TAVELO_PROPERTY_CUSTOM(bool, IsEditingAtmosporeKey, false)
    TAVELO_PROPERTY(bool, IsAtmosporeKeyValid, false)
    // Computed from the key and the editing state; the field is unused.
    TAVELO_PROPERTY_CUSTOM(QString, AtmosporeKeyDisplay)
    TAVELO_READONLY_PROPERTY(QString, AtmosporeKeyButtonLabel)
    TAVELO_PROPERTY_AS(std::shared_ptr<LocationModel>, Corvanel::Weather::Models::Implementation::Geocoding::AddressLocationModel*, CurrentLocation)
    TAVELO_PROPERTY_AS(std::shared_ptr<LocationCollection>, Corvanel::Extensions::MVVM::V2::ObservableCollectionBase*, Locations)

    // The fixed choices. QML sees the members as their numbers, which the commands accept.
    Q_PROPERTY(QList<int> RefreshIntervals READ RefreshIntervals CONSTANT FINAL)
    Q_PROPERTY(QVariantList WindowStyleModes READ qmlWindowStyleModes CONSTANT FINAL)
    Q_PROPERTY(QVariantList TemperatureUnits READ qmlTemperatureUnits CONSTANT FINAL)
    Q_PROPERTY(QVariantList SoilMoistureUnits READ qmlSoilMoistureUnits CONSTANT FINAL)
    Q_PROPERTY(QVariantList TimeFormatUnits READ qmlTimeFormatUnits CONSTANT FINAL)
    Q_PROPERTY(QVariantList DistanceUnits READ qmlDistanceUnits CONSTANT FINAL)
    Q_PROPERTY(QVariantList BarometerUnits READ qmlBarometerUnits CONSTANT FINAL)
    Q_PROPERTY(QVariantList WindSpeedUnits READ qmlWindSpeedUnits CONSTANT FINAL)

    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::CommandBase* SetWindowStyleCommand READ SetWindowStyleCommand CONSTANT FINAL)
    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::CommandBase* SetTemperatureUnitCommand READ SetTemperatureUnitCommand CONSTANT FINAL)
    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::CommandBase* SetSoilMoistureUnitCommand READ SetSoilMoistureUnitCommand CONSTANT FINAL)
    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::CommandBase* SetTimeFormatUnitCommand READ SetTimeFormatUnitCommand CONSTANT FINAL)
    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::CommandBase* SetDistanceUnitCommand READ SetDistanceUnitCommand CONSTANT FINAL)
    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::CommandBase* SetBarometerUnitCommand READ SetBarometerUnitCommand CONSTANT FINAL)
    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::CommandBase* SetWindSpeedUnitCommand READ SetWindSpeedUnitCommand CONSTANT FINAL)
    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::CommandBase* ToggleEditAtmosporeKeyCommand READ ToggleEditAtmosporeKeyCommand CONSTANT FINAL)

public:
    using CommandPointer = std::unique_ptr<::Corvanel::Extensions::MVVM::V2::CommandBase>;

    // The pollen service's key test: true when the service accepts the key. Blocking; it must
    // give up when the token fires (the store passes the test's 10-second limit in it).
    using ApiKeyTester = std::function<bool(const QString& apiKey, const Platform::CancellationToken& token)>;

    static constexpr std::chrono::seconds KeyTestLimit{10};

    struct Dependencies
    {
        // Reads the preferences file at construction; none: the defaults apply.
        std::shared_ptr<IPreferencesReader> Persistence;
        // None: every key counts as invalid.
        ApiKeyTester KeyTester;
        // Runs the key tests; none: the store makes a one-thread pool of its own when needed.
        std::shared_ptr<Platform::WorkerPool> Workers;
        // The UI thread, where a test started from the toggle applies its result; none: the
        // result applies on the thread the test ends on.
        std::shared_ptr<::Corvanel::Extensions::MVVM::V2::IDispatcher> Dispatcher;
    };

    // Builds the store and loads the preferences file (or the defaults). Never uses the network.
    explicit PreferencesStore(Dependencies dependencies = {});
    ~PreferencesStore() override;

    // Builds a store on the calling thread, moves it (with its commands) to home when given, and
    // completes once the start-up key test has ended.
    static Platform::Task<std::shared_ptr<PreferencesStore>> CreateAsync(Dependencies dependencies,
                                                                         QThread* home = nullptr);

    // The start-up key test: no request for an empty key (invalid); otherwise the test's answer,
    // applied on the thread the test ends on (nothing observes the store yet). A test that fails
    // counts as a refused key. Never fails.
    Platform::Task<void> InitializeAsync();

    // Loads the preferences file into the store, or applies the defaults when it cannot.
    void Load();
    void LoadDefaults();

    static QString MaskApiKey(const QString& key);

    // Viewing: enter editing. Editing: test the key and return to viewing with its answer. A
    // press while a test runs does nothing, and an answer for a key that was changed during its
    // test is dropped (editing goes on).
    void ToggleEditAtmosporeKeyAsync();

    // Setters of the computed and follow-up properties.
    void SetIsDesktopMode(bool value);
    void SetSelectedWindowStyle(::Corvanel::Weather::Models::WindowStyleMode value);
    void SetAtmosporeApiKey(QString value);
    void SetIsEditingAtmosporeKey(bool value);
    void SetAtmosporeKeyDisplay(QString value);

    bool IsDesktopMode() const { return m_IsDesktopMode; }
    bool ShowTextToolTips() const { return m_IsDesktopMode; }
    ::Corvanel::Weather::Models::WindowStyleMode SelectedWindowStyle() const { return m_SelectedWindowStyle; }
    const QString& AtmosporeApiKey() const { return m_AtmosporeApiKey; }
    bool IsEditingAtmosporeKey() const { return m_IsEditingAtmosporeKey; }
    QString AtmosporeKeyDisplay() const;
    QString AtmosporeKeyButtonLabel() const;

    const QList<int>& RefreshIntervals() const { return _refreshIntervals; }
    const QList<::Corvanel::Weather::Models::WindowStyleMode>& WindowStyleModes() const { return _windowStyleModes; }
    const QList<Units::TemperatureUnits>& TemperatureUnits() const { return _temperatureUnits; }
    const QList<Units::SoilMoistureUnits>& SoilMoistureUnits() const { return _soilMoistureUnits; }
    const QList<Units::TimeFormatUnits>& TimeFormatUnits() const { return _timeFormatUnits; }
    const QList<Units::DistanceUnits>& DistanceUnits() const { return _distanceUnits; }
    const QList<Units::BarometerUnits>& BarometerUnits() const { return _barometerUnits; }
    const QList<Units::WindSpeedUnits>& WindSpeedUnits() const { return _windSpeedUnits; }

    ::Corvanel::Extensions::MVVM::V2::CommandBase* SetWindowStyleCommand() const { return _setWindowStyleCommand.get(); }
    ::Corvanel::Extensions::MVVM::V2::CommandBase* SetTemperatureUnitCommand() const { return _setTemperatureUnitCommand.get(); }
    ::Corvanel::Extensions::MVVM::V2::CommandBase* SetSoilMoistureUnitCommand() const { return _setSoilMoistureUnitCommand.get(); }
    ::Corvanel::Extensions::MVVM::V2::CommandBase* SetTimeFormatUnitCommand() const { return _setTimeFormatUnitCommand.get(); }
    ::Corvanel::Extensions::MVVM::V2::CommandBase* SetDistanceUnitCommand() const { return _setDistanceUnitCommand.get(); }
    ::Corvanel::Extensions::MVVM::V2::CommandBase* SetBarometerUnitCommand() const { return _setBarometerUnitCommand.get(); }
    ::Corvanel::Extensions::MVVM::V2::CommandBase* SetWindSpeedUnitCommand() const { return _setWindSpeedUnitCommand.get(); }
    ::Corvanel::Extensions::MVVM::V2::CommandBase* ToggleEditAtmosporeKeyCommand() const { return _toggleEditAtmosporeKeyCommand.get(); }
    // Replace a command without announcing anything; nothing in the program uses them.
    void SetSetWindowStyleCommand(CommandPointer command) { Adopt(_setWindowStyleCommand, std::move(command)); }
    void SetSetTemperatureUnitCommand(CommandPointer command) { Adopt(_setTemperatureUnitCommand, std::move(command)); }
    void SetSetSoilMoistureUnitCommand(CommandPointer command) { Adopt(_setSoilMoistureUnitCommand, std::move(command)); }
    void SetSetTimeFormatUnitCommand(CommandPointer command) { Adopt(_setTimeFormatUnitCommand, std::move(command)); }
    void SetSetDistanceUnitCommand(CommandPointer command) { Adopt(_setDistanceUnitCommand, std::move(command)); }
    void SetSetBarometerUnitCommand(CommandPointer command) { Adopt(_setBarometerUnitCommand, std::move(command)); }
    void SetSetWindSpeedUnitCommand(CommandPointer command) { Adopt(_setWindSpeedUnitCommand, std::move(command)); }
    void SetToggleEditAtmosporeKeyCommand(CommandPointer command) { Adopt(_toggleEditAtmosporeKeyCommand, std::move(command)); }

    // A protected key read from the file that cannot be opened here. The file keeps it as it
    // is while the store has no key of its own (the key stays none until the user enters one);
    // it is never used as a key.
    const std::optional<QString>& UnopenedStoredApiKey() const { return _unopenedStoredApiKey; }
    void SetUnopenedStoredApiKey(std::optional<QString> stored) { _unopenedStoredApiKey = std::move(stored); }

private:
    Platform::Task<bool> RunKeyTest(const QString& key);
    void ApplyToggleResult(const QString& testedKey, bool valid);
    void Adopt(CommandPointer& slot, CommandPointer command);

    QVariantList qmlWindowStyleModes() const;
    QVariantList qmlTemperatureUnits() const;
    QVariantList qmlSoilMoistureUnits() const;
    QVariantList qmlTimeFormatUnits() const;
    QVariantList qmlDistanceUnits() const;
    QVariantList qmlBarometerUnits() const;
    QVariantList qmlWindSpeedUnits() const;

    Dependencies _dependencies;
    QList<int> _refreshIntervals;
    QList<::Corvanel::Weather::Models::WindowStyleMode> _windowStyleModes;
    QList<Units::TemperatureUnits> _temperatureUnits;
    QList<Units::SoilMoistureUnits> _soilMoistureUnits;
    QList<Units::TimeFormatUnits> _timeFormatUnits;
    QList<Units::DistanceUnits> _distanceUnits;
    QList<Units::BarometerUnits> _barometerUnits;
    QList<Units::WindSpeedUnits> _windSpeedUnits;

    CommandPointer _setWindowStyleCommand;
    CommandPointer _setTemperatureUnitCommand;
    CommandPointer _setSoilMoistureUnitCommand;
    CommandPointer _setTimeFormatUnitCommand;
    CommandPointer _setDistanceUnitCommand;
    CommandPointer _setBarometerUnitCommand;
    CommandPointer _setWindSpeedUnitCommand;
    CommandPointer _toggleEditAtmosporeKeyCommand;

    std::optional<QString> _unopenedStoredApiKey;
    bool _keyTestRunning = false; // UI thread only
    // Lets a posted test result see whether the store still exists.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvanel::Weather::Stores
