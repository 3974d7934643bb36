// SPDX-License-Identifier: MIT
#include "app/ViewModels/LocationsViewModel.h"
#include "app/ViewModels/ModalDialogViewModel.h"

#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Logging/CapturingLogger.h"
#include "platform/Logging/CapturingLoggerFactory.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using namespace Corvanel::Weather::ViewModels;
namespace Stores = Corvanel::Weather::Stores;
namespace Platform = Corvanel::Platform;
using Corvanel::Extensions::MVVM::V2::ManualDispatcher;
using Corvanel::Weather::Models::Implementation::Geocoding::AddressLocationModel;

// Builds a location whose country and coordinates are fixed, so places differ by city, state and
// key. Each call returns a new object, which lets a test pass an equal place that is not the saved
// pointer.
AddressLocationPointer Place(const char *city, const char *state, const char *key)
{
    auto place = std::make_shared<AddressLocationModel>();
    place->SetCity(QString::fromUtf8(city));
    place->SetState(QString::fromUtf8(state));
    place->SetCountry(QStringLiteral("USA"));
    place->SetLatitude(QStringLiteral("39.78"));
    place->SetLongitude(QStringLiteral("-89.65"));
    place->SetKey(QString::fromLatin1(key));
    return place;
}

// As the list template passes it: the object itself.
QVariant AsParameter(const AddressLocationPointer &place)
{
    // The variant holds a bare QObject pointer and keeps nothing alive, so the caller's shared
    // pointer must last until the command has finished with it.
    return QVariant::fromValue(static_cast<QObject *>(place.get()));
}

// The page's logger, failing when one chosen event is logged: a failure inside a step the page
// guards, without reaching into the page.
class FailingOnEventLogger final : public Platform::ILogger
{
public:
    FailingOnEventLogger(std::shared_ptr<Platform::ILogger> inner, int failingId)
        : _inner(std::move(inner)), _failingId(failingId)
    {
    }
    QString Category() const override { return _inner->Category(); }
    bool IsEnabled(Platform::LogLevel level) const override { return _inner->IsEnabled(level); }
    void Log(Platform::LogLevel level, const std::optional<Platform::EventId> &id, const QString &messageTemplate,
             std::vector<Platform::LogValue> args, const std::optional<Platform::LogException> &exception) override
    {
        // Throws before forwarding, so the refused record is missing from the captured ones and
        // the last id belongs to whatever the page logs afterwards. A record without an id passes
        // through.
        if (id && id->Id == _failingId)
            throw std::runtime_error("the log refused the line");
        _inner->Log(level, id, messageTemplate, std::move(args), exception);
    }

private:
    std::shared_ptr<Platform::ILogger> _inner;
    int _failingId;
};

