// SPDX-License-Identifier: MIT
// The preferences page offscreen over a real store: the lists' texts and checks stay bound to
// the store through clicks, the refresh combo writes and follows the interval, and the key box
// runs its Edit/Save flow against a fake key test without the masked text ever reaching the
// store.
#include "app/Qml/QmlEngineSetup.h"
#include "app/ViewModels/PreferencesViewModel.h"
#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Threading/WorkerPool.h"
#include "ui/Testing/QmlSnapshot.h"
#include "tests/app/views/VisualTree.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>

namespace {

using namespace Corvanel::Weather;
using Corvanel::Extensions::MVVM::V2::ManualDispatcher;
using Corvanel::Ui::Testing::QmlSnapshot;
using Stores::PreferencesStore;
using ViewModels::PreferencesViewModel;
namespace Units = Models::Implementation;
namespace Platform = Corvanel::Platform;

// Object names of the seven radio lists. Checks walks this array, so a list left out of it would
// go uncompared in the tests that look for side effects.
const char *const Lists[] = {"windowStyleList", "temperatureList", "soilMoistureList", "timeFormatList",
                             "distanceList",    "barometerList",   "windSpeedList"};

// Joins a real store and view model to a fake key test. The key test's result waits in the manual
// dispatcher until a test calls RunPending, which lets a test act between the end of the key test
// and its effect on the page.
class PreferencesViewTest : public ::testing::Test
{
protected:
    std::shared_ptr<PreferencesStore> MakeStore()
    {
        PreferencesStore::Dependencies dependencies;
        // A key passes by its prefix: "good-key-123" is accepted and "bad-key" refused. The lambda
        // captures the fixture to count its calls, so the store must not run a key test after the
        // fixture is gone.
        dependencies.KeyTester = [this](const QString &key, const Platform::CancellationToken &) {
            ++keyTests;
            return key.startsWith(QLatin1String("good"));
        };
        dependencies.Workers = workers;
        dependencies.Dispatcher = dispatcher;
        return std::make_shared<PreferencesStore>(dependencies);
    }

    // Returns void because ASSERT_TRUE leaves the function with a plain return.
    void Show(QmlSnapshot &scene, bool windowStyle = false)
    {
        QVariantMap inputs{{"dataContext", QVariant::fromValue<QObject *>(vm.get())}};
        // The input is passed only when wanted, so the other tests run with the view's own
        // default, under which the window style row is hidden.
        if (windowStyle)
            inputs.insert("showsWindowStyle", true);
        ASSERT_TRUE(scene.Load(QUrl("qrc:/Tavelo/Views/PreferencesView.qml"), inputs))
            << scene.Warnings().join('\n').toStdString();
        // Clicks are aimed at item centres, so the layout has to be settled at its final size
        // before a test reads any position.
        scene.Root()->setSize({1180, 720});
        scene.Settle();
    }

    // A missing item is reported by name and returned as null. The check does not stop the test,
    // so a caller that uses the result further needs its own guard.
    static QQuickItem *Find(QmlSnapshot &scene, const QString &name)
    {
        QQuickItem *item = FindItem(scene.Window()->contentItem(), name);
        EXPECT_TRUE(item) << name.toStdString();
        return item;
    }

    // The radio buttons of a list, left to right.
    static std::vector<QQuickItem *> Buttons(QmlSnapshot &scene, const char *list)
    {
        std::vector<QQuickItem *> buttons;
        // Walks the visual tree below the list, which also reaches buttons that a repeater or
        // loader made.
        ForEachItem(Find(scene, QString::fromLatin1(list)), [&](QQuickItem *item) {
            if (item->inherits("QQuickRadioButton") || item->inherits("QQuickAbstractButton"))
                buttons.push_back(item);
        });
        // Sorts by position on screen, not by place in the tree, so index 0 is the leftmost
        // button. Scene coordinates make buttons under different parents comparable.
        std::sort(buttons.begin(), buttons.end(),
                  [](QQuickItem *a, QQuickItem *b) { return a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x(); });
        return buttons;
    }

    // Takes its order from Buttons, so the result can be compared with the captions as they read
    // from left to right.
    static QStringList Captions(QmlSnapshot &scene, const char *list)
    {
        QStringList captions;
        for (QQuickItem *button : Buttons(scene, list))
            captions.append(button->property("text").toString());
        return captions;
    }

    // Each list's checks as "-x-" (x: checked).
    static std::map<std::string, std::string> Checks(QmlSnapshot &scene)
    {
        std::map<std::string, std::string> checks;
        for (const char *list : Lists) {
            // One mark per button: three buttons with the second checked give "-x-". Two checked
            // buttons would show as two marks, so the string also proves that the choice is
            // exclusive.
            std::string marks;
            for (QQuickItem *button : Buttons(scene, list))
                marks += button->property("checked").toBool() ? 'x' : '-';
            checks[list] = marks;
        }
        return checks;
    }

