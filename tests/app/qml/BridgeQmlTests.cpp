// SPDX-License-Identifier: MIT
#include "app/Qml/QmlEngineSetup.h"
#include "app/Stores/DialogStore.h"
#include "app/ViewModels/DashboardViewModel.h"
#include "app/ViewModels/ModalDialogViewModel.h"
#include "app/ViewModels/PollenViewModel.h"
#include "foundation/Commands/RelayCommandT.h"
#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Logging/CapturingLogger.h"
#include "ui/Qml/ThemeContext.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

namespace {

using namespace Corvanel::Weather;
using Corvanel::Extensions::MVVM::V2::ManualDispatcher;
using Corvanel::Extensions::MVVM::V2::RelayCommandT;
using Corvanel::Ui::Testing::QmlSnapshot;
using Models::Implementation::BarometerUnits;
using Models::Implementation::TemperatureUnits;
using Models::Implementation::WeatherForecast::DetailedForecastPoint;
using Models::Implementation::WeatherForecast::HourlyForecastPoint;
namespace Platform = Corvanel::Platform;

// Checks the seam between C++ and QML: small scenes run on an engine set up by PrepareEngine, and
// the tests read back what their bindings produced. The usual path is to change a store, a
// property or click, call Settle so that the bindings catch up, and then compare item properties.
// DashboardSampleTest joins stores and a view model through a manual dispatcher, whose queued work
// waits for RunPending. Converter tests evaluate expressions directly or inside a scene. Most
// scenes also have to end without QML warnings, since a failed binding may leave no other trace;
// WarningsOf joins them for the failure message.
QString WarningsOf(const QmlSnapshot &scene)
{
    return scene.Warnings().join(u'\n');
}

// The click goes to the window at the item's centre, not to the item, so it takes the normal
// delivery path and a disabled item does not react. Settle then lets the bindings follow before
// the caller looks.
void Click(QmlSnapshot &scene, QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, centre.toPoint());
    scene.Settle();
}

// Builds a record on a fixed day, so that the expected texts are stable. The strip shows the
// current record as "Now" whatever its hour and the others on a 12-hour clock: Hour(15) reads "3
// PM", Hour(14, true) reads "Now".
std::shared_ptr<HourlyForecastPoint> Hour(int hour, bool isCurrent = false)
{
    auto point = std::make_shared<HourlyForecastPoint>();
    point->SetDateObject(QDateTime(QDate(2026, 12, 26), QTime(hour, 0), Qt::UTC)); // as the records keep it
    point->SetIsCurrent(isCurrent);
    return point;
}

// Returns the texts in child order. Children without a text property are skipped, as a Repeater
// would be, because it is itself a child item of the row it fills.
QStringList TextsOf(QQuickItem *row)
{
    QStringList texts;
    for (QQuickItem *child : row->childItems())
        if (child->property("text").isValid())
            texts.append(child->property("text").toString());
    return texts;
}

// Each test gets a new fixture, so units, lists and clicks do not carry over from one test to the
// next.
class DashboardSampleTest : public ::testing::Test
{
protected:
    DashboardSampleTest()
    {
        // The stores are filled before the view model is built, so the first load of the scene
        // already has a temperature, a unit and three hours to show.
        auto current = std::make_shared<DetailedForecastPoint>();
        current->SetTemperature(21.4);
        store->SetCurrentForecast(current);
        store->SetHourlyForecast({Hour(14, true), Hour(15), Hour(16)});
        preferences->SetSelectedTemperatureUnit(TemperatureUnits::Celsius);
        // The callback looks at pending when it is called, not when it is passed. While pending is
        // empty a fetch is complete at once; after pending.emplace() it stays open until the test
        // calls SetResult.
        viewModel = std::make_shared<ViewModels::DashboardViewModel>(
            status, preferences, store,
            [this] { return pending ? pending->GetTask() : Platform::Task<void>::CompletedTask(); },
            std::make_shared<Platform::CapturingLogger>(), dispatcher);
    }

