// SPDX-License-Identifier: MIT
#include "PreferencesTestSupport.h"

#include "app/Stores/PreferencesStore.h"
#include "foundation/Commands/CommandParameter.h"
#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Threading/WorkerPool.h"

#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

using Corvanel::Extensions::MVVM::V2::ManualDispatcher;
using Corvanel::Platform::WorkerPool;
using Corvanel::Weather::Models::WindowStyleMode;
using Corvanel::Weather::Stores::PreferencesStore;
namespace Units = Corvanel::Weather::Models::Implementation;
using PreferencesTests::Eventually;
using PreferencesTests::FakeKeyTester;

// The property names a store announces, in order.
class Announcements
{
public:
    explicit Announcements(PreferencesStore& store)
    {
        // The connection lasts as long as the store and the lambda holds this object's address, so
        // the store must not announce anything once this object is gone. The tests declare it
        // after the store for that reason.
        QObject::connect(&store, &PreferencesStore::PropertyChanged,
                         [this](QObject*, const QString& name) { Names.append(name); });
    }
    // Repeated names are kept, so a test can also see that something was announced twice or not at
    // all.
    QStringList Names;
};

// Without dependencies there is no persistence, so the store starts from its defaults and touches
// no file.
std::shared_ptr<PreferencesStore> MakeStore(PreferencesStore::Dependencies dependencies = {})
{
    return std::make_shared<PreferencesStore>(std::move(dependencies));
}

// The mask keeps the key's length. For "0123456789" that is 10 - 6 = 4 stars and then "456789";
// for seven characters it is a single star. A key of exactly six would be shown in full by that
// rule, so it is hidden entirely.
TEST(PreferencesStoreMask, HidesAllButTheLastSixAndShortKeysEntirely)
{
    const struct
    {
        QString Key;
        QString Shown;
    } cases[] = {
        {QString(), QStringLiteral("")},
        {QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("abc123"), QStringLiteral("******")},
        {QStringLiteral("abc1234"), QStringLiteral("*bc1234")},
        {QStringLiteral("0123456789"), QStringLiteral("****456789")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PreferencesStore::MaskApiKey(c.Key), c.Shown) << c.Key.toStdString();
        // The comparison above cannot tell null from empty, so this makes sure that even a null
        // key gives a real empty string.
        EXPECT_FALSE(PreferencesStore::MaskApiKey(c.Key).isNull());
    }
}

