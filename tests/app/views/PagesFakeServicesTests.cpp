// SPDX-License-Identifier: MIT
// The dashboard and pollen pages over data fetched by the real providers, through the curl
// transport, from the local fake of the web services; their screenshots.
#include "VisualTree.h"
#include "app/Composition/OpenMeteoWeatherProviders.h"
#include "app/Composition/ServiceAdapters.h"
#include "app/Qml/QmlEngineSetup.h"
#include "app/Services/WeatherBackgroundService.h"
#include "app/ViewModels/DashboardViewModel.h"
#include "app/ViewModels/PollenViewModel.h"
#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Http/CurlTransport.h"
#include "platform/Logging/CapturingLogger.h"
#include "tools/fake_services/FakeWeatherServer.h"
#include "ui/Testing/QmlSnapshot.h"
#include "weather/Helpers/Services/AtmosporeHelper.h"
#include "weather/Helpers/Services/OpenMeteoHelper.h"
#include "weather/Helpers/Services/SunriseSunsetHelper.h"
#include "tests/LoopbackEndpoints.h"

#include <QLocale>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace Corvanel;
using namespace std::chrono_literals;
using Ui::Testing::QmlSnapshot;

// Runs a fake weather server on this machine for each test and points the real providers at it
// through a shared environment of transport and endpoints. Each test fetches first, runs the
// manual dispatcher so that results reach the stores or the view model, and only then loads a page
// over them. The server has to be started before its port is read for the endpoints, and the
// transport has to be released before the server stops.
class PagesOnTheFakeServices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Fixes the number and date formats, which would otherwise depend on the machine's locale.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        ASSERT_TRUE(server.Start());
        ASSERT_TRUE(temp.isValid());
        environment.Transport = std::make_shared<Platform::CurlTransport>();
        environment.Endpoints = LoopbackEndpoints(server.Port());
        auto place = std::make_shared<Weather::Models::Implementation::Geocoding::AddressLocationModel>();
        place->SetLatitude(QStringLiteral("39.4301"));
        place->SetLongitude(QStringLiteral("-77.80416"));
        preferences->SetCurrentLocation(place);
    }
    void TearDown() override
    {
        // The default locale belongs to the whole process, so it is set back to the C locale for
        // tests that run later.
        QLocale::setDefault(QLocale::c());
        // Closing the client connections first spares the server's wait for idle keep-alive ones.
        environment.Transport.reset();
        server.Stop();
    }

    Tools::FakeWeatherServer server;
    // A new folder for each test, so no cache from an earlier run can stand in for a fetch.
    QTemporaryDir temp;
    Weather::Helpers::Services::ProviderEnvironment environment;
    std::shared_ptr<Extensions::MVVM::V2::ManualDispatcher> dispatcher =
        std::make_shared<Extensions::MVVM::V2::ManualDispatcher>();
    std::shared_ptr<Weather::Stores::PreferencesStore> preferences = std::make_shared<Weather::Stores::PreferencesStore>();
};

} // namespace

