// SPDX-License-Identifier: MIT
#include "PreferencesTestSupport.h"

#include "app/Services/Preferences/PreferencesJsonContext.h"
#include "app/Services/Preferences/PreferencesPersistenceHelper.h"
#include "app/Services/Preferences/PreferencesSaver.h"
#include "app/Services/Preferences/ProtectedKeyText.h"
#include "app/Stores/PreferencesStore.h"
#include "platform/Logging/CapturingLogger.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include "tests/FileSizeLimit.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using Corvanel::Weather::Models::WindowStyleMode;
using Corvanel::Weather::Services::PreferencesJsonContext;
using Corvanel::Weather::Services::PreferencesPersistenceHelper;
using Corvanel::Weather::Services::PreferencesSaveError;
using Corvanel::Weather::Stores::LocationCollection;
using Corvanel::Weather::Stores::LocationModel;
using Corvanel::Weather::Stores::PreferencesStore;
namespace Units = Corvanel::Weather::Models::Implementation;
using PreferencesTests::FakeSecretProtector;
using PreferencesTests::Fixture;
using PreferencesTests::ReadAll;
using PreferencesTests::WriteAll;

// Checks how preferences travel between a PreferencesStore and a JSON file in a temporary folder.
// A typical test puts bytes in place or leaves the file out, loads a store from it, changes the
// store, saves it and then compares the bytes or loads them again. Loads and saves go through
// separate helpers that share the path and the fake protector, so what a save did reaches a later
// load through the disk alone. Other tests make protection, the disk or the process fail during a
// save and check which files remain.
class PreferencesFile : public ::testing::Test
{
protected:
    // The settings subfolder does not exist when a test starts. Place or the first save has to
    // create it.
    QString File() const { return _dir.filePath(QStringLiteral("settings/preferences.json")); }
    // Each call builds a new helper, so no state from a load can influence a later save. The
    // protector is shared, so text protected by one helper can be opened by the next.
    std::shared_ptr<PreferencesPersistenceHelper> Helper()
    {
        return std::make_shared<PreferencesPersistenceHelper>(File(), protector);
    }
    // A failed ASSERT returns from this function only. The calling test records the failure but
    // runs on.
    void Place(const QByteArray& bytes)
    {
        // mkpath also succeeds when the folder already exists, which lets loops call Place once
        // per case.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(File()).absolutePath()));
        ASSERT_TRUE(WriteAll(File(), bytes));
    }
    void PlaceFixture(const char* name)
    {
        const QByteArray bytes = ReadAll(Fixture(name));
        // Without this check an empty read would be placed as a case of its own and fail later for
        // a misleading reason.
        ASSERT_FALSE(bytes.isEmpty()) << name;
        Place(bytes);
    }
    // The constructor reads the file, so callers can look at values straight away. No key tester
    // is set, so these stores have nothing to test a key with.
    std::shared_ptr<PreferencesStore> Load()
    {
        PreferencesStore::Dependencies dependencies;
        dependencies.Persistence = Helper();
        return std::make_shared<PreferencesStore>(std::move(dependencies));
    }

    // Visible to the tests, which switch FailProtect on it. The helpers hold the same object, so
    // the switch also reaches those already built.
    std::shared_ptr<FakeSecretProtector> protector = std::make_shared<FakeSecretProtector>();

private:
    // The folder and its contents are deleted with the fixture object, and gtest builds a new
    // fixture for each test.
    QTemporaryDir _dir;
};

std::shared_ptr<LocationModel> Location(const QString& city, const QString& latitude, const QString& longitude,
                                        bool selected)
{
    auto location = std::make_shared<LocationModel>();
    location->SetCity(city);
    // The markup characters make the golden text show how the writer treats them inside a string.
    location->SetCounty(QStringLiteral("County <&>"));
    location->SetState(QStringLiteral("ST"));
    location->SetCountry(QStringLiteral("CH"));
    location->SetLatitude(latitude);
    location->SetLongitude(longitude);
    // Computed from the same two strings that are stored, so the key and the coordinates agree.
    location->SetKey(LocationModel::ComputeKey(latitude, longitude));
    location->SetIsSelected(selected);
    return location; // Zip stays null
}