TEST(PreferencesStoreDefaults, WithoutAFileEveryStoredPropertyTakesItsDefault)
{
    auto store = MakeStore();
    EXPECT_TRUE(store->IsDesktopMode());
    EXPECT_TRUE(store->ShowTextToolTips());
    EXPECT_FALSE(store->IsRaspberryPi());
    EXPECT_FALSE(store->UseBackendApi());
    EXPECT_EQ(store->SelectedRefreshInterval(), 15);
    EXPECT_EQ(store->SelectedWindowStyle(), WindowStyleMode::Default);
    EXPECT_FALSE(store->IsTransparencyEnabled());
    EXPECT_EQ(store->SelectedTemperatureUnit(), Units::TemperatureUnits::Fahrenheit);
    EXPECT_EQ(store->SelectedBarometerUnit(), Units::BarometerUnits::InHg);
    EXPECT_EQ(store->SelectedWindSpeedUnit(), Units::WindSpeedUnits::Mph);
    EXPECT_EQ(store->AtmosporeApiKey(), QStringLiteral(""));
    // The default key is empty but not null, whereas a file without a key gives null.
    EXPECT_FALSE(store->AtmosporeApiKey().isNull());
    EXPECT_FALSE(store->IsEditingAtmosporeKey());
    EXPECT_FALSE(store->IsAtmosporeKeyValid());
    EXPECT_EQ(store->AtmosporeKeyButtonLabel(), QStringLiteral("Edit"));

    const auto& current = store->CurrentLocation();
    ASSERT_TRUE(current);
    ASSERT_TRUE(store->Locations());
    ASSERT_EQ(store->Locations()->Count(), 1);
    // The default location is shared between the two properties. Locations loaded from a file are
    // separate objects.
    EXPECT_EQ(store->Locations()->At(0), current); // the same object
    EXPECT_TRUE(current->IsSelected());
    EXPECT_EQ(current->City(), QStringLiteral("Shepherdstown"));
    EXPECT_EQ(current->County(), QStringLiteral("Jefferson"));
    EXPECT_EQ(current->State(), QStringLiteral("WV"));
    EXPECT_EQ(current->Zip(), QStringLiteral("25443"));
    EXPECT_EQ(current->Country(), QStringLiteral("US"));
    EXPECT_EQ(current->Latitude(), QStringLiteral("39.4301"));
    EXPECT_EQ(current->Longitude(), QStringLiteral("-77.80416"));
    // Written out and not computed, so a change in how keys are formed shows up here.
    EXPECT_EQ(current->Key(), QStringLiteral("MzkuNDMwMSwtNzcuODA0MTY="));

    // These are the intervals on offer, not a limit on what the setter accepts.
    EXPECT_EQ(store->RefreshIntervals(), (QList<int>{10, 15, 30, 60, 90}));
    EXPECT_EQ(store->WindowStyleModes(),
              (QList<WindowStyleMode>{WindowStyleMode::Default, WindowStyleMode::Acrylic, WindowStyleMode::Mica}));
    EXPECT_EQ(store->WindSpeedUnits().size(), 5);
    // Through the property system, as QML reads it, the enumeration list arrives as plain numbers.
    EXPECT_EQ(store->property("BarometerUnits").toList(), (QVariantList{0, 1, 2}));
}

TEST(PreferencesStoreDefaults, AreAppliedInOrderAndEachDefaultCreatesANewLocation)
{
    auto store = MakeStore();
    // Holding the pointer keeps the first location alive. Its address cannot be used again, so the
    // later inequality really means a new object.
    const auto first = store->CurrentLocation();
    // Change everything, so that every default is announced.
    store->SetIsRaspberryPi(true);
    store->SetUseBackendApi(true);
    store->SetSelectedRefreshInterval(30);
    // Switches transparency on as well, so the return to the default style has a change to
    // announce there too.
    store->SetSelectedWindowStyle(WindowStyleMode::Mica);
    store->SetSelectedTemperatureUnit(Units::TemperatureUnits::Celsius);
    store->SetSelectedSoilMoistureUnit(Units::SoilMoistureUnits::Index);
    store->SetSelectedTimeFormatUnit(Units::TimeFormatUnits::TwentyFourHr);
    store->SetSelectedDistanceUnit(Units::DistanceUnits::Metric);
    store->SetSelectedBarometerUnit(Units::BarometerUnits::HPa);
    store->SetSelectedWindSpeedUnit(Units::WindSpeedUnits::Knots);
    store->SetAtmosporeApiKey(QStringLiteral("key"));
    // These two flags are raised to show that LoadDefaults does not reset them.
    store->SetIsEditingAtmosporeKey(true);
    store->SetIsAtmosporeKeyValid(true);

    Announcements announced(*store);
    store->LoadDefaults();
    // The order is part of what is tested. IsDesktopMode is missing because it was never changed,
    // yet its setter still announces ShowTextToolTips. Transparency follows the window style that
    // drives it, and the key's display follows the key.
    EXPECT_EQ(announced.Names,
              (QStringList{"ShowTextToolTips", "IsRaspberryPi", "UseBackendApi", "SelectedRefreshInterval",
                           "SelectedWindowStyle", "IsTransparencyEnabled", "SelectedTemperatureUnit",
                           "SelectedSoilMoistureUnit", "SelectedTimeFormatUnit", "SelectedDistanceUnit",
                           "SelectedBarometerUnit", "SelectedWindSpeedUnit", "CurrentLocation", "Locations",
                           "AtmosporeApiKey", "AtmosporeKeyDisplay"}));
    EXPECT_NE(store->CurrentLocation(), first);
    EXPECT_EQ(store->Locations()->At(0), store->CurrentLocation());
    EXPECT_TRUE(store->IsEditingAtmosporeKey()); // left as it was
    EXPECT_TRUE(store->IsAtmosporeKeyValid());
}