    // Sends a real press and release through the window, so whatever lies on top at that point
    // gets them. That is how the key flow shows that the box is out of the pointer's reach while
    // viewing.
    static void Click(QmlSnapshot &scene, QQuickItem *item)
    {
        ASSERT_TRUE(item);
        const QPointF centre = item->mapToScene({item->width() / 2, item->height() / 2});
        QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, centre.toPoint());
        scene.Settle();
    }

    static QString Text(QmlSnapshot &scene, const char *name)
    {
        QQuickItem *item = Find(scene, QString::fromLatin1(name));
        return item ? item->property("text").toString() : QString();
    }

    // Declaration order matters here: the initialiser of `store` calls MakeStore, which copies
    // `workers` and `dispatcher`, so both must stand above it, and `vm` needs the finished store.
    std::shared_ptr<ManualDispatcher> dispatcher = std::make_shared<ManualDispatcher>();
    std::shared_ptr<Platform::WorkerPool> workers = std::make_shared<Platform::WorkerPool>(1);
    // Atomic because the key test may count on a worker thread while the test reads the number.
    std::atomic<int> keyTests{0};
    std::shared_ptr<PreferencesStore> store = MakeStore();
    std::shared_ptr<PreferencesViewModel> vm = std::make_shared<PreferencesViewModel>(store);
};

// Loads the page twice over the same view model, first with the window style row and then without
// it, and saves a picture of each.
TEST_F(PreferencesViewTest, ListsShowTheirUnitsAndTheWindowStyleRowOnlyWhereItExists)
{
    QmlSnapshot scene({1180, 720}, Qml::PrepareEngine);
    Show(scene, true);

    // The captions are listed in display order, since Captions returns them from left to right;
    // swapping two buttons would fail the comparison.
    const std::map<std::string, QStringList> captions = {
        {"windowStyleList", {"Default", "Acrylic", "Mica"}},
        {"temperatureList", {"°F", "°C"}},
        {"soilMoistureList", {"%", "index"}},
        {"timeFormatList", {"12h", "24h"}},
        {"distanceList", {"Imperial", "Metric"}},
        {"barometerList", {"inHg", "mmHg", "hPa"}},
        {"windSpeedList", {"mph", "ft/s", "m/s", "km/h", "knots"}},
    };
    for (const auto &[list, texts] : captions)
        EXPECT_EQ(Captions(scene, list.c_str()), texts) << list;
    // The defaults: member 0 of each, the key empty and invalid.
    for (const auto &[list, marks] : Checks(scene))
        EXPECT_EQ(marks.substr(0, 1), "x") << list;
    EXPECT_TRUE(Find(scene, "windowStyleList")->isVisible());
    EXPECT_EQ(Find(scene, "keyBox")->property("placeholderText").toString(), "Click \"Edit\" to add a valid key");
    EXPECT_TRUE(Find(scene, "invalidKey")->isVisible());
    EXPECT_FALSE(Find(scene, "validKey")->isVisible());
    EXPECT_EQ(Find(scene, "spacer")->height(), 160);
    scene.SavePng("preferences-page-windows.png");
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();

    // Elsewhere the first row holds the refresh interval alone.
    QmlSnapshot elsewhere({1180, 720}, Qml::PrepareEngine);
    Show(elsewhere);
    EXPECT_FALSE(Find(elsewhere, "windowStyleList")->isVisible());
    EXPECT_FALSE(Find(elsewhere, "windowStyleLabel")->isVisible());
    elsewhere.SavePng("preferences-page.png");
    EXPECT_TRUE(elsewhere.Warnings().isEmpty()) << elsewhere.Warnings().join('\n').toStdString();
}