// A store with every stored property away from its default.
void FillStore(PreferencesStore& store)
{
    store.SetIsDesktopMode(false);
    store.SetIsRaspberryPi(true);
    store.SetUseBackendApi(true);
    store.SetSelectedRefreshInterval(30);
    store.SetSelectedTemperatureUnit(Units::TemperatureUnits::Celsius);
    store.SetSelectedSoilMoistureUnit(Units::SoilMoistureUnits::Index);
    store.SetSelectedTimeFormatUnit(Units::TimeFormatUnits::TwentyFourHr);
    store.SetSelectedDistanceUnit(Units::DistanceUnits::Metric);
    store.SetSelectedBarometerUnit(Units::BarometerUnits::HPa);
    store.SetSelectedWindSpeedUnit(Units::WindSpeedUnits::KmHr);
    // Also switches transparency on, which is why that flag has no line of its own here.
    store.SetSelectedWindowStyle(WindowStyleMode::Acrylic);
    store.SetAtmosporeApiKey(QStringLiteral("key-1234"));
    // Equal in value to the first list entry below, but a separate object.
    store.SetCurrentLocation(Location(QStringLiteral("Z\u00fcrich"), QStringLiteral("47.37"), QStringLiteral("8.54"), true));
    auto locations = std::make_shared<LocationCollection>();
    locations->Add(Location(QStringLiteral("Z\u00fcrich"), QStringLiteral("47.37"), QStringLiteral("8.54"), true));
    // Quotes, a plus sign, an apostrophe and backticks exercise escaping. Being unselected, this
    // entry also shows that the flag is stored per location.
    locations->Add(Location(QStringLiteral("O'Brien \"+\" `x`"), QStringLiteral("-1"), QStringLiteral("2"), false));
    store.SetLocations(locations);
}

// Line-by-line difference, for a readable failure.
std::string Difference(const QByteArray& expected, const QByteArray& actual)
{
    const auto want = expected.split('\n');
    const auto got = actual.split('\n');
    std::string out;
    for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i) {
        const QByteArray a = i < want.size() ? want[i] : QByteArray("<none>");
        const QByteArray b = i < got.size() ? got[i] : QByteArray("<none>");
        if (a != b)
            out += "line " + std::to_string(i + 1) + ":\n  expected: " + a.toStdString() +
                   "\n  actual:   " + b.toStdString() + "\n";
    }
    return out;
}