// The tool tips flag follows desktop mode but is announced on every call of the setter, changed or
// not.
TEST(PreferencesStoreProperties, DesktopModeAlwaysAnnouncesTheToolTipsFlag)
{
    auto store = MakeStore();
    Announcements announced(*store);
    store->SetIsDesktopMode(true); // unchanged
    EXPECT_EQ(announced.Names, QStringList{"ShowTextToolTips"});
    store->SetIsDesktopMode(false);
    // The list still holds the first call's entry. The second call adds the changed property and
    // then the tool tips flag again.
    EXPECT_EQ(announced.Names, (QStringList{"ShowTextToolTips", "IsDesktopMode", "ShowTextToolTips"}));
    EXPECT_FALSE(store->ShowTextToolTips());
}

TEST(PreferencesStoreProperties, WindowStyleDrivesTransparencyButNotTheOtherWayRound)
{
    auto store = MakeStore();
    const struct
    {
        WindowStyleMode Style;
        bool Transparent;
    } cases[] = {{WindowStyleMode::Acrylic, true}, {WindowStyleMode::Default, false}, {WindowStyleMode::Mica, true}};
    // Acrylic, Default and Mica in this order flip the flag at each step, so no row can pass on a
    // value left over from the one before.
    for (const auto& c : cases) {
        store->SetSelectedWindowStyle(c.Style);
        EXPECT_EQ(store->IsTransparencyEnabled(), c.Transparent) << static_cast<int>(c.Style);
    }
    store->SetIsTransparencyEnabled(false);
    // Turning transparency off by itself leaves the style at Mica, a pair of values that setting
    // the style would not produce.
    EXPECT_EQ(store->SelectedWindowStyle(), WindowStyleMode::Mica);

    Announcements announced(*store);
    // Goes from Mica to Default. Transparency was already switched off above, so only the style is
    // announced.
    store->SetWindowStyleCommand()->Execute(QVariant(0)); // QML passes the member's number
    EXPECT_EQ(announced.Names, (QStringList{"SelectedWindowStyle"})); // transparency already false
    EXPECT_EQ(store->SelectedWindowStyle(), WindowStyleMode::Default);
    // The command takes the enumeration value itself as well as its number.
    store->SetWindowStyleCommand()->Execute(QVariant::fromValue(WindowStyleMode::Acrylic));
    EXPECT_TRUE(store->IsTransparencyEnabled());
}

TEST(PreferencesStoreProperties, KeyDisplayFollowsTheEditingState)
{
    auto store = MakeStore();
    // A null key is the hard case here: the display must still come out as an empty string that is
    // not null.
    store->SetAtmosporeApiKey(QString());
    store->SetIsEditingAtmosporeKey(true);
    EXPECT_EQ(store->AtmosporeKeyDisplay(), QStringLiteral(""));
    EXPECT_FALSE(store->AtmosporeKeyDisplay().isNull());
    EXPECT_EQ(store->AtmosporeKeyButtonLabel(), QStringLiteral("Save"));

    Announcements announced(*store);
    // While editing, the display is the key itself, so writing to it stores the key and reading it
    // gives the text unmasked.
    store->SetAtmosporeKeyDisplay(QStringLiteral("0123456789"));
    EXPECT_EQ(announced.Names, (QStringList{"AtmosporeApiKey", "AtmosporeKeyDisplay"}));
    EXPECT_EQ(store->AtmosporeApiKey(), QStringLiteral("0123456789"));
    EXPECT_EQ(store->AtmosporeKeyDisplay(), QStringLiteral("0123456789"));

    announced.Names.clear();
    store->SetIsEditingAtmosporeKey(false);
    // Leaving the editing state changes no key, but the display becomes masked and the button
    // label changes, so both are announced after the flag.
    EXPECT_EQ(announced.Names, (QStringList{"IsEditingAtmosporeKey", "AtmosporeKeyDisplay", "AtmosporeKeyButtonLabel"}));
    EXPECT_EQ(store->AtmosporeKeyDisplay(), QStringLiteral("****456789"));
    EXPECT_EQ(store->property("AtmosporeKeyDisplay").toString(), QStringLiteral("****456789"));
}