    // The scene receives raw QObject pointers, while the fixture's shared pointers go on owning
    // the objects. They therefore have to outlive the scene.
    bool Load()
    {
        return scene.Load(QUrl::fromLocalFile(QStringLiteral(TAVELO_QML_TEST_DIR "/DashboardSample.qml")),
                          {{QStringLiteral("viewModel"), QVariant::fromValue(static_cast<QObject *>(viewModel.get()))},
                           {QStringLiteral("status"), QVariant::fromValue(static_cast<QObject *>(status.get()))}});
    }

    // Members are initialised in the order of declaration, and status takes the dispatcher, so the
    // dispatcher must stay above it.
    std::shared_ptr<ManualDispatcher> dispatcher = std::make_shared<ManualDispatcher>();
    std::shared_ptr<Stores::StatusStore> status = std::make_shared<Stores::StatusStore>(dispatcher);
    std::shared_ptr<Stores::PreferencesStore> preferences = std::make_shared<Stores::PreferencesStore>();
    std::shared_ptr<Stores::WeatherDataStore> store = std::make_shared<Stores::WeatherDataStore>();
    std::optional<Platform::TaskCompletionSource<void>> pending;
    std::shared_ptr<ViewModels::DashboardViewModel> viewModel;
    QmlSnapshot scene{{320, 240}, Qml::PrepareEngine}; // last: the view goes before its models
};

TEST_F(DashboardSampleTest, ReadsRecordsUnitsAndConvertersAndFollowsANewList)
{
    ASSERT_TRUE(Load()) << WarningsOf(scene).toStdString();
    // 21.4 is shown without decimals, so it reads 21 and not 21.4.
    EXPECT_EQ(scene.Find("current")->property("text").toString(), QStringLiteral("21\u00B0"));
    // The sample shows "other" until the hPa unit is selected; the fixture selects no barometer
    // unit, so the default applies.
    EXPECT_EQ(scene.Find("barometer")->property("text").toString(), "other");
    EXPECT_EQ(TextsOf(scene.Find("strip")), (QStringList{"Now", "3 PM", "4 PM"}));
    const auto high = Corvanel::Ui::ThemeContext::Current().Host().FindResource("ThemePollenHighColor");
    ASSERT_TRUE(high);
    EXPECT_EQ(scene.Find("upi")->property("color").value<QColor>(), high->value<QColor>());

    // A list as long as the shown one changes the rows in place: the same delegates, new records.
    const QList<QQuickItem *> delegates = scene.Find("strip")->childItems();
    store->SetHourlyForecast({Hour(10), Hour(11, true), Hour(12)});
    scene.Settle();
    EXPECT_EQ(TextsOf(scene.Find("strip")), (QStringList{"10 AM", "Now", "12 PM"}));
    // The lists hold pointers, so equality means that the same delegate items survived. A row that
    // was torn down and rebuilt could show the right texts and would still fail here.
    EXPECT_EQ(scene.Find("strip")->childItems(), delegates);

    // The old records may go as soon as the store lets go of them.
    store->SetHourlyForecast({Hour(9)});
    // The unit changes along with the list, to show that the barometer text follows the
    // preferences store after loading.
    preferences->SetSelectedBarometerUnit(BarometerUnits::HPa);
    scene.Settle();
    EXPECT_EQ(TextsOf(scene.Find("strip")), (QStringList{"9 AM"}));
    EXPECT_EQ(scene.Find("barometer")->property("text").toString(), "hPa");
    scene.SavePng("dashboard-sample.png");
    EXPECT_TRUE(scene.Warnings().isEmpty()) << WarningsOf(scene).toStdString();
}

TEST_F(DashboardSampleTest, ButtonsFollowCanExecuteAndPassTheirParameter)
{
    ASSERT_TRUE(Load()) << WarningsOf(scene).toStdString();
    QQuickItem *refresh = scene.Find("refresh");
    EXPECT_TRUE(refresh->isEnabled());
    // This has to come before the click: with a source in place the fetch cannot finish on its
    // own, which leaves time to see the button disabled.
    pending.emplace();
    Click(scene, refresh);
    EXPECT_FALSE(refresh->isEnabled()); // the fetch runs
    pending->SetResult();
    // SetResult completes the fetch, RunPending runs what was queued on the manual dispatcher, and
    // Settle lets the button's binding see the result. Only then is the enabled state checked.
    dispatcher->RunPending();
    scene.Settle();
    EXPECT_TRUE(refresh->isEnabled());

    // This button stands for one unit, so the new value in the store shows that its command
    // parameter arrived.
    Click(scene, scene.Find("hpa"));
    EXPECT_EQ(preferences->SelectedBarometerUnit(), BarometerUnits::HPa);
    EXPECT_EQ(scene.Find("barometer")->property("text").toString(), "hPa");
    EXPECT_TRUE(scene.Warnings().isEmpty()) << WarningsOf(scene).toStdString();
}