// Starts each test with two saved places, home being the current one, and real stores behind the
// view model. Searches stay open until the test completes them, and outcomes are read from the
// stores, the dialogs and the ids of the captured log records.
class LocationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default locale is process-wide, so it is fixed here to keep the results independent
        // of the machine's settings.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        // The collection holds the same objects as the fixture's home and work, so a test can read
        // their selection marks directly.
        preferences->SetLocations(std::make_shared<Stores::LocationCollection>(
            std::vector<AddressLocationPointer>{home, work}));
        preferences->SetCurrentLocation(home);
    }
    // Sets the C locale whatever the default was before, so that en_US does not leak into later
    // tests.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // An id of 0 means no failure. Any other id wraps the page's own logger; the factory is handed
    // over separately and unwrapped, so loggers created from it are not affected.
    std::unique_ptr<LocationsViewModel> Make(int failingEventId = 0)
    {
        std::shared_ptr<Platform::ILogger> logger = factory->CreateLogger(QStringLiteral("Locations"));
        if (failingEventId != 0)
            logger = std::make_shared<FailingOnEventLogger>(std::move(logger), failingEventId);
        return std::make_unique<LocationsViewModel>(
            preferences, dialogs, logger, factory,
            [this](const QString &query, const QString &code, std::shared_ptr<Platform::ILogger>,
                   const Platform::CancellationToken &) {
                // Query and country code are joined into one string, such as "Peoria|us", so one
                // comparison covers both.
                searches.push_back(query + QStringLiteral("|") + code);
                // Each search replaces the source, so a test that sets a result answers the latest
                // search.
                search.emplace();
                return search->GetTask();
            },
            dispatcher);
    }

    // A record without an id becomes 0 instead of being left out, so positions still match the
    // records. Callers that use back() need at least one record.
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const auto &record : factory->Records())
            ids.push_back(record.Id ? record.Id->Id : 0);
        return ids;
    }

    std::shared_ptr<ManualDispatcher> dispatcher = std::make_shared<ManualDispatcher>();
    std::shared_ptr<Stores::DialogStore> dialogs = std::make_shared<Stores::DialogStore>(
        std::make_shared<ModalDialogViewModel>(dispatcher), std::make_shared<ModalContentDialogViewModel>());
    std::shared_ptr<Stores::PreferencesStore> preferences = std::make_shared<Stores::PreferencesStore>();
    std::shared_ptr<Platform::CapturingLoggerFactory> factory = std::make_shared<Platform::CapturingLoggerFactory>();
    AddressLocationPointer home = Place("Springfield", "IL", "a");
    AddressLocationPointer work = Place("Chicago", "IL", "b");
    // Empty until a search has started; tests may dereference it after running the search command.
    std::optional<Platform::TaskCompletionSource<Corvanel::Weather::Services::AddressMatches>> search;
    std::vector<QString> searches;
};

// The current location can be neither selected nor deleted, another saved one can be both, and
// null is refused. Deleting also depends on how many locations are saved.
TEST_F(LocationsTest, SelectAndDeleteRules)
{
    auto vm = Make();
    EXPECT_FALSE(vm->CanSelectLocation(home));
    EXPECT_FALSE(vm->CanDeleteLocation(home));
    EXPECT_TRUE(vm->CanSelectLocation(work));
    EXPECT_TRUE(vm->CanDeleteLocation(work));
    EXPECT_FALSE(vm->CanSelectLocation(nullptr));
    preferences->Locations()->Remove(work);
    EXPECT_FALSE(vm->CanDeleteLocation(work)); // one saved location left

    int changes = 0;
    QObject::connect(vm->DeleteLocationCommand(), &Corvanel::Extensions::MVVM::V2::CommandBase::CanExecuteChanged,
                     [&] { ++changes; });
    preferences->Locations()->Add(work);
    // Adding the second location turns the delete answer from no to yes, so the command must
    // announce it. At least one notice is required; extra ones do no harm.
    EXPECT_GE(changes, 1);
}

TEST_F(LocationsTest, MakingALocationCurrentSelectsItByKey)
{
    auto vm = Make();
    // A different object with the key of the saved work entry. The store takes over the object
    // that was passed, while the selection mark lands on the saved entry with the same key.
    auto sameKey = Place("Chicago", "IL", "b");
    vm->SetCurrentLocationCommand()->Execute(AsParameter(sameKey));
    EXPECT_EQ(preferences->CurrentLocation(), sameKey);
    EXPECT_FALSE(home->IsSelected());
    EXPECT_TRUE(work->IsSelected());
    // Null is answered with a log record and no exception.
    vm->SetCurrentLocation(nullptr);
    EXPECT_EQ(Ids().back(), 4013);
}