TEST(PreferencesStoreProperties, RefreshIntervalAcceptsAnyValueAndNone)
{
    auto store = MakeStore();
    // Not one of the offered intervals, and accepted all the same.
    store->SetSelectedRefreshInterval(7);
    EXPECT_EQ(store->SelectedRefreshInterval(), 7);
    store->SetSelectedRefreshInterval(std::nullopt);
    EXPECT_FALSE(store->SelectedRefreshInterval());
    // "None" reaches QML as a null value and not as 0.
    EXPECT_TRUE(store->property("SelectedRefreshInterval").isNull());
}

TEST(PreferencesStoreCommands, UnitCommandsSetTheirSelectionOnce)
{
    auto store = MakeStore();
    Announcements announced(*store);
    store->SetBarometerUnitCommand()->Execute(QVariant::fromValue(Units::BarometerUnits::HPa));
    // The second call sets the same unit again and must not be announced.
    store->SetBarometerUnitCommand()->Execute(QVariant::fromValue(Units::BarometerUnits::HPa));
    EXPECT_EQ(announced.Names, QStringList{"SelectedBarometerUnit"});
    EXPECT_EQ(store->SelectedBarometerUnit(), Units::BarometerUnits::HPa);

    // Plain numbers, as QML passes them. For these four units, 1 is the member that is not the
    // default.
    store->SetTemperatureUnitCommand()->Execute(QVariant(1));
    store->SetSoilMoistureUnitCommand()->Execute(QVariant(1));
    store->SetTimeFormatUnitCommand()->Execute(QVariant(1));
    store->SetDistanceUnitCommand()->Execute(QVariant(1));
    // With five wind speed units numbered from 0, this is the last valid number.
    store->SetWindSpeedUnitCommand()->Execute(QVariant(4));
    EXPECT_EQ(store->SelectedTemperatureUnit(), Units::TemperatureUnits::Celsius);
    EXPECT_EQ(store->SelectedSoilMoistureUnit(), Units::SoilMoistureUnits::Index);
    EXPECT_EQ(store->SelectedTimeFormatUnit(), Units::TimeFormatUnits::TwentyFourHr);
    EXPECT_EQ(store->SelectedDistanceUnit(), Units::DistanceUnits::Metric);
    EXPECT_EQ(store->SelectedWindSpeedUnit(), Units::WindSpeedUnits::Knots);
    EXPECT_TRUE(store->SetWindSpeedUnitCommand()->CanExecute(QVariant(0)));
    EXPECT_TRUE(store->ToggleEditAtmosporeKeyCommand()->CanExecute());

    // A parameter that is no value of the enumeration fails in the command.
    EXPECT_ANY_THROW(store->SetWindSpeedUnitCommand()->Execute(QVariant(QStringLiteral("fast"))));
    // The exception leaves the earlier selection in place.
    EXPECT_EQ(store->SelectedWindSpeedUnit(), Units::WindSpeedUnits::Knots);
}