TEST_F(PreferencesFile, SaveWritesTheGoldenText)
{
    auto store = Load();
    FillStore(*store);
    // The folder is still missing at this point, so this save creates it as well.
    ASSERT_TRUE(Helper()->SavePreferences(*store));
    QByteArray actual = ReadAll(File());
#ifdef Q_OS_WIN
    ASSERT_TRUE(actual.contains("\r\n")); // the platform's line end
    // Only the written text is normalised, so the golden fixture itself must keep plain "\n" line
    // ends on every platform.
    actual.replace("\r\n", "\n");
#endif
    const QByteArray expected = ReadAll(Fixture("golden-preferences.json"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(actual, expected) << Difference(expected, actual);
    // The text stops at its last character without a final line end. An editor that adds one to
    // the golden fixture would break the comparison above.
    EXPECT_FALSE(actual.endsWith('\n'));
    // These three bytes are the UTF-8 byte order mark. A file that has one can be read, but a save
    // does not write one.
    EXPECT_FALSE(actual.startsWith("\xEF\xBB\xBF"));
}

TEST_F(PreferencesFile, SavingAndLoadingRestoresEveryStoredProperty)
{
    auto saved = Load();
    FillStore(*saved);
    // Both flags are raised so that finding them false after the load shows they are not stored.
    // Left at false, they would prove nothing.
    saved->SetIsEditingAtmosporeKey(true);
    saved->SetIsAtmosporeKeyValid(true);
    ASSERT_TRUE(Helper()->SavePreferences(*saved));

    auto loaded = Load();
    // Comparing the two serialized records checks all the fields MapToDto carries at once. A new
    // stored property is covered as soon as it is mapped and FillStore moves it off its default.
    EXPECT_EQ(PreferencesJsonContext::Write(PreferencesPersistenceHelper::MapToDto(*loaded)),
              PreferencesJsonContext::Write(PreferencesPersistenceHelper::MapToDto(*saved)));
    EXPECT_TRUE(loaded->IsTransparencyEnabled()); // derived again from the style
    EXPECT_FALSE(loaded->IsEditingAtmosporeKey());
    EXPECT_FALSE(loaded->IsAtmosporeKeyValid());
    EXPECT_EQ(loaded->AtmosporeApiKey(), QStringLiteral("key-1234"));
    EXPECT_NE(loaded->CurrentLocation(), loaded->Locations()->At(0)); // never one of the list's objects
    EXPECT_TRUE(loaded->Locations()->At(0)->IsSelected());
    EXPECT_FALSE(loaded->Locations()->At(1)->IsSelected());
    // Location() leaves Zip null. QString treats null and empty as equal, so only isNull shows
    // that null did not turn into "".
    EXPECT_TRUE(loaded->Locations()->At(0)->Zip().isNull());
}

TEST_F(PreferencesFile, NoLocationsOrIntervalAreWrittenAsNullAndAnEmptyListAsEmpty)
{
    auto store = Load();
    // A store loaded without a file has a default location, a list and an interval of 15, so each
    // has to be cleared by hand.
    store->SetCurrentLocation(nullptr);
    store->SetSelectedRefreshInterval(std::nullopt);
    store->SetLocations(std::make_shared<LocationCollection>());
    ASSERT_TRUE(Helper()->SavePreferences(*store));
    const QByteArray text = ReadAll(File());
    EXPECT_TRUE(text.contains("\"selected_refresh_interval\": null,")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"current_location\": null,"));
    EXPECT_TRUE(text.contains("\"locations\": []\n}"));

    auto loaded = Load(); // an empty list and no current location leave the store's (none) as it is
    EXPECT_FALSE(loaded->Locations());
    EXPECT_FALSE(loaded->CurrentLocation());
    // A null interval in the file stays "none"; the default of 15 is not put in its place.
    EXPECT_FALSE(loaded->SelectedRefreshInterval());
}

// Each row loads one fixture into a store whose locations and interval were cleared first, then
// checks what the load made of it. All these files count as usable, even those with odd values.
TEST_F(PreferencesFile, ReadingRules)
{
    struct Case
    {
        const char* Fixture;
        // Returns void because some checks use ASSERT, which needs a void function. A failing
        // ASSERT leaves the check, and the loop goes on with the next fixture.
        std::function<void(const PreferencesStore&)> Check;
    };
    const Case cases[] = {
        {"empty-object.json",
         [](const PreferencesStore& s) {
             // A flag missing from the file reads as false although a default store has true.
             // Defaults are for a missing or unusable file, not for gaps in a usable one.
             EXPECT_FALSE(s.IsDesktopMode());
             EXPECT_FALSE(s.SelectedRefreshInterval());
             EXPECT_EQ(s.SelectedTemperatureUnit(), Units::TemperatureUnits::Fahrenheit);
             EXPECT_EQ(s.SelectedWindowStyle(), WindowStyleMode::Default);
             // Null, unlike the empty but non-null key of a default store.
             EXPECT_TRUE(s.AtmosporeApiKey().isNull());
             EXPECT_FALSE(s.CurrentLocation());
             EXPECT_FALSE(s.Locations());
         }},
        {"bom.json",
         [](const PreferencesStore& s) {
             EXPECT_TRUE(s.IsDesktopMode());
             EXPECT_EQ(s.SelectedTemperatureUnit(), Units::TemperatureUnits::Celsius);
         }},
        {"key-case.json",
         [](const PreferencesStore& s) {
             EXPECT_TRUE(s.IsDesktopMode());
             EXPECT_EQ(s.SelectedWindowStyle(), WindowStyleMode::Mica);
             // Not read as a setting of its own: it follows from the Mica style.
             EXPECT_TRUE(s.IsTransparencyEnabled());
             EXPECT_EQ(s.AtmosporeApiKey(), QStringLiteral("abc"));
         }},
        {"out-of-range.json",
         [](const PreferencesStore& s) {
             // The units and the style come out as the same members a default store has, while the
             // interval becomes "none" and not 15. One odd value does not make the whole file
             // unusable.
             EXPECT_EQ(s.SelectedWindSpeedUnit(), Units::WindSpeedUnits::Mph);
             EXPECT_EQ(s.SelectedBarometerUnit(), Units::BarometerUnits::InHg);
             EXPECT_EQ(s.SelectedWindowStyle(), WindowStyleMode::Default);
             EXPECT_FALSE(s.SelectedRefreshInterval());
         }},
        {"negative-interval.json", [](const PreferencesStore& s) { EXPECT_FALSE(s.SelectedRefreshInterval()); }},
        {"empty-locations.json",
         [](const PreferencesStore& s) {
             EXPECT_FALSE(s.CurrentLocation());
             EXPECT_FALSE(s.Locations());
         }},
        {"stale-location-key.json",
         [](const PreferencesStore& s) {
             ASSERT_TRUE(s.CurrentLocation());
             // The key is taken as the file has it and not computed again from the coordinates.
             EXPECT_EQ(s.CurrentLocation()->Key(), QStringLiteral("bogus"));
             EXPECT_TRUE(s.CurrentLocation()->IsSelected());
             ASSERT_TRUE(s.Locations());
             // Has to stop the check on failure, because the lines below index entries 0 and 1.
             ASSERT_EQ(s.Locations()->Count(), 2);
             EXPECT_EQ(s.Locations()->At(1)->City(), QStringLiteral("B"));
             EXPECT_TRUE(s.Locations()->At(1)->IsSelected());
             EXPECT_FALSE(s.Locations()->At(0)->IsSelected());
         }},
        {"plain-key.json", [](const PreferencesStore& s) { EXPECT_EQ(s.AtmosporeApiKey(), QStringLiteral("plainkey1234")); }},
        {"protected-key.json",
         [](const PreferencesStore& s) {
             EXPECT_EQ(s.AtmosporeApiKey(), QStringLiteral("mysecretkey1"));
             // This value holds the stored text only when the protector could not open it, so it
             // must be unset after a successful opening.
             EXPECT_FALSE(s.UnopenedStoredApiKey());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fixture);
        PlaceFixture(c.Fixture);
        auto store = std::make_shared<PreferencesStore>(); // no file: a store before loading
        // A fresh store already has a location, a list and an interval of 15. Unless they are
        // cleared, a check for "none" could not tell what the load did from a default that was
        // simply left alone.
        store->SetCurrentLocation(nullptr);
        store->SetLocations(nullptr);
        store->SetSelectedRefreshInterval(std::nullopt);
        // Called directly and not through the store's constructor, so that the result can be
        // checked and no defaults step in.
        ASSERT_TRUE(Helper()->LoadPreferences(*store));
        c.Check(*store);
    }
}

// Such a file is rejected as a whole, with no attempt to use its readable parts. The load only
// falls back to defaults; the copy is made by the save, which would otherwise destroy what the
// user had written.
TEST_F(PreferencesFile, AnUnusableFileGivesTheDefaultsAndIsKeptAsideBeforeTheSave)
{
    const char* unusable[] = {"comment.json",       "trailing-comma.json", "interval-as-string.json",
                              "null-document.json", "null-flag.json",      "not-json.txt"};
    for (const char* name : unusable) {
        SCOPED_TRACE(name);
        // The cases share one folder, so the copy left by the previous case has to go first.
        QFile::remove(File() + QStringLiteral(".invalid"));
        PlaceFixture(name);
        const QByteArray original = ReadAll(File());
        auto store = Load();
        EXPECT_TRUE(store->IsDesktopMode()); // the defaults, although the file says true
        EXPECT_EQ(store->SelectedRefreshInterval(), 15);
        ASSERT_TRUE(store->CurrentLocation());
        EXPECT_EQ(ReadAll(File()), original); // loading leaves it untouched

        // This helper is new and knows nothing of the failed load, so it has to judge the file on
        // disk by itself before replacing it.
        ASSERT_TRUE(Helper()->SavePreferences(*store));
        EXPECT_EQ(ReadAll(File() + QStringLiteral(".invalid")), original);
        EXPECT_NE(ReadAll(File()), original);
    }
}

// Does not use Place, because the test is about the folder the save creates and the permissions it
// gives it.
TEST_F(PreferencesFile, AMissingFileGivesTheDefaultsAndCreatesTheFolderAtSave)
{
    auto store = Load();
    EXPECT_EQ(store->SelectedRefreshInterval(), 15);
    ASSERT_TRUE(Helper()->SavePreferences(*store));
    // There was nothing to keep aside, so no copy may appear.
    EXPECT_FALSE(QFileInfo::exists(File() + QStringLiteral(".invalid")));
#ifndef Q_OS_WIN
    struct stat info{};
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(File()).absolutePath()).constData(), &info), 0);
    // The mask drops the file type bits and leaves the permissions. The folder must be open to its
    // owner alone (0700), and so must the file below (0600).
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(QFile::encodeName(File()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
#endif
}

// A key typed into the file as plain text is accepted by the load, but the next save replaces it
// with its protected form.
TEST_F(PreferencesFile, APlainKeyIsWrittenBackProtected)
{
    PlaceFixture("plain-key.json");
    auto store = Load();
    ASSERT_TRUE(Helper()->SavePreferences(*store));
    const QByteArray text = ReadAll(File());
    EXPECT_FALSE(text.contains("plainkey1234"));
    const auto record = PreferencesJsonContext::Read(text);
    ASSERT_TRUE(record);
    // The prefix names the scheme, here that of the fake protector, and lets a later load tell
    // protected text from a plain key.
    EXPECT_TRUE(record->AtmosporeApiKey.startsWith(QStringLiteral("protected:fake:")));
    EXPECT_EQ(Load()->AtmosporeApiKey(), QStringLiteral("plainkey1234"));
}

TEST_F(PreferencesFile, AKeyThatCannotBeOpenedIsKeptUntilANewOneIsEntered)
{
    PlaceFixture("foreign-protected-key.json");
    // The same text as in the fixture. Its scheme differs from the fake protector's
    // "protected:fake:", so the key cannot be opened here.
    const QString stored = QStringLiteral("protected:dpapi:AQAAANCMnd8BFdERjHoAwE/Cl+s=");
    PreferencesTests::FakeKeyTester tester;
    PreferencesStore::Dependencies dependencies;
    dependencies.Persistence = Helper();
    dependencies.KeyTester = [&](const QString& key, const Corvanel::Platform::CancellationToken& token) {
        return tester.Test(key, token);
    };
    // Unlike Load(), this also runs the start-up key test, so the empty call list below shows that
    // the stored text was not sent to the tester.
    auto created = PreferencesStore::CreateAsync(dependencies);
    ASSERT_TRUE(created.WaitFor(std::chrono::seconds(20)));
    auto store = created.Get();
    EXPECT_TRUE(store->AtmosporeApiKey().isNull()); // never used as a key
    EXPECT_TRUE(tester.Calls().empty());
    EXPECT_FALSE(store->IsAtmosporeKeyValid());
    // Kept apart from the usable key, so that a save can write it back unchanged.
    EXPECT_EQ(store->UnopenedStoredApiKey(), stored);
    ASSERT_TRUE(Helper()->SavePreferences(*store));
    EXPECT_EQ(PreferencesJsonContext::Read(ReadAll(File()))->AtmosporeApiKey, stored);

    // A newly entered key ends the keeping: the next save stores it in place of the unopened text.
    store->SetAtmosporeApiKey(QStringLiteral("fresh-key"));
    ASSERT_TRUE(Helper()->SavePreferences(*store));
    EXPECT_EQ(Load()->AtmosporeApiKey(), QStringLiteral("fresh-key"));
}

// Each round prepares a file, enters a new key and saves while protection fails or is absent. The
// save must succeed, store the other changes, leave the file's key text alone and log one warning.
TEST_F(PreferencesFile, AKeyThatCannotBeProtectedKeepsTheFilesKeyAndTheRestIsSaved)
{
    // What the file held before: a protected key, a plain key typed into it, no key, no file.
    const struct
    {
        const char* Name;
        std::optional<QString> KeyBefore; // none: no file at all
        bool WithProtector;
    } cases[] = {
        {"protected key, protection fails", QStringLiteral("old-key-1234"), true},
        {"plain key in the file, protection fails", QStringLiteral("plain:old-key"), true},
        {"no key in the file, no protection at all", QString(), false},
        {"no file, protection fails", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each round has to start without a file. For the last row, that is the very case under
        // test.
        QFile::remove(File());
        // The previous round left this at true, and the preparing save below needs working
        // protection.
        protector->FailProtect = false;
        QString storedBefore;
        if (c.KeyBefore) {
            auto first = Load();
            QString key = *c.KeyBefore;
            // "plain:" is a marker of this table and never reaches the file. It has six
            // characters, so mid(6) turns "plain:old-key" into "old-key".
            const bool plain = key.startsWith(QStringLiteral("plain:"));
            if (!key.isNull())
                first->SetAtmosporeApiKey(plain ? key.mid(6) : key);
            ASSERT_TRUE(Helper()->SavePreferences(*first));
            if (plain) { // as a user may write it into the file
                auto record = PreferencesJsonContext::Read(ReadAll(File()));
                record->AtmosporeApiKey = key.mid(6);
                // Written without the helper, because a save through it would protect the key
                // again.
                ASSERT_TRUE(WriteAll(File(), PreferencesJsonContext::Write(*record)));
            }
            // The text as stored, protected or plain, is what has to survive, not the key it
            // stands for. Without a file it stays null.
            storedBefore = PreferencesJsonContext::Read(ReadAll(File()))->AtmosporeApiKey;
        }

        auto store = Load();
        store->SetSelectedRefreshInterval(45);
        store->SetAtmosporeApiKey(QStringLiteral("secret-new-key"));
        // Switched on only now, after the preparing save has protected the old key.
        protector->FailProtect = true;
        auto logger = std::make_shared<Corvanel::Platform::CapturingLogger>();
        PreferencesPersistenceHelper helper(File(), c.WithProtector ? protector : nullptr, logger);
        // Failing protection costs only the new key. The save as a whole still reports success.
        ASSERT_TRUE(helper.SavePreferences(*store));

        const QByteArray written = ReadAll(File());
        EXPECT_FALSE(written.contains("secret-new-key"));
        // The same key spelled backwards, so a text that merely reverses it would be noticed too.
        EXPECT_FALSE(written.contains("yek-wen-terces"));
        const auto record = PreferencesJsonContext::Read(written);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->SelectedRefreshInterval, 45);
        EXPECT_EQ(record->AtmosporeApiKey, storedBefore);
        // QString compares null and empty as equal, so a missing key that turned into "" would
        // pass the line above.
        EXPECT_EQ(record->AtmosporeApiKey.isNull(), storedBefore.isNull());
        const auto warnings = logger->RecordsAt(Corvanel::Platform::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        // The warning may report the failure but must not repeat the key.
        EXPECT_FALSE(warnings[0].Message.contains(QStringLiteral("secret-new-key")));
    }
}

TEST_F(PreferencesFile, SaveFailuresLeaveTheOldFile)
{
    auto store = Load();
    // Creates the regular file that the path below then tries to use as a folder.
    ASSERT_TRUE(Helper()->SavePreferences(*store));
    const QByteArray before = ReadAll(File());

    // A path whose folder is a file: an input/output failure.
    PreferencesPersistenceHelper blocked(File() + QStringLiteral("/inner.json"), protector);
    EXPECT_FALSE(blocked.SavePreferences(*store));
    EXPECT_EQ(ReadAll(File()), before);
}

TEST_F(PreferencesFile, TheCreatedStoreMovesToItsHomeThreadAndSavesThroughTheSaver)
{
    PlaceFixture("stale-location-key.json");
    // Never started here. An object can belong to a thread that is not running, and thread() only
    // reports which one it is. Declared before the store, it also outlives it.
    QThread home;
    PreferencesStore::Dependencies dependencies;
    dependencies.Persistence = Helper();
    auto created = PreferencesStore::CreateAsync(dependencies, &home);
    ASSERT_TRUE(created.WaitFor(std::chrono::seconds(20)));
    auto store = created.Get();
    EXPECT_EQ(store->thread(), &home);
    // Moving a QObject takes only its children along. Commands, locations and the list have to
    // arrive on the home thread too, so they are checked one by one.
    EXPECT_EQ(store->ToggleEditAtmosporeKeyCommand()->thread(), &home);
    EXPECT_EQ(store->CurrentLocation()->thread(), &home);
    EXPECT_EQ(store->Locations()->thread(), &home);
    EXPECT_EQ(store->Locations()->At(1)->thread(), &home);

    store->SetSelectedRefreshInterval(60);
    Corvanel::Weather::Services::PreferencesSaver saver(store, Helper());
    EXPECT_TRUE(saver.SavePreferences());
    // Read through a new store, so the value must have come from the file the saver wrote.
    EXPECT_EQ(Load()->SelectedRefreshInterval(), 60);
}

#ifndef Q_OS_WIN
TEST_F(PreferencesFile, ACrashBetweenWriteAndRenameLeavesTheOldFileWhole)
{
    auto store = Load();
    ASSERT_TRUE(Helper()->SavePreferences(*store));
    const QByteArray before = ReadAll(File());

    FillStore(*store);
    // The child gets its own copy of the filled store but works on the same folder as the parent.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto helper = Helper();
        // _exit runs no destructors. A normal exit could let the child clean up the temporary
        // folder while the parent still needs it. Code 3 marks that the hook was reached;
        // finishing the save gives 0.
        helper->SetBeforeReplaceHook([] { ::_exit(3); }); // the process dies with the new text on disk
        helper->SavePreferences(*store);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Without this check the test would also pass if the save had failed before it wrote anything,
    // since the old file would be intact then too.
    ASSERT_EQ(WEXITSTATUS(status), 3);

    EXPECT_EQ(ReadAll(File()), before);
    auto reloaded = Load();
    // The values of the first save. The filled store would have given false and 30.
    EXPECT_TRUE(reloaded->IsDesktopMode());
    EXPECT_EQ(reloaded->SelectedRefreshInterval(), 15);
}

// As on a full disk: the save reports the failure and every file stays as it was, whether the
// new text or the copy of an unusable file is what cannot be written.
TEST_F(PreferencesFile, AFullDiskFailsTheSaveAndLeavesTheFilesAsTheyWere)
{
    const struct
    {
        const char* Name;
        const char* Fixture; // none: a file saved before
    } cases[] = {{"a usable file", nullptr}, {"an unusable file to be kept aside", "not-json.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QFile::remove(File());
        if (c.Fixture) {
            PlaceFixture(c.Fixture);
        } else {
            // Load() finds no file here, so the defaults are what gets saved.
            ASSERT_TRUE(Helper()->SavePreferences(*Load()));
        }
        const QByteArray before = ReadAll(File());
        auto store = Load();
        FillStore(*store);

        // The result becomes a number: 1 for a successful save, 0 for a reported failure. The
        // expected 0 therefore means that the save returned false.
        const int code = TestSupport::RunWithFileSizeLimit(16, [&] { return Helper()->SavePreferences(*store) ? 1 : 0; });
        EXPECT_EQ(code, 0) << "the save reports the failure";
        EXPECT_EQ(ReadAll(File()), before);
        // Hidden and system entries are listed too, so neither a leftover temporary file nor a
        // partial ".invalid" copy can go unnoticed.
        EXPECT_EQ(QDir(QFileInfo(File()).absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("preferences.json")});
    }
}

// Neither a FIFO nor a device is ever waited on or read; a file too large to be preferences is
// unusable and kept aside whole. Only a regular file is kept aside.
TEST_F(PreferencesFile, WhatIsNotARegularFileOfBoundedSizeIsUnusable)
{
    const QString linkedFifo = QFileInfo(File()).absolutePath() + QStringLiteral("/elsewhere.fifo");
    // Braces around MaxFileBytes spaces are valid JSON of MaxFileBytes + 2 bytes, so only the size
    // can make it unusable. With a limit of 100 it would be 102 bytes long.
    const QByteArray oversized = "{" + QByteArray(PreferencesPersistenceHelper::MaxFileBytes, ' ') + "}";
    const struct
    {
        const char* Name;
        std::function<bool()> Place;
        std::optional<bool> Saved; // none: no save is tried
        QByteArray KeptAside;      // empty: no copy is made
    } cases[] = {
        {"a FIFO", [&] { return ::mkfifo(QFile::encodeName(File()).constData(), 0600) == 0; }, true, {}},
        // Nothing is written through it: the link to a FIFO below shows the save.
        {"a link to /dev/zero",
         [&] { return ::symlink("/dev/zero", QFile::encodeName(File()).constData()) == 0; },
         std::nullopt, {}},
        {"a link to a FIFO",
         [&] {
             return ::mkfifo(QFile::encodeName(linkedFifo).constData(), 0600) == 0 &&
                    ::symlink(QFile::encodeName(linkedFifo).constData(), QFile::encodeName(File()).constData()) == 0;
         },
         false, {}},
        {"a file larger than preferences are", [&] { return WriteAll(File(), oversized); }, true, oversized},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removes a link itself and not its target, so the FIFO behind the link is removed
        // separately below.
        QFile::remove(File());
        QFile::remove(File() + QStringLiteral(".invalid"));
        QFile::remove(linkedFifo);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(File()).absolutePath()));
        ASSERT_TRUE(c.Place());

        // A blocking open of a FIFO without a writer would hang here, and reading /dev/zero would
        // never reach an end, so the kind of file must be found out first.
        auto store = Load();
        EXPECT_TRUE(store->IsDesktopMode()); // the defaults
        EXPECT_EQ(store->SelectedRefreshInterval(), 15);
        if (!c.Saved)
            continue;

        store->SetSelectedRefreshInterval(45);
        // A FIFO at the path itself is replaced by the new file, whereas a link to one makes the
        // save fail.
        EXPECT_EQ(Helper()->SavePreferences(*store), *c.Saved);
        // Rows without a copy compare with empty bytes, so a missing ".invalid" file has to read
        // as empty.
        EXPECT_EQ(ReadAll(File() + QStringLiteral(".invalid")), c.KeptAside);
        if (*c.Saved) {
            // Shows that a regular, readable file now stands where the unusable one was.
            EXPECT_EQ(Load()->SelectedRefreshInterval(), 45);
        } else {
            EXPECT_TRUE(QFileInfo(File()).isSymLink()); // left as it was
        }
    }
}
#endif

} // namespace