// Follows one addition from end to end: the dialog opens with Okay disabled, a search fills the
// results, choosing one enables Okay, and pressing it saves the place and empties the dialog.
TEST_F(LocationsTest, AddingThroughTheDialog)
{
    auto vm = Make();
    vm->AddLocationCommand()->Execute();
    const auto &dialog = *vm->AddLocationDialog();
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_EQ(dialog.Title(), "Add Location");
    ASSERT_EQ(dialog.Buttons().Count(), 2);
    // Okay is the second of two buttons, hence the count asserted before it. The test keeps its
    // own handle, because closing removes the buttons from the dialog.
    const auto okay = dialog.Buttons().At(1);
    EXPECT_EQ(okay->Text(), "Okay");
    EXPECT_FALSE(okay->IsEnabled());

    auto modal = vm->OpenAddLocationModal();
    ASSERT_EQ(dialog.Content(), modal);
    EXPECT_EQ(modal->SelectedCountry(), "USA");
    // The spaces around the query must not reach the search. Together with the preselected country
    // this gives "Peoria|us" below.
    modal->SetQuery(QStringLiteral("  Peoria  "));
    modal->SearchCommand()->Execute();
    EXPECT_FALSE(modal->SearchCommand()->CanExecute());
    const auto found = Place("Peoria", "IL", "c");
    // Setting the result completes the task, but the list is filled on the dispatcher, so it has
    // to be pumped before the results are read.
    search->SetResult(std::vector<AddressLocationPointer>{found});
    dispatcher->RunPending();
    ASSERT_EQ(modal->Results().Count(), 1);
    EXPECT_EQ(searches.back(), "Peoria|us");

    modal->SetSelectedLocation(found);
    EXPECT_TRUE(okay->IsEnabled());
    okay->Command()->Execute();
    // Home and work plus the new place make three.
    EXPECT_EQ(preferences->Locations()->Count(), 3);
    EXPECT_EQ(preferences->CurrentLocation(), home); // added, not made current
    EXPECT_FALSE(dialog.IsOpen());
    // Content and buttons are dropped on closing, so nothing of this addition remains in the
    // dialog.
    EXPECT_EQ(dialog.Content(), nullptr);
    EXPECT_EQ(dialog.Buttons().Count(), 0);
}

TEST_F(LocationsTest, AddingAKnownPlaceAddsNothing)
{
    auto vm = Make();
    vm->AddLocation();
    auto modal = vm->OpenAddLocationModal();
    // A new object with the city, state and key of home, so it has to be recognised by its values
    // and not by its pointer. The dialog closes as usual and the count stays at two.
    modal->SetSelectedLocation(Place("Springfield", "IL", "a"));
    vm->AddLocationDialog()->Buttons().At(1)->Command()->Execute();
    EXPECT_EQ(preferences->Locations()->Count(), 2);
    EXPECT_FALSE(vm->AddLocationDialog()->IsOpen());
    EXPECT_EQ(Ids().back(), 4010);
}

// Covers what may start a search and how each kind of answer ends it: a blank query, the country's
// code, a search already under way, no answer and an exception.
TEST_F(LocationsTest, SearchRules)
{
    auto vm = Make();
    vm->AddLocation();
    auto modal = vm->OpenAddLocationModal();
    modal->SetQuery(QStringLiteral("   "));
    EXPECT_FALSE(modal->SearchCommand()->CanExecute());

    modal->SetQuery(QStringLiteral("Halifax"));
    modal->SetSelectedCountry(QStringLiteral("Canada"));
    modal->SearchCommand()->Execute();
    EXPECT_EQ(searches.back(), "Halifax|ca");
    // A second search while one runs is skipped.
    modal->SearchCommand()->Execute();
    // Execute does not stop at the disabled state, so the command's work must itself refuse the
    // overlap. The callback is not called again and the count stays at 1.
    EXPECT_EQ(searches.size(), 1u);
    EXPECT_EQ(Ids().back(), 4104);
    // An empty optional means no answer came, as opposed to an answer without matches. The results
    // stay empty and the outcome is logged.
    search->SetResult(std::nullopt);
    dispatcher->RunPending();
    EXPECT_EQ(modal->Results().Count(), 0);
    EXPECT_EQ(Ids().back(), 4103);

    // The country is matched without its surrounding spaces, so " USA " still gives "us". The
    // query is left over from the search before.
    modal->SetSelectedCountry(QStringLiteral(" USA "));
    modal->SearchCommand()->Execute();
    EXPECT_EQ(searches.back(), "Halifax|us");
    search->SetException(std::make_exception_ptr(std::runtime_error("down")));
    dispatcher->RunPending();
    EXPECT_EQ(Ids().back(), 4105);
    // A failed search must release the command, or the user could not try again.
    EXPECT_TRUE(modal->SearchCommand()->CanExecute());
}