TEST(CommandBindingTest, EnabledFollowsTheParameterAndExecuteReceivesIt)
{
    std::vector<int> executed;
    // The command accepts even numbers only, so the parameters 2, 3 and 4 take the area through
    // enabled, disabled and enabled again.
    RelayCommandT<int> command([&](int value) { executed.push_back(value); }, [](int value) { return value % 2 == 0; });
    // Declared after the command, so the scene and its binding are destroyed first.
    QmlSnapshot scene({200, 100}, Qml::PrepareEngine);
    ASSERT_TRUE(scene.Load(R"(import QtQuick
import Tavelo.Weather
Item {
    id: root
    required property CommandBase command
    property int parameter: 2
    width: 200; height: 100
    MouseArea {
        objectName: "area"; anchors.fill: parent
        CommandBinding.command: root.command
        CommandBinding.commandParameter: root.parameter
    }
})", QStringLiteral("Binding.qml"), {{QStringLiteral("command"), QVariant::fromValue(static_cast<QObject *>(&command))}}))
        << WarningsOf(scene).toStdString();
    // A mouse area's `enabled` is its own property, not the item's.
    QQuickItem *area = scene.Find("area");
    EXPECT_TRUE(area->property("enabled").toBool());
    // The point (100, 50) is the middle of the 200 by 100 area.
    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, QPoint(100, 50));
    scene.Root()->setProperty("parameter", 3);
    scene.Settle();
    EXPECT_FALSE(area->property("enabled").toBool());
    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, QPoint(100, 50)); // disabled: nothing runs
    scene.Root()->setProperty("parameter", 4);
    scene.Settle();
    EXPECT_TRUE(area->property("enabled").toBool());
    // Only the first click ran, with 2. The second met a disabled area, and the change to 4
    // enables it again without executing anything.
    EXPECT_EQ(executed, (std::vector<int>{2}));
    EXPECT_TRUE(scene.Warnings().isEmpty()) << WarningsOf(scene).toStdString();
}

