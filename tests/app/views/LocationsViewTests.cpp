// SPDX-License-Identifier: MIT
// The locations page offscreen over a real view model: the entries follow the saved list and
// the selection, the buttons' enabled states follow the commands, clicks hand over the entry,
// and the tooltips follow desktop mode while the page is open.
#include "app/Qml/QmlEngineSetup.h"
#include "app/ViewModels/LocationsViewModel.h"
#include "app/ViewModels/ModalDialogViewModel.h"
#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Logging/CapturingLoggerFactory.h"
#include "ui/Testing/QmlSnapshot.h"
#include "tests/app/views/VisualTree.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Corvanel::Weather;
using Corvanel::Extensions::MVVM::V2::ManualDispatcher;
using Corvanel::Ui::Testing::QmlSnapshot;
using Models::Implementation::Geocoding::AddressLocationModel;
using ViewModels::AddressLocationPointer;
using ViewModels::LocationsViewModel;
namespace Platform = Corvanel::Platform;

// Builds a location whose county, country and coordinates are fixed, so that the shown text varies
// only with city, state and zip: Place("Normal", "", "", "b") reads "Normal, US [39.78, -89.65]".
// The county is filled in so that a page showing it by mistake would fail the text checks. Within
// a test each place gets its own key.
AddressLocationPointer Place(const char *city, const char *state, const char *zip, const char *key)
{
    auto place = std::make_shared<AddressLocationModel>();
    place->SetCity(QString::fromUtf8(city));
    place->SetCounty(QStringLiteral("Somewhere County"));
    place->SetState(QString::fromUtf8(state));
    place->SetZip(QString::fromUtf8(zip));
    place->SetCountry(QStringLiteral("US"));
    place->SetLatitude(QStringLiteral("39.78"));
    place->SetLongitude(QStringLiteral("-89.65"));
    place->SetKey(QString::fromLatin1(key));
    return place;
}

// Holds the stores, the dispatcher and the logger factory that the view model under test shares
// with the test body. A test prepares the saved list, calls Make, then Show, and afterwards
// changes the stores or clicks, settles the scene and reads the page again. The page gets the view
// model as a bare pointer, so the tests declare the view model before the scene, which is then
// destroyed first.
class LocationsViewTest : public ::testing::Test
{
protected:
    // Starts each test with one saved place that is also the current one. The selected flag and
    // the store's current location are set separately: the label on the page follows the flag,
    // while the buttons' enabled states depend on the store.
    void SetUp() override
    {
        home->SetIsSelected(true);
        preferences->SetLocations(std::make_shared<Stores::LocationCollection>(std::vector<AddressLocationPointer>{home}));
        preferences->SetCurrentLocation(home);
    }

    std::shared_ptr<LocationsViewModel> Make()
    {
        return std::make_shared<LocationsViewModel>(
            preferences, dialogs, factory->CreateLogger(QStringLiteral("Locations")), factory,
            [](const QString &, const QString &, std::shared_ptr<Platform::ILogger>, const Platform::CancellationToken &) {
                // An already finished task without matches, so an address lookup needs neither a
                // network nor a wait.
                return Platform::Task<Services::AddressMatches>::FromResult({});
            },
            dispatcher);
    }

    // The page at the program's page size (the window less the tab strip and status band).
    void Show(QmlSnapshot &scene, const std::shared_ptr<LocationsViewModel> &vm)
    {
        ASSERT_TRUE(scene.Load(QUrl("qrc:/Tavelo/Views/LocationsView.qml"),
                               {{"dataContext", QVariant::fromValue<QObject *>(vm.get())}}))
            << scene.Warnings().join('\n').toStdString();
        // Sized before settling, so that the positions the tests measure and click belong to the
        // final layout.
        scene.Root()->setSize({1180, 720});
        scene.Settle();
    }

    // Probes location0, location1 and so on, and stops at the first name that is missing, so an
    // empty list gives an empty vector. Tests call it again after each change instead of keeping
    // the items, since an entry's item need not outlive a change to the list.
    static std::vector<QQuickItem *> Entries(QmlSnapshot &scene)
    {
        std::vector<QQuickItem *> entries;
        for (int i = 0;; ++i) {
            QQuickItem *entry = FindItem(scene.Root(), QStringLiteral("location%1").arg(i));
            if (entry == nullptr)
                return entries;
            entries.push_back(entry);
        }
    }

    // A missing part is reported by name with EXPECT, because gtest's ASSERT macros cannot be used
    // in a function that returns a value.
    static QQuickItem *Part(QQuickItem *entry, const char *name)
    {
        QQuickItem *part = FindItem(entry, QString::fromLatin1(name));
        EXPECT_TRUE(part) << name;
        return part;
    }

