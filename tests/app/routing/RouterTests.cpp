// SPDX-License-Identifier: MIT
#include "app/Hosting/ServiceCollection.h"
#include "app/Hosting/ServiceProvider.h"
#include "app/Services/Routing/IRouted.h"
#include "app/Services/Routing/Router.h"

#include "platform/Logging/CapturingLoggerFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Corvanel::Weather::Services::Routing;
using Corvanel::Platform::CapturingLoggerFactory;
using Corvanel::Platform::ILoggerFactory;
using Corvanel::Platform::LogLevel;
using Corvanel::Weather::Hosting::ServiceCollection;
using Corvanel::Weather::Hosting::ServiceProvider;
using Corvanel::Weather::ViewModels::ActivatableViewModelBase;

namespace Corvanel::Weather::ViewModels {

// Drives a Router through navigation, back steps, clearing and disposal, and checks the current
// view model, the history, the Navigated events and the log ids that result. The page types count
// their OnDisposing calls, so a test that keeps its own pointer can tell when the router disposed
// a page. The fixture builds a new container, router and log for each test. Log and event list
// grow with every call, so tests empty them before the step they want to see alone.
class PageViewModel : public ActivatableViewModelBase
{
    Q_OBJECT
public:
    int Disposals = 0;

protected:
    void OnDisposing() override { ++Disposals; }
};

class RoutedViewModel : public PageViewModel, public IRouted
{
    Q_OBJECT
public:
    // Held weakly, so a view model that sits in the router's history does not keep that same
    // router alive.
    void SetRouter(std::weak_ptr<IRouter> router) override { Router = std::move(router); }
    std::weak_ptr<IRouter> Router;
};

// SetUp does not register this type, which makes navigating to it by type take the failure path.
class UnregisteredViewModel : public PageViewModel
{
    Q_OBJECT
};

} // namespace Corvanel::Weather::ViewModels

namespace {

using Corvanel::Weather::ViewModels::PageViewModel;
using Corvanel::Weather::ViewModels::RoutedViewModel;
using Corvanel::Weather::ViewModels::UnregisteredViewModel;

// A container with a capturing logger and one registered page type, a router over it, and a
// record of every Navigated event.
class RouterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ServiceCollection services;
        services.AddSingletonInstance<ILoggerFactory>(_logs);
        // One shared instance serves every lookup, so a second navigation to this type meets the
        // view model that is already current.
        services.AddSingleton<RoutedViewModel>([](ServiceProvider &) { return std::make_shared<RoutedViewModel>(); });
        _provider = std::make_shared<ServiceProvider>(services.Registrations());
        _router = std::make_shared<Router>(_provider);
        QObject::connect(_router.get(), &Router::Navigated, [this](QObject *sender, const NavigationEventArgs &e) {
            EXPECT_EQ(sender, _router.get());
            _events.push_back({e.Previous(), e.Current()});
        });
        // Constructing the router logs its start record, 4201. Dropping it here lets each test
        // compare EventIds with the records of its own steps.
        _logs->Clear();
    }

    // Returns the ids in logging order, with 0 for a record that has none. Tests compare the whole
    // list, so a missing, extra or misplaced record fails.
    std::vector<int> EventIds() const
    {
        std::vector<int> ids;
        for (const auto &record : _logs->Records())
            ids.push_back(record.Id ? record.Id->Id : 0);
        return ids;
    }

    std::shared_ptr<PageViewModel> Page() { return std::make_shared<PageViewModel>(); }

    // Shared pointers keep both view models alive in the record, so they can still be compared
    // after the router has dropped them.
    struct Event {
        std::shared_ptr<ActivatableViewModelBase> Previous;
        std::shared_ptr<ActivatableViewModelBase> Current;
    };

    std::shared_ptr<CapturingLoggerFactory> _logs = std::make_shared<CapturingLoggerFactory>();
    std::shared_ptr<ServiceProvider> _provider;
    std::shared_ptr<Router> _router;
    std::vector<Event> _events;
};

} // namespace