// Deleting opens a question and returns; the entry goes when Okay is pressed. The dispatcher is
// pumped after each step because opening and closing the modal both run on it.
TEST_F(LocationsTest, RemovingAsksFirst)
{
    auto vm = Make();
    const auto &modal = *dialogs->ModalDialog();
    vm->DeleteLocationCommand()->Execute(AsParameter(work));
    dispatcher->RunPending();
    ASSERT_TRUE(modal.IsOpen());
    EXPECT_EQ(modal.Title(), "Remove Location");
    // The address is upper-cased and followed by the coordinates in brackets, from Chicago, IL,
    // USA, 39.78 and -89.65.
    EXPECT_EQ(modal.Message(), "Are you sure you want to remove location:\n\"CHICAGO, IL, USA  [39.78, -89.65]\"?");

    modal.Buttons().At(0)->Command()->Execute(); // Cancel
    dispatcher->RunPending();
    EXPECT_FALSE(modal.IsOpen());
    EXPECT_EQ(preferences->Locations()->Count(), 2);

    // Asked a second time after Cancel, which shows that a refused question leaves the command
    // usable.
    vm->DeleteLocationCommand()->Execute(AsParameter(work));
    dispatcher->RunPending();
    modal.Buttons().At(1)->Command()->Execute(); // Okay
    dispatcher->RunPending();
    EXPECT_FALSE(modal.IsOpen());
    EXPECT_EQ(preferences->Locations()->Count(), 1);
    EXPECT_EQ(Ids().back(), 4002);

    // Without a city the text falls back to a fixed phrase, although state and country are set.
    EXPECT_EQ(LocationsViewModel::GetLocationText(Place("", "IL", "z")), "Unknown Location");
}