// Each converter called from a binding the way layouts call it: plain numbers for members and
// values, JavaScript dates, null for missing values.
TEST(QmlConvertersTest, BindingsGetTextsColoursAndAddresses)
{
    struct Case
    {
        const char *Expression;
        QVariant Expected; // invalid: undefined
    };
    // JavaScript months start at 0, so month 11 is December, and 26 December 2026 is a Saturday.
    // In the Fahrenheit case 21.6 * 9 / 5 + 32 = 70.88, shown as 71. The bare 2 compared with
    // Units.HPa checks that an enum member and a plain number match. A path that climbs out of the
    // resources and one that names no resource both give undefined.
    const Case cases[] = {
        {"Converters.temperature(21, Units.Celsius)", QStringLiteral("21\u00B0")},
        {"Converters.temperature(21.6, Units.Fahrenheit)", QStringLiteral("71\u00B0")},
        {"Converters.temperature(null, Units.Celsius)", {}},
        {"Converters.timeOnly(new Date(Date.UTC(2026, 11, 26, 15, 5)), Units.TwentyFourHr, false)", QStringLiteral("15:05")},
        {"Converters.dayOnly(new Date(2026, 11, 26), true)", QStringLiteral("Today")},
        {"Converters.dayOnly(new Date(Date.UTC(2026, 11, 26)), false)", QStringLiteral("Sat")},
        {"Converters.dateTimeFormat(new Date(2026, 11, 26, 8, 30), 'M/dd - H:mm')", QStringLiteral("12/26 - 8:30")},
        {"Converters.enumDescription(Units.HPa, 'BarometerUnits')", QStringLiteral("hPa")},
        {"Converters.enumDescription(WindowStyleMode.Mica, 'WindowStyleMode')", QStringLiteral("Mica")},
        {"Converters.boolToOpacity(true)", 1.0},
        {"Converters.multiValueEnumEquals(Units.HPa, 2)", true},
        {"Converters.compareWithArrow(3, 5)", QUrl(QStringLiteral("qrc:/Resources/arrow-up.svg"))},
        {"Converters.stringToBitmap('Resources/Weather_images/08_wet_color.png')",
         QUrl(QStringLiteral("qrc:/Resources/Weather_images/08_wet_color.png"))},
        {"Converters.stringToBitmap('Resources/../../etc/passwd')", {}},
        {"Converters.stringToBitmap('Resources/none.png')", {}},
        {"Converters.weatherStatus(null)", {}},
        {"Converters.pollenRiskToBrush('')", {}},
        {"Converters.aqiValueToBrush(null, 'Pm25Level')", {}},
    };
    // A QQmlEngine needs an application object to exist first, and no QmlSnapshot is created here.
    Corvanel::Ui::Testing::EnsureGuiApplication();
    QQmlEngine engine;
    Qml::PrepareEngine(engine);
    for (const Case &c : cases) {
        QQmlComponent component(&engine);
        // The expression becomes the binding of a var property, which keeps the type of the
        // result, or undefined, instead of converting it to a declared type.
        component.setData(QByteArray("import QtQuick\nimport Tavelo.Weather\nQtObject { property var result: ")
                              + c.Expression + "\n}",
                          QUrl(QStringLiteral("qrc:/tests/Converters.qml")));
        std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << c.Expression << component.errorString().toStdString();
        const QVariant result = object->property("result");
        // Undefined in a var property reads as an invalid QVariant. JavaScript null would give a
        // valid one holding a null pointer, so a converter that returned null would fail this
        // check.
        if (!c.Expected.isValid())
            EXPECT_FALSE(result.isValid()) << c.Expression << " gave " << result.toString().toStdString();
        else
            EXPECT_EQ(result, c.Expected) << c.Expression << " gave " << result.toString().toStdString();
    }
}

// A record's date and wall-clock time pass through QML as JavaScript dates; what the converters
// show are the record's own fields, whatever the machine's zone.
TEST(QmlConvertersTest, RecordDatesAndTimesKeepTheirFieldsInEveryZone)
{
    const QByteArray previous = qgetenv("TZ");
    for (const char *zone : {"America/New_York", "Asia/Tokyo", "UTC"}) {
        qputenv("TZ", zone);
        // The C library may keep using the old zone until tzset reads TZ again. The scene is
        // created afterwards, inside the loop, so that its JavaScript dates are made and read in
        // the new zone.
        tzset();
        QmlSnapshot scene({100, 100}, Qml::PrepareEngine);
        ASSERT_TRUE(scene.Load(R"(import QtQuick
import Tavelo.Weather
Item {
    required property var day
    required property var hour
    property string dayText: Converters.dayOnly(day, false) ?? ""
    property string dateText: Converters.dateOnly(day, false) ?? ""
    property string hourText: Converters.timeOnly(hour, Units.TwelveHr, false) ?? ""
})", QStringLiteral("Zones.qml"),
                               {{QStringLiteral("day"), QVariant(QDate(2026, 12, 26))},
                                {QStringLiteral("hour"), QVariant(QDateTime(QDate(2026, 12, 26), QTime(23, 0), Qt::UTC))}}))
            << zone << WarningsOf(scene).toStdString();
        // The zones lie on both sides of UTC, so a mix-up of local and UTC fields shows in at
        // least one of them. Midnight UTC on the 26th is still the 25th in New York, and 23:00 UTC
        // is 8 AM on the 27th in Tokyo.
        EXPECT_EQ(scene.Root()->property("dayText").toString(), "Sat") << zone;
        EXPECT_EQ(scene.Root()->property("dateText").toString(), "12/26") << zone;
        EXPECT_EQ(scene.Root()->property("hourText").toString(), "11 PM") << zone;
    }
    // qgetenv gives a null array when the variable is not set and an empty one when it is set to
    // nothing, so both states can be put back.
    if (previous.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", previous);
    tzset();
}