TEST(Router, NeedsAContainerAndLogsItsStartWhenTheContainerHasALogger)
{
    try {
        Router router(nullptr);
        // Reached only if the constructor did not throw. FAIL also leaves the test, so the logging
        // checks below would not run.
        FAIL() << "a router without a container";
    } catch (const std::invalid_argument &error) {
        EXPECT_NE(std::string(error.what()).find("serviceProvider"), std::string::npos);
    }

    auto logs = std::make_shared<CapturingLoggerFactory>();
    ServiceCollection services;
    services.AddSingletonInstance<ILoggerFactory>(logs);
    auto provider = std::make_shared<ServiceProvider>(services.Registrations());
    Router logged(provider);
    ASSERT_EQ(logs->Records().size(), 1u);
    EXPECT_EQ(logs->Records()[0].Category, QStringLiteral("Corvanel.Weather.Services.Routing.Router"));
    EXPECT_EQ(logs->Records()[0].Id->Id, 4201);
    EXPECT_EQ(logs->Records()[0].Message, QStringLiteral("Service started successfully"));

    // This container has no logger factory, and navigation must work all the same.
    Router silent(std::make_shared<ServiceProvider>(ServiceCollection().Registrations()));
    silent.Navigate(std::make_shared<PageViewModel>());
    EXPECT_EQ(silent.HistoryCount(), 1);
}

TEST_F(RouterTest, NavigatesAnnouncesAndIgnoresTheCurrentViewModel)
{
    QStringList announced;
    QObject::connect(_router.get(), &Router::PropertyChanged, [&announced](QObject *, const QString &name) { announced.append(name); });
    auto first = Page();
    auto second = Page();

    _router->Navigate(first);
    _router->Navigate(second);
    // Navigating to the current view model is only logged: three calls give two events, two
    // announcements and three log records.
    _router->Navigate(second);

    ASSERT_EQ(_events.size(), 2u);
    EXPECT_EQ(_events[0].Previous, nullptr);
    EXPECT_EQ(_events[0].Current, first);
    EXPECT_EQ(_events[1].Previous, first);
    EXPECT_EQ(_events[1].Current, second);
    EXPECT_EQ(announced, (QStringList{"Current", "Current"}));
    EXPECT_EQ(_router->Current(), second);
    EXPECT_TRUE(_router->CanGoBack());
    // 4205 stands for each completed navigation, 4203 for the repeated one.
    EXPECT_EQ(EventIds(), (std::vector<int>{4205, 4205, 4203}));
    EXPECT_EQ(_logs->Records()[1].Message, QStringLiteral("Navigated to PageViewModel"));
}

TEST_F(RouterTest, KeepsFiftyEntriesAndDisposesTheOldest)
{
    std::vector<std::shared_ptr<PageViewModel>> pages;
    // The history holds 50 entries, so the 51st navigation pushes out pages[0] and makes pages[1]
    // the oldest. The vector keeps the dropped page alive for the Disposals check.
    for (int i = 0; i < 51; ++i) {
        pages.push_back(Page());
        _router->Navigate(pages.back());
    }
    EXPECT_EQ(_router->HistoryCount(), 50);
    EXPECT_TRUE(_router->CanGoBack());
    EXPECT_EQ(pages[0]->Disposals, 1);
    EXPECT_EQ(pages[1]->Disposals, 0);
    EXPECT_EQ(_router->History().front(), pages[1]);
    EXPECT_EQ(_router->Current(), pages[50]);
    const auto ids = EventIds();
    const auto exceeded = std::count(ids.begin(), ids.end(), 4204);
    EXPECT_EQ(exceeded, 1);
    // The first fifty navigations fill indices 0 to 49 at this level, so index 50 belongs to the
    // fifty-first call. Its first argument must be the limit.
    EXPECT_EQ(_logs->RecordsAt(LogLevel::Information)[50].Args[0].AsInteger(), 50);
}

