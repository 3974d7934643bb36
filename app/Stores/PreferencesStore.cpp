// SPDX-License-Identifier: MIT
#include "app/Stores/PreferencesStore.h"

#include "app/Models/PreferenceEnumerations.h"
#include "foundation/Commands/RelayCommand.h"
#include "foundation/Commands/RelayCommandT.h"
#include "platform/Threading/WorkerPool.h"

#include <QThread>

namespace Corvanel::Weather::Stores {

using ::Corvanel::Extensions::MVVM::V2::RelayCommand;
using ::Corvanel::Extensions::MVVM::V2::RelayCommandT;
using ::Corvanel::Weather::Models::PreferenceMembers;
using ::Corvanel::Weather::Models::WindowStyleMode;

namespace {

// Holds the user's preferences and announces their changes. The constructor builds the choice
// lists and commands, then loads the preferences through the reader or falls back to defaults.
// Setters with dependent values also set or announce those. The start-up check and the end of
// editing both test the key through RunKeyTest on a worker pool, and their completions check
// _alive before changing the store. The toggle also posts its result through the dispatcher when
// there is one, and _keyTestRunning blocks a second toggle test until that result is applied.
template <typename E>
QList<E> AllMembers()
{
    const auto& all = PreferenceMembers<E>::All;
    return QList<E>(all.begin(), all.end());
}

// Keeps the order of the typed list, so an index means the same member in both.
template <typename E>
QVariantList AsNumbers(const QList<E>& members)
{
    QVariantList numbers;
    numbers.reserve(members.size());
    for (E member : members)
        numbers.append(static_cast<int>(member));
    return numbers;
}

std::shared_ptr<LocationModel> CreateDefaultLocation()
{
    auto location = std::make_shared<LocationModel>();
    location->SetCity(QStringLiteral("Shepherdstown"));
    location->SetCounty(QStringLiteral("Jefferson"));
    location->SetState(QStringLiteral("WV"));
    location->SetZip(QStringLiteral("25443"));
    location->SetCountry(QStringLiteral("US"));
    location->SetLatitude(QStringLiteral("39.4301"));
    location->SetLongitude(QStringLiteral("-77.80416"));
    location->SetKey(QStringLiteral("MzkuNDMwMSwtNzcuODA0MTY="));
    // Selected because LoadDefaults makes it the current location.
    location->SetIsSelected(true);
    return location;
}

} // namespace

PreferencesStore::PreferencesStore(Dependencies dependencies)
    : _dependencies(std::move(dependencies)),
      _refreshIntervals{10, 15, 30, 60, 90},
      _windowStyleModes(AllMembers<WindowStyleMode>()),
      _temperatureUnits(AllMembers<Units::TemperatureUnits>()),
      _soilMoistureUnits(AllMembers<Units::SoilMoistureUnits>()),
      _timeFormatUnits(AllMembers<Units::TimeFormatUnits>()),
      _distanceUnits(AllMembers<Units::DistanceUnits>()),
      _barometerUnits(AllMembers<Units::BarometerUnits>()),
      _windSpeedUnits(AllMembers<Units::WindSpeedUnits>())
{
    // The lambdas may capture this unguarded: the store owns the commands, so they go when it
    // goes.
    Adopt(_setTemperatureUnitCommand, std::make_unique<RelayCommandT<Units::TemperatureUnits>>(
                                          [this](Units::TemperatureUnits value) { SetSelectedTemperatureUnit(value); }));
    Adopt(_setSoilMoistureUnitCommand, std::make_unique<RelayCommandT<Units::SoilMoistureUnits>>(
                                           [this](Units::SoilMoistureUnits value) { SetSelectedSoilMoistureUnit(value); }));
    Adopt(_setTimeFormatUnitCommand, std::make_unique<RelayCommandT<Units::TimeFormatUnits>>(
                                         [this](Units::TimeFormatUnits value) { SetSelectedTimeFormatUnit(value); }));
    Adopt(_setDistanceUnitCommand, std::make_unique<RelayCommandT<Units::DistanceUnits>>(
                                       [this](Units::DistanceUnits value) { SetSelectedDistanceUnit(value); }));
    Adopt(_setBarometerUnitCommand, std::make_unique<RelayCommandT<Units::BarometerUnits>>(
                                        [this](Units::BarometerUnits value) { SetSelectedBarometerUnit(value); }));
    Adopt(_setWindSpeedUnitCommand, std::make_unique<RelayCommandT<Units::WindSpeedUnits>>(
                                        [this](Units::WindSpeedUnits value) { SetSelectedWindSpeedUnit(value); }));
    Adopt(_setWindowStyleCommand, std::make_unique<RelayCommandT<WindowStyleMode>>(
                                      [this](WindowStyleMode value) { SetSelectedWindowStyle(value); }));
    Adopt(_toggleEditAtmosporeKeyCommand,
          std::make_unique<RelayCommand>([this] { ToggleEditAtmosporeKeyAsync(); }));
    // Last, because the reader is handed this object and needs its lists and commands in place.
    Load();
}

PreferencesStore::~PreferencesStore() = default;

// A command has both a slot and a QObject parent, yet is deleted once: the slots are destroyed
// before the QObject base deletes its children, and a deleted child removes itself from its
// parent.
void PreferencesStore::Adopt(CommandPointer& slot, CommandPointer command)
{
    // As children the commands follow the store to the UI thread.
    if (command)
        command->setParent(this);
    // Destroys the command held before, so raw pointers taken from its getter end here.
    slot = std::move(command);
}

void PreferencesStore::Load()
{
    // Values set by a reader that then returns false are overwritten, but only those LoadDefaults
    // sets; the editing state, key validity and unopened stored key stay as they are.
    if (!_dependencies.Persistence || !_dependencies.Persistence->LoadPreferences(*this))
        LoadDefaults();
}

void PreferencesStore::LoadDefaults()
{
    SetIsDesktopMode(true);
    SetIsRaspberryPi(false);
    SetUseBackendApi(false);
    SetSelectedRefreshInterval(15);
    SetSelectedWindowStyle(WindowStyleMode::Default);
    // Must follow the window style, whose setter overwrites transparency.
    SetIsTransparencyEnabled(false);
    SetSelectedTemperatureUnit(Units::TemperatureUnits::Fahrenheit);
    SetSelectedSoilMoistureUnit(Units::SoilMoistureUnits::Percent);
    SetSelectedTimeFormatUnit(Units::TimeFormatUnits::TwelveHr);
    SetSelectedDistanceUnit(Units::DistanceUnits::Imperial);
    SetSelectedBarometerUnit(Units::BarometerUnits::InHg);
    SetSelectedWindSpeedUnit(Units::WindSpeedUnits::Mph);
    auto location = CreateDefaultLocation();
    // The same object is the current location and the list's only entry, so an edit through one
    // shows in the other.
    SetCurrentLocation(location);
    SetLocations(std::make_shared<LocationCollection>(std::vector<std::shared_ptr<LocationModel>>{location}));
    SetAtmosporeApiKey(QStringLiteral(""));
}

void PreferencesStore::SetIsDesktopMode(bool value)
{
    NotifyOfChange(IsDesktopModeProperty, value, m_IsDesktopMode);
    // ShowTextToolTips returns the desktop flag and has no setter, so its bindings learn of a
    // change only from here.
    UpdateProperty(ShowTextToolTipsProperty);
}

void PreferencesStore::SetSelectedWindowStyle(WindowStyleMode value)
{
    NotifyOfChange(SelectedWindowStyleProperty, value, m_SelectedWindowStyle);
    // Any style but Default switches transparency on, whatever it was before. Code that restores
    // both values has to set the style first.
    SetIsTransparencyEnabled(value != WindowStyleMode::Default);
}

void PreferencesStore::SetAtmosporeApiKey(QString value)
{
    NotifyOfChange(AtmosporeApiKeyProperty, std::move(value), m_AtmosporeApiKey);
    UpdateProperty(AtmosporeKeyDisplayProperty);
}

void PreferencesStore::SetIsEditingAtmosporeKey(bool value)
{
    NotifyOfChange(IsEditingAtmosporeKeyProperty, value, m_IsEditingAtmosporeKey);
    // The display text switches between the full key and its mask, although the key itself has not
    // changed.
    UpdateProperty(AtmosporeKeyDisplayProperty);
    UpdateProperty(AtmosporeKeyButtonLabelProperty);
}

QString PreferencesStore::AtmosporeKeyDisplay() const
{
    if (m_IsEditingAtmosporeKey)
        return m_AtmosporeApiKey.isNull() ? QStringLiteral("") : m_AtmosporeApiKey;
    return MaskApiKey(m_AtmosporeApiKey);
}

void PreferencesStore::SetAtmosporeKeyDisplay(QString value)
{
    // The text becomes the key at once, so pressing Save tests what was last entered.
    SetAtmosporeApiKey(std::move(value));
}

QString PreferencesStore::AtmosporeKeyButtonLabel() const
{
    return m_IsEditingAtmosporeKey ? QStringLiteral("Save") : QStringLiteral("Edit");
}

QString PreferencesStore::MaskApiKey(const QString& key)
{
    constexpr qsizetype Shown = 6;
    if (key.isEmpty())
        return QStringLiteral("");
    // A short key would be shown whole by the usual rule, so it is hidden entirely.
    if (key.size() <= Shown)
        return QString(key.size(), QLatin1Char('*'));
    // The length is kept: a 10-character key gives 4 stars and its last 6 characters. The check
    // above leaves at least 7 characters here, so at least one is hidden.
    return QString(key.size() - Shown, QLatin1Char('*')) + key.right(Shown);
}

Platform::Task<bool> PreferencesStore::RunKeyTest(const QString& key)
{
    // Without a tester no pool is needed: the task is already finished and holds false.
    if (!_dependencies.KeyTester)
        return Platform::Task<bool>::FromResult(false);
    // Made on the first test and kept for later ones.
    if (!_dependencies.Workers)
        _dependencies.Workers = std::make_shared<Platform::WorkerPool>(1);
    // Fires on whichever comes first, the time limit or the pool's shutdown, so a slow test does
    // not hold up the pool's end.
    const auto token = Platform::CancellationToken::Linked(
        Platform::CancellationToken().WithTimeout(KeyTestLimit), _dependencies.Workers->ShutdownToken());
    // The job owns copies of the tester and key, so it never reads the store from the worker
    // thread and later edits do not affect it.
    return _dependencies.Workers->Run(
        [tester = _dependencies.KeyTester, key, token] { return tester(key, token); }, token);
}

Platform::Task<void> PreferencesStore::InitializeAsync()
{
    Platform::TaskCompletionSource<void> done;
    if (m_AtmosporeApiKey.isEmpty()) {
        SetIsAtmosporeKeyValid(false);
        done.SetResult();
        return done.GetTask();
    }
    auto test = RunKeyTest(m_AtmosporeApiKey);
    test.OnCompleted([this, test, done, alive = std::weak_ptr<int>(_alive)]() mutable {
        bool valid = false;
        try {
            valid = test.Get();
        } catch (...) {
            valid = false; // a test that could not run tells nothing good about the key
        }
        if (alive.lock())
            SetIsAtmosporeKeyValid(valid);
        // Set after the validity, so whoever waits finds the answer applied. It is also set when
        // the test threw or the store is gone, or the waiter would hang.
        done.SetResult();
    });
    return done.GetTask();
}

Platform::Task<std::shared_ptr<PreferencesStore>> PreferencesStore::CreateAsync(Dependencies dependencies,
                                                                                QThread* home)
{
    auto store = std::make_shared<PreferencesStore>(std::move(dependencies));
    if (home != nullptr && home != store->thread()) {
        // Done before the key test starts, and from the creating thread, because Qt lets an object
        // be moved only from the thread it lives in. The commands follow as children; the
        // locations are held by shared pointers and are moved separately.
        store->moveToThread(home);
        if (const auto& current = store->CurrentLocation())
            current->moveToThread(home);
        if (const auto& locations = store->Locations()) {
            locations->moveToThread(home);
            // The current location may be in this list too; moving it again to the same thread
            // does nothing.
            for (const auto& location : *locations)
                if (location)
                    location->moveToThread(home);
        }
    }
    Platform::TaskCompletionSource<std::shared_ptr<PreferencesStore>> created;
    // Capturing the store keeps it alive until its start-up test has ended.
    store->InitializeAsync().OnCompleted([created, store]() mutable { created.SetResult(store); });
    return created.GetTask();
}

void PreferencesStore::ToggleEditAtmosporeKeyAsync()
{
    if (!m_IsEditingAtmosporeKey) {
        SetIsEditingAtmosporeKey(true);
        return;
    }
    if (_keyTestRunning)
        return;
    // Set before the completion is attached: if that runs at once, it clears the flag, and setting
    // it afterwards would block every later press.
    _keyTestRunning = true;
    const QString key = m_AtmosporeApiKey;
    auto test = RunKeyTest(key);
    // The dispatcher is copied into the completion, so posting does not depend on the store still
    // existing.
    test.OnCompleted([this, test, key, dispatcher = _dependencies.Dispatcher,
                      alive = std::weak_ptr<int>(_alive)]() mutable {
        bool valid = false;
        try {
            valid = test.Get();
        } catch (...) {
            valid = false;
        }
        // The check sits inside the posted step because the store may be destroyed while the step
        // waits in the queue.
        auto apply = [this, alive, key, valid] {
            if (alive.lock())
                ApplyToggleResult(key, valid);
        };
        if (dispatcher)
            dispatcher->Post(std::move(apply));
        else
            apply(); // no UI thread to go back to (tests): applied where the test ended
    });
}

// QString treats null and empty as equal, so nullness is compared separately: a key that went from
// null to empty during the test counts as changed.
void PreferencesStore::ApplyToggleResult(const QString& testedKey, bool valid)
{
    // Cleared before the early return, so a dropped answer still lets the next press start a test.
    _keyTestRunning = false;
    // The answer belongs to the key as it was when the test began.
    if (m_AtmosporeApiKey != testedKey || m_AtmosporeApiKey.isNull() != testedKey.isNull())
        return;
    // Validity comes first, so listeners to the editing change already see the new answer. A
    // refused key ends editing as well.
    SetIsAtmosporeKeyValid(valid);
    SetIsEditingAtmosporeKey(false);
}

// These build a new list on each call, but the content stays the same because the typed lists are
// filled in the constructor.
QVariantList PreferencesStore::qmlWindowStyleModes() const { return AsNumbers(_windowStyleModes); }
QVariantList PreferencesStore::qmlTemperatureUnits() const { return AsNumbers(_temperatureUnits); }
QVariantList PreferencesStore::qmlSoilMoistureUnits() const { return AsNumbers(_soilMoistureUnits); }
QVariantList PreferencesStore::qmlTimeFormatUnits() const { return AsNumbers(_timeFormatUnits); }
QVariantList PreferencesStore::qmlDistanceUnits() const { return AsNumbers(_distanceUnits); }
QVariantList PreferencesStore::qmlBarometerUnits() const { return AsNumbers(_barometerUnits); }
QVariantList PreferencesStore::qmlWindSpeedUnits() const { return AsNumbers(_windSpeedUnits); }

} // namespace Corvanel::Weather::Stores