// Gives a store a fake key tester, real worker threads and a dispatcher that runs its work only
// when told to. Tests create it before the store, so it outlives the store that calls into it.
struct KeyTestRig
{
    KeyTestRig()
    {
        // The lambda holds the rig's address, so a rig must not be copied or moved once it is
        // built.
        dependencies.KeyTester = [this](const QString& key, const Corvanel::Platform::CancellationToken& token) {
            return tester.Test(key, token);
        };
        dependencies.Workers = workers;
        dependencies.Dispatcher = dispatcher;
    }
    FakeKeyTester tester;
    std::shared_ptr<WorkerPool> workers = std::make_shared<WorkerPool>(2);
    // Queued work waits for RunPending, which lets a test look at the store after the key test has
    // ended but before its answer is applied.
    std::shared_ptr<ManualDispatcher> dispatcher = std::make_shared<ManualDispatcher>();
    PreferencesStore::Dependencies dependencies;
};

// The start-up test runs through CreateAsync or InitializeAsync. It sends a key that is not empty
// to the tester unchanged, together with a deadline, and sets the validity flag from the answer.
TEST(PreferencesStoreKeyTest, StartUpTestSkipsAnEmptyKeyAndPassesAStoredOneWithItsLimit)
{
    KeyTestRig rig;
    // No persistence is set, so the key is the empty default and there is nothing to test.
    auto created = PreferencesStore::CreateAsync(rig.dependencies);
    ASSERT_TRUE(created.WaitFor(std::chrono::seconds(20)));
    auto store = created.Get();
    EXPECT_FALSE(store->IsAtmosporeKeyValid());
    EXPECT_TRUE(rig.tester.Calls().empty());

    store->SetAtmosporeApiKey(QStringLiteral(" key with spaces "));
    // Taken before the call so that the deadline can be bracketed. If the call begins at second 0
    // and the last check runs at second 2, the deadline must lie between the limit and the limit
    // plus 2 seconds.
    const auto before = std::chrono::steady_clock::now();
    auto initialized = store->InitializeAsync();
    ASSERT_TRUE(initialized.WaitFor(std::chrono::seconds(20)));
    EXPECT_TRUE(store->IsAtmosporeKeyValid());
    const auto calls = rig.tester.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Key, QStringLiteral(" key with spaces ")); // not trimmed
    ASSERT_TRUE(calls[0].Deadline);
    EXPECT_GE(*calls[0].Deadline, before + PreferencesStore::KeyTestLimit);
    EXPECT_LE(*calls[0].Deadline, std::chrono::steady_clock::now() + PreferencesStore::KeyTestLimit);

    rig.tester.Throw = true; // a test that fails counts as a refused key
    ASSERT_TRUE(store->InitializeAsync().WaitFor(std::chrono::seconds(20)));
    // The flag was true after the previous test, so false shows that the failure cleared it.
    EXPECT_FALSE(store->IsAtmosporeKeyValid());
    // The start-up test applied its answers without the dispatcher. RunPending is never called
    // here, and nothing is left waiting.
    EXPECT_EQ(rig.dispatcher->PendingCount(), 0u);
}

TEST(PreferencesStoreKeyTest, ToggleEntersEditingThenTestsAndLeavesOnTheUiThread)
{
    KeyTestRig rig;
    // Holds the key test open until Release, so that the presses below surely fall within its run.
    rig.tester.Gated = true;
    auto store = MakeStore(rig.dependencies);
    store->SetAtmosporeApiKey(QString()); // an empty or missing key still goes to the test

    // The first press only enters editing. The next one starts the test of the key.
    store->ToggleEditAtmosporeKeyCommand()->Execute();
    EXPECT_TRUE(store->IsEditingAtmosporeKey());
    EXPECT_TRUE(rig.tester.Calls().empty());

    store->ToggleEditAtmosporeKeyCommand()->Execute();
    ASSERT_TRUE(rig.tester.WaitForCalls(1));
    store->ToggleEditAtmosporeKeyCommand()->Execute(); // ignored while the test runs
    rig.tester.Release();
    // The worker posts its answer in its own time, so the test waits for the queued item before it
    // looks at the store.
    ASSERT_TRUE(Eventually([&] { return rig.dispatcher->PendingCount() == 1; }));
    EXPECT_TRUE(store->IsEditingAtmosporeKey()); // until back on the UI thread
    EXPECT_FALSE(store->IsAtmosporeKeyValid());

    Announcements announced(*store);
    rig.dispatcher->RunPending();
    // Validity is set before editing ends, so whoever reacts to the end of editing already sees
    // the new result.
    EXPECT_EQ(announced.Names, (QStringList{"IsAtmosporeKeyValid", "IsEditingAtmosporeKey", "AtmosporeKeyDisplay",
                                            "AtmosporeKeyButtonLabel"}));
    EXPECT_TRUE(store->IsAtmosporeKeyValid());
    EXPECT_FALSE(store->IsEditingAtmosporeKey());
    const auto calls = rig.tester.Calls();
    // One call in all, which shows that the press made during the test started nothing.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].Key.isEmpty());
}