// Fetches one cycle through the background service into the stores, then builds the view model and
// the page over the filled stores.
TEST_F(PagesOnTheFakeServices, TheDashboardShowsAFetchedCycle)
{
    auto status = std::make_shared<Weather::Stores::StatusStore>(dispatcher);
    auto data = std::make_shared<Weather::Stores::WeatherDataStore>();
    Weather::Services::WeatherBackgroundService::Dependencies dependencies;
    // Both helpers get the same environment, so the weather and the sun times come from the same
    // local server.
    dependencies.Providers = std::make_shared<Weather::Services::OpenMeteoWeatherProviders>(
        std::make_shared<Weather::Helpers::Services::OpenMeteoHelper>(environment),
        std::make_shared<Weather::Helpers::Services::SunriseSunsetHelper>(environment));
    dependencies.Dispatcher = dispatcher;
    dependencies.CacheDirectory = temp.filePath(QStringLiteral("cache"));
    // The test's own thread plays the part of the UI thread, as it also runs the dispatcher and
    // the scene.
    dependencies.UiThread = QThread::currentThread();
    auto service = std::make_shared<Weather::Services::WeatherBackgroundService>(
        preferences, status, data, std::make_shared<Platform::CapturingLogger>(), dependencies);
    // Blocks this thread for up to 20 seconds, so the fetch has to finish without the dispatcher
    // being run meanwhile. What it queued is delivered by RunPending afterwards.
    ASSERT_TRUE(service->FetchAsync().WaitFor(20s));
    dispatcher->RunPending();
    ASSERT_EQ(data->HourlyForecast().size(), 48u);

    // The refresh callback captures the service by shared pointer and so keeps it alive for as
    // long as the callback exists.
    auto viewModel = std::make_shared<Weather::ViewModels::DashboardViewModel>(
        status, preferences, data, [service] { return service->FetchAsync(); },
        std::make_shared<Platform::CapturingLogger>(), dispatcher);
    {
        // The inner block destroys the scene before the view model is disposed, as the page refers
        // to it by a bare pointer.
        QmlSnapshot scene({1280, 800}, Weather::Qml::PrepareEngine);
        ASSERT_TRUE(scene.Load(QUrl(QStringLiteral("qrc:/Tavelo/Views/DashboardView.qml")),
                               {{"dataContext", QVariant::fromValue<QObject *>(viewModel.get())}, {"width", 1280}, {"height", 800}}))
            << scene.Warnings().join('\n').toStdString();
        scene.Settle();
        // A reading in each tile that shows one as text.
        const struct {
            // The name of a tile and of a text item inside it. Both are needed because
            // currentValue occurs in the pressure tile and in the UV tile.
            const char *Tile, *Text;
        } readings[] = {{"pressureWidget", "currentValue"}, {"uvWidget", "currentValue"},
                        {"windWidget", "speed"},            {"temperatureWidget", "current"},
                        {"temperatureWidget", "high"}};
        for (const auto &reading : readings) {
            QQuickItem *text = FindItem(scene.Find(QString::fromLatin1(reading.Tile)), QString::fromLatin1(reading.Text));
            ASSERT_TRUE(text) << reading.Tile << "." << reading.Text;
            // Only the presence of a text is checked; the value itself is not compared.
            EXPECT_FALSE(text->property("text").toString().isEmpty()) << reading.Tile << "." << reading.Text;
        }
        scene.SavePng("dashboard-fake-services.png");
        EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
    }
    // The view model goes first, since its refresh callback calls into the service.
    viewModel->Dispose();
    service->Dispose();
}

// Lets the view model fetch by itself on a worker, then checks that the page shows the forecast
// and not its empty state.
TEST_F(PagesOnTheFakeServices, ThePollenPageShowsTodaysForecast)
{
    // Set before the view model exists, because its first update starts at once.
    preferences->SetAtmosporeApiKey(QStringLiteral("local-test-key"));
    // One pool serves both the fetch adapter and the view model.
    auto workers = std::make_shared<Platform::WorkerPool>(3);
    Weather::ViewModels::PollenViewModel::Dependencies deps;
    deps.Fetch = Weather::Services::ServiceAdapters::PollenFetchOf(
        std::make_shared<Weather::Helpers::Services::AtmosporeHelper>(environment), workers);
    deps.Dispatcher = dispatcher;
    deps.Workers = workers;
    deps.CacheDirectory = temp.filePath(QStringLiteral("cache"));
    auto viewModel = std::make_shared<Weather::ViewModels::PollenViewModel>(
        preferences, std::make_shared<Platform::CapturingLogger>(), deps);
    // The first update runs at once on a worker and posts its result to this thread.
    for (int i = 0; i < 2000 && !viewModel->IsDataAvailable(); ++i) {
        // Up to 2000 rounds of 5 ms give the worker about ten seconds. Each round has to run the
        // dispatcher, or the posted result would never arrive and the flag would stay false.
        std::this_thread::sleep_for(5ms);
        dispatcher->RunPending();
    }
    ASSERT_TRUE(viewModel->IsDataAvailable());
    {
        QmlSnapshot scene({1280, 760}, Weather::Qml::PrepareEngine);
        ASSERT_TRUE(scene.Load(QUrl(QStringLiteral("qrc:/Tavelo/Views/PollenView.qml")),
                               {{"dataContext", QVariant::fromValue<QObject *>(viewModel.get())}, {"width", 1280}, {"height", 760}}))
            << scene.Warnings().join('\n').toStdString();
        scene.Settle();
        // The three checks belong together: a risk other than the dashes, the groups visible and
        // the notice for missing data hidden.
        EXPECT_NE(scene.Find(QStringLiteral("overallRisk"))->property("text").toString(), "--");
        EXPECT_TRUE(scene.Find(QStringLiteral("groups"))->isVisible());
        EXPECT_FALSE(scene.Find(QStringLiteral("noData"))->isVisible());
        scene.SavePng("pollen-fake-services.png");
        EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
    }
    // Follows the inner block, so no page is bound to the view model any more when it is disposed.
    viewModel->Dispose();
}