TEST_F(RouterTest, GoesBackOnlyOverMoreThanOneEntry)
{
    auto first = Page();
    _router->Navigate(first);
    _events.clear();
    _logs->Clear();
    // With a single entry there is nothing to return to: the page stays current and undisposed, no
    // event is raised, and only 4207 is logged.
    _router->GoBack();
    EXPECT_TRUE(_events.empty());
    EXPECT_EQ(_router->Current(), first);
    EXPECT_EQ(first->Disposals, 0);
    EXPECT_EQ(EventIds(), (std::vector<int>{4207}));

    auto second = Page();
    _router->Navigate(second);
    _events.clear();
    _logs->Clear();
    _router->GoBack();
    ASSERT_EQ(_events.size(), 1u);
    EXPECT_EQ(_events[0].Previous, second);
    EXPECT_EQ(_events[0].Current, first);
    EXPECT_EQ(second->Disposals, 1);
    EXPECT_EQ(_router->Current(), first);
    // The page being left is disposed (4210) before the step back is reported (4208).
    EXPECT_EQ(EventIds(), (std::vector<int>{4210, 4208}));
    EXPECT_EQ(_logs->Records()[1].Message, QStringLiteral("Navigated back. Current view model is now PageViewModel"));
}

TEST_F(RouterTest, ClearDisposesEverythingAndAlwaysRaisesTheEvent)
{
    // Clearing an empty history still raises one event, with null on both sides, and logs 4209
    // without any disposal record.
    _router->Clear();
    ASSERT_EQ(_events.size(), 1u);
    EXPECT_EQ(_events[0].Previous, nullptr);
    EXPECT_EQ(_events[0].Current, nullptr);
    EXPECT_EQ(EventIds(), (std::vector<int>{4209}));

    auto first = Page();
    auto second = Page();
    _router->Navigate(first);
    _router->Navigate(second);
    _events.clear();
    _router->Clear();
    // Two pages are dropped but a single event is raised, naming the page that was current as the
    // previous one.
    ASSERT_EQ(_events.size(), 1u);
    EXPECT_EQ(_events[0].Previous, second);
    EXPECT_EQ(_events[0].Current, nullptr);
    EXPECT_EQ(first->Disposals, 1);
    EXPECT_EQ(second->Disposals, 1);
    EXPECT_EQ(_router->Current(), nullptr);
    EXPECT_EQ(_router->HistoryCount(), 0);
    EXPECT_FALSE(_router->CanGoBack());
}

TEST_F(RouterTest, NavigatesToTypesFromTheContainerAndTellsRoutedViewModels)
{
    _router->Navigate<RoutedViewModel>();
    auto routed = _provider->GetService<RoutedViewModel>();
    ASSERT_NE(routed, nullptr);
    EXPECT_EQ(_router->Current(), routed);
    // Navigate has handed the router to the view model through SetRouter. The cast gives both
    // sides the same interface pointer type.
    EXPECT_EQ(routed->Router.lock().get(), static_cast<IRouter *>(_router.get()));
    _router->Navigate<RoutedViewModel>();
    EXPECT_EQ(_router->HistoryCount(), 1) << "the single instance is current already";

    _logs->Clear();
    try {
        _router->Navigate<UnregisteredViewModel>();
        FAIL() << "an unknown type";
    } catch (const std::logic_error &error) {
        EXPECT_STREQ(error.what(), "Can't create instance for UnregisteredViewModel");
    }
    // The failed lookup is logged before the exception leaves Navigate, and the current page and
    // history stay as they were.
    EXPECT_EQ(EventIds(), (std::vector<int>{4206}));
    EXPECT_EQ(_router->Current(), routed);
    EXPECT_EQ(_router->HistoryCount(), 1);
}

TEST_F(RouterTest, DisposalClearsOnceAndTheContainerDisposesTheRouter)
{
    auto page = Page();
    _router->Navigate(page);
    _logs->Clear();
    _router->Dispose();
    _router->Dispose();
    EXPECT_EQ(page->Disposals, 1);
    // The first Dispose disposes the page (4210), clears (4209) and logs its end (4202). The
    // second must add nothing, or this list would be longer.
    EXPECT_EQ(EventIds(), (std::vector<int>{4210, 4209, 4202}));

    ServiceCollection services;
    // shared_from_this needs a provider already owned by a shared_ptr, which the make_shared below
    // provides.
    services.AddSingleton<IRouter, Router>([](ServiceProvider &provider) { return std::make_shared<Router>(provider.shared_from_this()); });
    auto provider = std::make_shared<ServiceProvider>(services.Registrations());
    auto owned = Page();
    provider->GetRequiredService<IRouter>()->Navigate(owned);
    // Disposal passes from the container to its router and on to the page in the router's history.
    provider->Dispose();
    EXPECT_EQ(owned->Disposals, 1);
}

#include "RouterTests.moc"