// Mixes clicks with changes made straight on the store. A click that broke a button's binding
// would show up at the next store change, because the check marks would no longer follow.
TEST_F(PreferencesViewTest, AClickChecksOnlyItsOwnButtonAndTheChecksFollowTheStore)
{
    QmlSnapshot scene({1180, 720}, Qml::PrepareEngine);
    Show(scene, true);
    // The starting marks of all lists. Each step replaces one entry and then compares the whole
    // map, so a click that also changed another list fails at that step.
    auto expected = Checks(scene);

    struct Step
    {
        const char *list;
        int button; // -1: the store changes elsewhere
        // Left empty in the click steps, where it is not called; it runs only when `button` is -1.
        std::function<void()> elsewhere;
        std::string marks;
    };
    // The barometer list goes "-x-" by a click, "--x" by the store and "x--" by a click again, so
    // each way is tried after the other. The wind speed list ends with a store change after a
    // click for the same reason.
    const Step steps[] = {
        {"barometerList", 1, {}, "-x-"},
        {"distanceList", 1, {}, "-x"},
        {"barometerList", -1, [&] { store->SetSelectedBarometerUnit(Units::BarometerUnits::HPa); }, "--x"},
        {"barometerList", 0, {}, "x--"},
        {"windSpeedList", 3, {}, "---x-"},
        {"windowStyleList", 2, {}, "--x"},
        {"windSpeedList", -1, [&] { store->SetSelectedWindSpeedUnit(Units::WindSpeedUnits::Knots); }, "----x"},
    };
    for (const Step &step : steps) {
        // The buttons are looked up afresh for each step, so no pointer is kept across a change
        // that might rebuild a list. The checked `at` throws if the list has too few buttons.
        if (step.button >= 0)
            Click(scene, Buttons(scene, step.list).at(static_cast<size_t>(step.button)));
        else {
            step.elsewhere();
            scene.Settle();
        }
        expected[step.list] = step.marks;
        EXPECT_EQ(Checks(scene), expected) << step.list << " " << step.button;
    }
    // The clicks must have reached the store too, not just the marks: distance was clicked once at
    // button 1, barometer last at button 0 and window style at button 2.
    EXPECT_EQ(store->SelectedDistanceUnit(), Units::DistanceUnits::Metric);
    EXPECT_EQ(store->SelectedBarometerUnit(), Units::BarometerUnits::InHg);
    EXPECT_EQ(store->SelectedWindowStyle(), Models::WindowStyleMode::Mica);
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

// Follows the refresh interval both ways: from a row picked in the open list to the store, then
// from the store back to the closed combo's text.
TEST_F(PreferencesViewTest, RefreshComboWritesTheChoiceAndShowsAValueSetElsewhere)
{
    QmlSnapshot scene({1180, 720}, Qml::PrepareEngine);
    Show(scene);
    QQuickItem *combo = Find(scene, "refreshCombo");
    EXPECT_EQ(combo->property("count").toInt(), 5);
    // The store's default interval, which is the second of the five choices.
    EXPECT_EQ(combo->property("displayText").toString(), "15");

    Click(scene, combo);
    QStringList offered;
    for (int i = 0; i < 5; ++i) {
        // The open list's rows are sought from the window's content item, not from the combo,
        // because a popup's items do not sit below its control in the visual tree.
        QQuickItem *item = FindItem(scene.Window()->contentItem(), QStringLiteral("item%1").arg(i));
        ASSERT_TRUE(item) << i;
        // A row may carry its caption as text or only as model data, so the model data stands in
        // when the text is empty.
        offered.append(item->property("text").toString().isEmpty()
                           ? item->property("modelData").toString()
                           : item->property("text").toString());
    }
    EXPECT_EQ(offered, (QStringList{"10", "15", "30", "60", "90"}));
    // Row 3 is the fourth choice, 60.
    Click(scene, FindItem(scene.Window()->contentItem(), "item3"));
    EXPECT_EQ(store->SelectedRefreshInterval(), 60);
    EXPECT_EQ(combo->property("displayText").toString(), "60");

    // Set after a choice made by hand, so it also shows that picking a row did not cut the combo
    // off from the store.
    store->SetSelectedRefreshInterval(30);
    scene.Settle();
    EXPECT_EQ(combo->property("displayText").toString(), "30");
    // With no interval chosen there is no row to select, and the combo must drop its old one and
    // not stay on 30.
    store->SetSelectedRefreshInterval(std::nullopt);
    scene.Settle();
    EXPECT_EQ(combo->property("currentIndex").toInt(), -1);
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

// Runs one long session of viewing, editing and saving, then a save overtaken by a new key, then a
// refused key. The steps build on each other: the key count and the list of writes at the end
// cover the whole session.
TEST_F(PreferencesViewTest, KeyFlowEditsInTheClearAndSavesThroughTheKeyTest)
{
    // Set before the subscription below, so this first key is not among the recorded writes.
    store->SetAtmosporeApiKey(QStringLiteral("abcdefghij"));
    std::vector<QString> writes;
    // Records the key after each change the store announces, for the check at the end that the
    // masked text was never written back.
    store->Subscribe(PreferencesStore::AtmosporeApiKeyProperty,
                     [&](const QVariant &) { writes.push_back(store->AtmosporeApiKey()); });
    QmlSnapshot scene({1180, 720}, Qml::PrepareEngine);
    Show(scene);
    QQuickItem *box = Find(scene, "keyBox");
    QQuickItem *button = Find(scene, "keyButton");

    // Viewing: masked, read-only, and the pointer does not reach the box.
    EXPECT_EQ(Text(scene, "keyBox"), "****efghij");
    EXPECT_EQ(Text(scene, "keyButton"), "Edit");
    EXPECT_TRUE(box->property("readOnly").toBool());
    Click(scene, box);
    EXPECT_FALSE(box->hasActiveFocus());
    // With no focus in the box the letter goes nowhere, so the stored key stays whole.
    QTest::keyClick(scene.Window(), 'z');
    EXPECT_EQ(store->AtmosporeApiKey(), "abcdefghij");

    // Edit: the key in the clear, editable; each typed character reaches the store at once.
    Click(scene, button);
    EXPECT_EQ(Text(scene, "keyBox"), "abcdefghij");
    EXPECT_EQ(Text(scene, "keyButton"), "Save");
    EXPECT_FALSE(box->property("readOnly").toBool());
    Click(scene, box);
    ASSERT_TRUE(box->hasActiveFocus());
    // Selects the old key, so the first typed letter replaces it in a single write.
    QTest::keyClick(scene.Window(), Qt::Key_A, Qt::ControlModifier);
    const QString typed = QStringLiteral("good-key-123");
    // After the first letter the store holds "g", after the second "go", and so on; waiting for
    // the end of the edit to write the key would fail on the first round.
    for (qsizetype i = 0; i < typed.size(); ++i) {
        QTest::keyClick(scene.Window(), typed.at(i).toLatin1());
        EXPECT_EQ(store->AtmosporeApiKey(), typed.left(i + 1));
    }
    EXPECT_EQ(Text(scene, "keyBox"), typed);

    // Save: the test runs once; a second press meanwhile changes nothing.
    Click(scene, button);
    // Waits up to five seconds for the key test's result to be queued. Nothing has been applied
    // yet, since the dispatcher runs work only when told to.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dispatcher->PendingCount() > 0; }, 5000));
    // Pressed while the result is still queued. The count stays at one before and after
    // RunPending, so the press neither starts a test at once nor leaves one for later.
    Click(scene, button);
    EXPECT_EQ(keyTests.load(), 1);
    EXPECT_EQ(Text(scene, "keyButton"), "Save");
    EXPECT_TRUE(store->IsEditingAtmosporeKey());
    // Applies the result; only now does the page leave editing and show the key as valid.
    dispatcher->RunPending();
    scene.Settle();
    EXPECT_EQ(keyTests.load(), 1);
    EXPECT_FALSE(store->IsEditingAtmosporeKey());
    EXPECT_EQ(Text(scene, "keyButton"), "Edit");
    // Twelve characters give six asterisks and the last six, "ey-123".
    EXPECT_EQ(Text(scene, "keyBox"), "******ey-123");
    EXPECT_TRUE(Find(scene, "validKey")->isVisible());
    EXPECT_FALSE(Find(scene, "invalidKey")->isVisible());
    // Both indicators contain a text of this name, so the search starts from the one that is
    // meant.
    EXPECT_EQ(FindItem(Find(scene, "validKey"), "keyStateText")->property("text").toString(), "This key is valid.");
    scene.SavePng("preferences-page-valid-key.png");

    // A refused key turns the indicator red.
    Click(scene, button);
    Click(scene, box);
    QTest::keyClick(scene.Window(), Qt::Key_Backspace);
    Click(scene, button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dispatcher->PendingCount() > 0; }, 5000));
    // The key changes between the end of the test and the arrival of its result. The result must
    // then be dropped: the page stays in editing and the indicator keeps its earlier valid state.
    store->SetAtmosporeApiKey(QStringLiteral("bad-key")); // the result is for a key no longer there
    dispatcher->RunPending();
    scene.Settle();
    EXPECT_TRUE(store->IsEditingAtmosporeKey());
    EXPECT_TRUE(Find(scene, "validKey")->isVisible());
    // Tests "bad-key", the key now in the store, and this result is applied because the key stays
    // put.
    Click(scene, button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dispatcher->PendingCount() > 0; }, 5000));
    dispatcher->RunPending();
    scene.Settle();
    // One test for the good key, one whose result was dropped and one for the refused key.
    EXPECT_EQ(keyTests.load(), 3);
    EXPECT_FALSE(Find(scene, "validKey")->isVisible());
    EXPECT_TRUE(Find(scene, "invalidKey")->isVisible());
    EXPECT_EQ(FindItem(Find(scene, "invalidKey"), "keyStateText")->property("text").toString(),
              "This is not a valid key!");

    for (const QString &write : writes)
        EXPECT_FALSE(write.contains(QLatin1Char('*'))) << write.toStdString();
    // Twelve typed characters and two more make 14. Neither selecting the text nor saving adds a
    // write.
    EXPECT_EQ(writes.size(), typed.size() + 2); // the typed characters, one backspace, the key set here
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

} // namespace