// The delete rules held when the question was asked, but the list can change before the answer.
// Each case changes it in between and expects Okay to remove nothing further.
TEST_F(LocationsTest, OkayChecksAgainWhatChangedWhileTheQuestionWasOpen)
{
    auto extra = Place("Peoria", "IL", "c");
    preferences->Locations()->Add(extra);
    // Taken once and used for all cases, since the dialogs belong to the fixture and not to the
    // view model made for each case.
    const auto &modal = *dialogs->ModalDialog();
    // Each case starts with three places. Making work current leaves 3, taking away the two others
    // leaves 1, and removing work elsewhere leaves 2.
    const struct
    {
        const char *Name;
        std::function<void()> Meanwhile;
        int Logged;
        int CountAfter; // saved locations left
    } cases[] = {
        {"the entry became the current one", [&] { preferences->SetCurrentLocation(work); }, 4015, 3},
        {"only the entry is left",
         [&] {
             preferences->Locations()->Remove(home);
             preferences->Locations()->Remove(extra);
         },
         4015, 1},
        {"the entry is gone from the list", [&] { preferences->Locations()->Remove(work); }, 4017, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // The case before may have emptied part of the collection or moved the current location,
        // so both are set again.
        preferences->SetLocations(std::make_shared<Stores::LocationCollection>(
            std::vector<AddressLocationPointer>{home, work, extra}));
        preferences->SetCurrentLocation(home);
        auto vm = Make();
        vm->DeleteLocationCommand()->Execute(AsParameter(work));
        dispatcher->RunPending();
        ASSERT_TRUE(modal.IsOpen());
        c.Meanwhile();
        modal.Buttons().At(1)->Command()->Execute(); // Okay
        dispatcher->RunPending();
        EXPECT_FALSE(modal.IsOpen());
        // The records of all cases pile up in one factory, so the last id is the one that belongs
        // to this case.
        EXPECT_EQ(Ids().back(), c.Logged);
        EXPECT_EQ(preferences->Locations()->Count(), c.CountAfter);
    }
}

TEST_F(LocationsTest, FailuresAreLoggedAndNotPassedOn)
{
    // Okay without a selection (the button is disabled, the command is not).
    {
        auto vm = Make();
        vm->AddLocation();
        // Running the command directly goes past the button's disabled flag, so the handler has to
        // cope with a missing selection itself.
        EXPECT_NO_THROW(vm->AddLocationDialog()->Buttons().At(1)->Command()->Execute());
        EXPECT_EQ(Ids().back(), 4011);
        EXPECT_FALSE(vm->AddLocationDialog()->IsOpen());
        EXPECT_EQ(preferences->Locations()->Count(), 2);
    }
    // A failure while adding: logged, and the dialog closes.
    {
        // The throw comes out of the page's own log call for event 4001. The step's handler then
        // logs 4020 with the exception, which this logger lets through.
        auto vm = Make(4001);
        vm->AddLocation();
        vm->OpenAddLocationModal()->SetSelectedLocation(Place("Peoria", "IL", "c"));
        EXPECT_NO_THROW(vm->AddLocationDialog()->Buttons().At(1)->Command()->Execute());
        EXPECT_EQ(Ids().back(), 4020);
        ASSERT_TRUE(factory->Records().back().Exception);
        EXPECT_FALSE(vm->AddLocationDialog()->IsOpen());
    }
    // A failure while making a location current: logged with its place, not re-thrown.
    {
        auto vm = Make();
        // The listener runs while the store is being changed, so its exception travels back
        // through the store into the page's command.
        preferences->Subscribe(Stores::PreferencesStore::CurrentLocationProperty, [](const QVariant &) {
            throw std::runtime_error("a listener failed");
        });
        EXPECT_NO_THROW(vm->SetCurrentLocationCommand()->Execute(AsParameter(work)));
        EXPECT_EQ(Ids().back(), 4021);
        const auto failure = factory->Records().back();
        ASSERT_TRUE(failure.Exception);
        EXPECT_TRUE(failure.Message.contains(QStringLiteral("Chicago")));
        // Takes the throwing listener off again, so that later changes to the current location do
        // not meet it.
        preferences->ClearSubscriptions(QStringLiteral("CurrentLocation"));
    }
}

// A selection belongs to the results it was chosen from. Left in place, it would let Okay save a
// place that is no longer in the list.
TEST_F(LocationsTest, ANewSearchTakesBackTheSelectionAndDisablesOkay)
{
    auto vm = Make();
    vm->AddLocation();
    auto modal = vm->OpenAddLocationModal();
    const auto okay = vm->AddLocationDialog()->Buttons().At(1);
    modal->SetQuery(QStringLiteral("Peoria"));
    modal->SearchCommand()->Execute();
    const auto found = Place("Peoria", "IL", "c");
    search->SetResult(std::vector<AddressLocationPointer>{found});
    dispatcher->RunPending();
    modal->SetSelectedLocation(found);
    ASSERT_TRUE(okay->IsEnabled());

    modal->SetQuery(QStringLiteral("Pekin"));
    modal->SearchCommand()->Execute();
    // Checked before the new search is answered: selection, results and Okay are reset when the
    // search starts, not when it ends.
    EXPECT_EQ(modal->SelectedLocation(), nullptr);
    EXPECT_EQ(modal->Results().Count(), 0);
    EXPECT_FALSE(okay->IsEnabled());
    search->SetResult(std::nullopt);
    dispatcher->RunPending();
    EXPECT_FALSE(okay->IsEnabled());
}

} // namespace