TEST(PreferencesStoreKeyTest, AFailingTestInvalidatesAndAStaleAnswerIsDropped)
{
    KeyTestRig rig;
    auto store = MakeStore(rig.dependencies);
    // Starts as valid so that the failing test has something to revoke.
    store->SetIsAtmosporeKeyValid(true);
    // Already editing, so the first toggle below goes straight to the test.
    store->SetIsEditingAtmosporeKey(true);
    store->SetAtmosporeApiKey(QStringLiteral("first"));

    rig.tester.Throw = true;
    store->ToggleEditAtmosporeKeyAsync();
    ASSERT_TRUE(Eventually([&] { return rig.dispatcher->PendingCount() == 1; }));
    rig.dispatcher->RunPending();
    EXPECT_FALSE(store->IsAtmosporeKeyValid());
    // A refused key ends editing too. Only a stale answer keeps it open.
    EXPECT_FALSE(store->IsEditingAtmosporeKey());

    // The key changes while its test runs: the answer is dropped and editing goes on.
    rig.tester.Throw = false;
    rig.tester.Gated = true;
    store->SetIsEditingAtmosporeKey(true);
    store->ToggleEditAtmosporeKeyAsync();
    // The count includes the failed test above, so 2 means that the second test has begun and
    // already holds the key "first". Changing the key any earlier could let it test the new one.
    ASSERT_TRUE(rig.tester.WaitForCalls(2));
    store->SetAtmosporeKeyDisplay(QStringLiteral("second"));
    rig.tester.Release();
    // A stale answer is still posted to the dispatcher. It is dropped there, when the key tested
    // no longer matches the current one.
    ASSERT_TRUE(Eventually([&] { return rig.dispatcher->PendingCount() == 1; }));
    rig.dispatcher->RunPending();
    EXPECT_FALSE(store->IsAtmosporeKeyValid());
    EXPECT_TRUE(store->IsEditingAtmosporeKey());

    // The next press tests the new key.
    rig.tester.Release();
    store->ToggleEditAtmosporeKeyAsync();
    ASSERT_TRUE(Eventually([&] { return rig.dispatcher->PendingCount() == 1; }));
    rig.dispatcher->RunPending();
    EXPECT_EQ(rig.tester.Calls().back().Key, QStringLiteral("second"));
    EXPECT_TRUE(store->IsAtmosporeKeyValid());
    EXPECT_FALSE(store->IsEditingAtmosporeKey());
}

TEST(PreferencesStoreKeyTest, WithoutATesterEveryKeyIsInvalid)
{
    auto dispatcher = std::make_shared<ManualDispatcher>();
    PreferencesStore::Dependencies dependencies;
    dependencies.Dispatcher = dispatcher;
    auto store = MakeStore(dependencies);
    // A key that is not empty, so the flag cannot be false merely because the test was skipped.
    store->SetAtmosporeApiKey(QStringLiteral("something"));
    // The task has to finish even though there is no tester to answer and no worker pool was
    // given.
    ASSERT_TRUE(store->InitializeAsync().WaitFor(std::chrono::seconds(20)));
    EXPECT_FALSE(store->IsAtmosporeKeyValid());
}

} // namespace