TEST(QmlConvertersTest, BrushesAreTheThemeColoursNotTheFallback)
{
    Corvanel::Ui::Testing::EnsureGuiApplication();
    QQmlEngine engine;
    Qml::PrepareEngine(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Tavelo.Weather\nQtObject {\n"
                      "property color upi: Converters.upiValueToBrush(1)\n"
                      "property color unknownUpi: Converters.upiValueToBrush(9)\n"
                      "property color risk: Converters.pollenRiskToBrush('high')\n"
                      "property color aqiGood: Converters.aqiValueToBrush(9.0, 'Pm25Level')\n"
                      "property color aqiWhole: Converters.aqiValueToBrush(10, 'Pm25Level')\n}",
                      QUrl(QStringLiteral("qrc:/tests/Brushes.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto &host = Corvanel::Ui::ThemeContext::Current().Host();
    // The expected colours are looked up in the theme by key, not written as numbers, so the test
    // holds when the palette changes.
    EXPECT_EQ(object->property("upi").value<QColor>(), host.FindResource("ThemePollenVeryLowColor")->value<QColor>());
    // An index without a colour of its own, such as 9, gets the "none" colour.
    EXPECT_EQ(object->property("unknownUpi").value<QColor>(), host.FindResource("ThemePollenNoneColor")->value<QColor>());
    EXPECT_EQ(object->property("risk").value<QColor>(), host.FindResource("ThemePollenHighColor")->value<QColor>());
    // QML hands a whole number over as an integer; it is still a reading.
    EXPECT_EQ(object->property("aqiGood").value<QColor>(), host.FindResource("ThemeAqiGoodColor")->value<QColor>());
    // 9.0 is still good and 10 is already moderate, so the integer has to be read with its real
    // value to land here.
    EXPECT_EQ(object->property("aqiWhole").value<QColor>(), host.FindResource("ThemeAqiModerateColor")->value<QColor>());
}

// The shapes QML cannot open by itself reach it as objects and values.
TEST(ShapesTest, DialogStoreAndPollenGroupsAreReadable)
{
    auto dispatcher = std::make_shared<ManualDispatcher>();
    auto dialog = std::make_shared<ViewModels::ModalDialogViewModel>(dispatcher);
    dialog->SetMessage(QStringLiteral("Saved"));
    // The scene reads only ModalDialog from this store, so the second argument can stay null.
    Stores::DialogStore dialogs(dialog, nullptr);
    Models::Implementation::Pollen::PollenItem oak;
    oak.SetDisplayName(QStringLiteral("Oak"));
    // The group is a shared pointer to a const object, which QML can carry in a var but not look
    // into. Records.pollenGroup turns it into something whose Title and Plants can be read.
    const ViewModels::PollenGroupPointer trees =
        std::make_shared<const ViewModels::PollenTypeGroupViewModel>(QStringLiteral("Trees"), QList{oak});

    QmlSnapshot scene({200, 100}, Qml::PrepareEngine);
    ASSERT_TRUE(scene.Load(R"(import QtQuick
import Tavelo.Weather
Item {
    required property DialogStore dialogs
    required property var trees
    readonly property var group: Records.pollenGroup(trees)
    readonly property var none: Records.pollenGroup(undefined)
    property string message: dialogs.ModalDialog.Message
    property string title: group.Title
    property string firstPlant: group.Plants[0].DisplayName
    property bool visibleGroup: group.IsVisible
})", QStringLiteral("Shapes.qml"),
                           {{QStringLiteral("dialogs"), QVariant::fromValue(static_cast<QObject *>(&dialogs))},
                            {QStringLiteral("trees"), QVariant::fromValue(trees)}}))
        << WarningsOf(scene).toStdString();
    QQuickItem *root = scene.Root();
    EXPECT_EQ(root->property("message").toString(), "Saved");
    EXPECT_EQ(root->property("title").toString(), "Trees");
    EXPECT_EQ(root->property("firstPlant").toString(), "Oak");
    EXPECT_TRUE(root->property("visibleGroup").toBool());
    // An undefined group comes back as null and without a warning, so a binding may call the
    // function before there is data.
    EXPECT_TRUE(root->property("none").isNull());
    EXPECT_TRUE(scene.Warnings().isEmpty()) << WarningsOf(scene).toStdString();
}

} // namespace