    static QString EntryText(QQuickItem *entry) { return Part(entry, "locationText")->property("text").toString(); }

    // "label" for the current one, else "S" or "s" (select enabled or not) and "R" or "r".
    static std::string Look(QQuickItem *entry)
    {
        QQuickItem *select = Part(entry, "selectButton");
        QQuickItem *remove = Part(entry, "removeButton");
        QQuickItem *label = Part(entry, "currentLabel");
        // Visibility in Qt Quick includes that of the parents, so an entry hidden as a whole
        // counts as showing neither buttons nor label and ends as "mixed".
        const bool buttons = select->isVisible() && remove->isVisible();
        if (label->isVisible() && !select->isVisible() && !remove->isVisible())
            return "label";
        // Covers the states in between, such as one button alone or the label beside a button. No
        // test expects "mixed", so such an entry fails the comparison.
        if (!buttons || label->isVisible())
            return "mixed";
        return std::string(select->isEnabled() ? "S" : "s") + (remove->isEnabled() ? "R" : "r");
    }

    // One string for each entry in list order, so a single comparison checks the number of
    // entries, their order and their states.
    static std::vector<std::string> Looks(QmlSnapshot &scene)
    {
        std::vector<std::string> looks;
        for (QQuickItem *entry : Entries(scene))
            looks.push_back(Look(entry));
        return looks;
    }

    // Sends a real mouse click through the window at the item's centre, so the item must be
    // visible, uncovered and enabled to react. The centre is mapped to the scene because the click
    // takes window coordinates.
    static void Click(QmlSnapshot &scene, QQuickItem *item)
    {
        const QPointF centre = item->mapToScene({item->width() / 2, item->height() / 2});
        QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, centre.toPoint());
        scene.Settle();
    }

    // Runs queued work only when a test calls RunPending. It stands before the dialog store, whose
    // initialiser uses it, as members are initialised in the order of their declaration.
    std::shared_ptr<ManualDispatcher> dispatcher = std::make_shared<ManualDispatcher>();
    std::shared_ptr<Stores::DialogStore> dialogs = std::make_shared<Stores::DialogStore>(
        std::make_shared<ViewModels::ModalDialogViewModel>(dispatcher),
        std::make_shared<ViewModels::ModalContentDialogViewModel>());
    std::shared_ptr<Stores::PreferencesStore> preferences = std::make_shared<Stores::PreferencesStore>();
    std::shared_ptr<Platform::CapturingLoggerFactory> factory = std::make_shared<Platform::CapturingLoggerFactory>();
    // The same object that SetUp puts into the list, so a flag changed on it here reaches the
    // entry on the page.
    AddressLocationPointer home = Place("Springfield", "IL", "62701", "a");
};

// Loads the page once and keeps it open through adding, selecting, removing and clearing, so every
// later check depends on change notifications and not on a reload.
TEST_F(LocationsViewTest, EntriesFollowTheSavedListAndTheSelection)
{
    auto vm = Make();
    QmlSnapshot scene({1180, 720}, Qml::PrepareEngine);
    Show(scene, vm);

    EXPECT_EQ(FindItem(scene.Root(), "title")->property("text").toString(), "Locations");
    ASSERT_EQ(Entries(scene).size(), 1u);
    EXPECT_EQ(EntryText(Entries(scene)[0]), "Springfield, IL, 62701, US [39.78, -89.65]");
    EXPECT_EQ(Looks(scene), (std::vector<std::string>{"label"}));
    // The label is a container; its first child item carries the text.
    EXPECT_EQ(FindItem(Entries(scene)[0], "currentLabel")->childItems().at(0)->property("text").toString(),
              "Currently Selected");

    // Added at the end; empty parts are left out with their separators, the county never shown.
    auto town = Place("Normal", "", "", "b");
    preferences->Locations()->Add(town);
    auto city = Place("Chicago", "IL", "60601", "c");
    preferences->Locations()->Add(city);
    scene.Settle();
    ASSERT_EQ(Entries(scene).size(), 3u);
    EXPECT_EQ(EntryText(Entries(scene)[1]), "Normal, US [39.78, -89.65]");
    EXPECT_EQ(EntryText(Entries(scene)[2]), "Chicago, IL, 60601, US [39.78, -89.65]");
    const QQuickItem *selectButton = FindItem(Entries(scene)[1], "selectButton");
    EXPECT_EQ(selectButton->property("text").toString(), "Select");
    EXPECT_EQ(FindItem(Entries(scene)[1], "removeButton")->property("text").toString(), "Remove");

    // The label moves with the selection flags, whoever sets them.
    home->SetIsSelected(false);
    city->SetIsSelected(true);
    scene.Settle();
    // Only the length is checked: two letters mean that the buttons replaced the label. Their
    // enabled states are left open, as the store's current location is still home at this point.
    EXPECT_EQ(Looks(scene)[0].size(), 2u);
    EXPECT_EQ(Looks(scene)[2], "label");

    // Takes out the middle one of three, so Chicago must move up from index 2 to index 1.
    preferences->Locations()->Remove(town);
    scene.Settle();
    ASSERT_EQ(Entries(scene).size(), 2u);
    EXPECT_EQ(EntryText(Entries(scene)[1]), "Chicago, IL, 60601, US [39.78, -89.65]");
    // Brings the store in line with the flags set above, after which home can be both selected and
    // removed: "SR".
    vm->SetCurrentLocation(city);
    scene.Settle();
    EXPECT_EQ(Looks(scene), (std::vector<std::string>{"SR", "label"}));
    scene.SavePng("locations-page.png");

    // An empty list leaves the header and an empty scroll area.
    preferences->Locations()->Clear();
    scene.Settle();
    EXPECT_TRUE(Entries(scene).empty());
    EXPECT_TRUE(FindItem(scene.Root(), "addButton")->isVisible());
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

// Twelve places on top of the one from SetUp make thirteen entries, more than the panel can show
// at once.
TEST_F(LocationsViewTest, ALongListScrollsInsideThePanel)
{
    for (int i = 0; i < 12; ++i)
        preferences->Locations()->Add(Place("Town", "IL", "60000", QByteArray::number(i).constData()));
    auto vm = Make();
    QmlSnapshot scene({1180, 720}, Qml::PrepareEngine);
    Show(scene, vm);

    QQuickItem *scroller = FindItem(scene.Root(), "locationsScroller");
    ASSERT_TRUE(scroller);
    const double bottom = scroller->mapToScene({0, scroller->height()}).y();
    // The scroller has to end at 694 or higher up in a page 720 high.
    EXPECT_LE(bottom, 720 - 10 - 16) << "inside the panel's padding";
    // Without this the scrolling below would prove nothing, as a list that fits has nowhere to
    // scroll.
    EXPECT_GT(scroller->property("contentHeight").toDouble(), scroller->height());
    // The furthest scroll position is the content height less the visible height: content of 1000
    // in a view of 600 would give 400.
    scroller->setProperty("contentY", scroller->property("contentHeight").toDouble() - scroller->height());
    scene.Settle();
    QQuickItem *last = Entries(scene).back();
    // The bottom edge measured before scrolling still holds, since only the content moves. The
    // half pixel allows for fractional layout positions.
    EXPECT_LE(last->mapToScene({0, last->height()}).y(), bottom + 0.5) << "the last entry can be scrolled into view";
    scene.SavePng("locations-page-scrolled.png");
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

TEST_F(LocationsViewTest, EnabledStatesFollowTheCommandsRightAfterEachChange)
{
    // One saved location that is not the current one: it can be made current, not removed.
    auto other = Place("Peoria", "IL", "61602", "p");
    // Replaces the whole list, so home is no longer saved although the store still has it as the
    // current location.
    preferences->Locations()->ResetTo({other});
    home->SetIsSelected(false);
    auto vm = Make();
    QmlSnapshot scene({1180, 720}, Qml::PrepareEngine);
    Show(scene, vm);

    // One row of the table: the text for a failure message, the change to make and the looks
    // expected afterwards.
    struct Step
    {
        const char *what;
        std::function<void()> change;
        std::vector<std::string> looks;
    };
    auto second = Place("Chicago", "IL", "60601", "c");
    auto third = Place("Normal", "IL", "61761", "n");
    // The steps build on each other, so their order matters. The list goes from Peoria alone to
    // Peoria and home, then gains Normal, shrinks to Normal alone and ends as Normal and Chicago.
    // The first step changes nothing and checks the page as loaded.
    const Step steps[] = {
        {"one, not current", [] {}, {"Sr"}},
        {"the current one added", [&] { home->SetIsSelected(true); preferences->Locations()->Add(home); },
         {"SR", "label"}},
        {"a third added", [&] { preferences->Locations()->Add(third); }, {"SR", "label", "SR"}},
        {"made current elsewhere", [&] {
             // The store and both flags change before the scene settles, so only the finished
             // switch is compared.
             preferences->SetCurrentLocation(third);
             home->SetIsSelected(false);
             third->SetIsSelected(true);
         },
         {"SR", "SR", "label"}},
        {"two removed", [&] {
             preferences->Locations()->Remove(other);
             preferences->Locations()->Remove(home);
         },
         {"label"}},
        {"one added to the current one", [&] { preferences->Locations()->Add(second); }, {"label", "SR"}},
    };
    for (const Step &step : steps) {
        step.change();
        // The dispatcher is not run here, so the enabled states have to be right without any work
        // queued on it.
        scene.Settle();
        EXPECT_EQ(Looks(scene), step.looks) << step.what;
    }
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

// The entries are home at 0, Chicago at 1 and Normal at 2, and each click must act on the place of
// its own entry.
TEST_F(LocationsViewTest, ClicksHandTheEntryToTheCommands)
{
    auto chicago = Place("Chicago", "IL", "60601", "c");
    auto normal = Place("Normal", "IL", "61761", "n");
    preferences->Locations()->Add(chicago);
    preferences->Locations()->Add(normal);
    auto vm = Make();
    QmlSnapshot scene({1180, 720}, Qml::PrepareEngine);
    Show(scene, vm);

    Click(scene, FindItem(Entries(scene)[2], "selectButton"));
    // Compares pointers, so it must be the very object from the list and not an equal copy.
    EXPECT_EQ(preferences->CurrentLocation(), normal);
    EXPECT_EQ(Looks(scene), (std::vector<std::string>{"SR", "SR", "label"}));

    Click(scene, FindItem(Entries(scene)[1], "removeButton"));
    // Runs what the click may have queued on the manual dispatcher before the dialog is examined.
    dispatcher->RunPending();
    const auto modal = dialogs->ModalDialog();
    EXPECT_TRUE(modal->IsOpen());
    EXPECT_EQ(modal->Title(), "Remove Location");
    EXPECT_TRUE(modal->Message().contains("CHICAGO, IL")) << modal->Message().toStdString();

    // The remove dialog is still open in its view model, but the scene holds only the page, so
    // nothing covers the button.
    Click(scene, FindItem(scene.Root(), "addButton"));
    EXPECT_TRUE(dialogs->ModalContentDialog()->IsOpen());
    EXPECT_EQ(dialogs->ModalContentDialog()->Title(), "Add Location");
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

TEST_F(LocationsViewTest, TooltipsFollowDesktopModeWhileThePageIsOpen)
{
    // The entry at 0 is the current one and shows its label, so a second entry is needed to have
    // visible buttons.
    preferences->Locations()->Add(Place("Chicago", "IL", "60601", "c"));
    auto vm = Make();
    QmlSnapshot scene({1180, 720}, Qml::PrepareEngine);
    Show(scene, vm);

    struct Case
    {
        const char *button;
        const char *tip;
        int entry; // -1: the header
        const char *text;
    };
    const Case cases[] = {
        {"addButton", "addToolTip", -1, "Add a New Location"},
        {"selectButton", "selectToolTip", 1, "Select this Location"},
        {"removeButton", "removeToolTip", 1, "Remove this Location"},
    };
    for (const Case &c : cases) {
        // Each entry has buttons of the same names, so the search starts at the wanted entry and
        // not at the page.
        QQuickItem *scope = c.entry < 0 ? scene.Root() : Entries(scene)[static_cast<size_t>(c.entry)];
        QQuickItem *button = FindItem(scope, c.button);
        ASSERT_TRUE(button) << c.button;
        QObject *tip = nullptr;
        // Searched among the QObject children, because a Qt Quick popup is not itself an item in
        // the visual tree.
        for (QObject *child : button->findChildren<QObject *>()) {
            if (child->objectName() == QLatin1String(c.tip))
                tip = child;
        }
        ASSERT_TRUE(tip) << c.tip;

        preferences->SetIsDesktopMode(true);
        QTest::mouseMove(scene.Window(), QPoint(2, 700)); // from outside, whatever the last test left
        QTest::mouseMove(scene.Window(), button->mapToScene({button->width() / 2, button->height() / 2}).toPoint());
        EXPECT_TRUE(QTest::qWaitFor([&] { return tip->property("visible").toBool(); }, 2000)) << c.button;
        EXPECT_EQ(tip->property("contentItem").value<QQuickItem *>()->property("text").toString(), c.text);

        // The pointer stays on the button from here until the mode is back on, so the tooltip must
        // hide and return through the mode alone.
        preferences->SetIsDesktopMode(false);
        scene.Settle();
        EXPECT_FALSE(tip->property("visible").toBool()) << c.button;
        preferences->SetIsDesktopMode(true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return tip->property("visible").toBool(); }, 2000)) << c.button;

        // Leaving the button must hide the tooltip too, which also clears the scene for the next
        // case.
        QTest::mouseMove(scene.Window(), QPoint(2, 700));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !tip->property("visible").toBool(); }, 2000)) << c.button;
    }
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

} // namespace
