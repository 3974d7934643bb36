// SPDX-License-Identifier: MIT
#include "app/Hosting/IDisposable.h"
#include "app/Hosting/ServiceHost.h"

#include "platform/Threading/Task.h"

#include <gtest/gtest.h>

#include <QObject>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Corvanel::Weather;
using namespace Corvanel::Weather::Hosting;
using Corvanel::Platform::CancellationToken;
using Corvanel::Platform::Task;
using Corvanel::Platform::TaskCompletionSource;

namespace {

using Journal = std::shared_ptr<std::vector<std::string>>;

// Base of the test services: it writes its creation and its disposal into a journal shared through
// a `shared_ptr`, so a test can compare one list for the order across several objects. The
// destructor writes nothing, so a "dispose" entry proves that `Dispose` was called.
struct Tracked : IDisposable {
    Tracked(Journal journal, std::string name)
        : Log(std::move(journal))
        , Name(std::move(name))
    {
        // Reads the members, because both parameters have been moved from by now.
        Log->push_back("create " + Name);
    }
    void Dispose() override { Log->push_back("dispose " + Name); }
    Journal Log;
    std::string Name;
};
// Services are requested by type, so each needs a type of its own even where the behaviour is the
// same.
struct First : Tracked { using Tracked::Tracked; };
struct Second : Tracked {
    Second(Journal journal, std::shared_ptr<First> first)
        : Tracked(std::move(journal), "second")
        , Dependency(std::move(first))
    {
    }
    // Taken from the provider inside the factory, which makes First exist before Second and puts
    // it after Second on disposal.
    std::shared_ptr<First> Dependency;
};
struct Third : Tracked { using Tracked::Tracked; };
struct Plain {};

struct Hosted : IHostedService, Tracked {
    using Tracked::Tracked;
    Task<void> StartAsync(CancellationToken) override
    {
        Log->push_back("start " + Name);
        return Task<void>::CompletedTask();
    }
    Task<void> StopAsync(CancellationToken) override
    {
        Log->push_back("stop " + Name);
        // Without a preset task the stop is complete at once; with one, the host has to wait for
        // it.
        return StopTask ? *StopTask : Task<void>::CompletedTask();
    }
    // Set by the time-limit test to a task that stays pending.
    std::optional<Task<void>> StopTask;
};
struct HostedA : Hosted { using Hosted::Hosted; };
struct HostedB : Hosted { using Hosted::Hosted; };

// The factories capture the journal by value and so share its ownership. Registration order is
// First, Second, Third; the tests ask in other orders to show that creation order is what counts
// on disposal.
ServiceCollection ThreeServices(const Journal &journal)
{
    ServiceCollection services;
    services.AddSingleton<First>([journal](ServiceProvider &) { return std::make_shared<First>(journal, "first"); });
    services.AddSingleton<Second>([journal](ServiceProvider &provider) {
        return std::make_shared<Second>(journal, provider.GetRequiredService<First>());
    });
    services.AddSingleton<Third>([journal](ServiceProvider &) { return std::make_shared<Third>(journal, "third"); });
    return services;
}

} // namespace

TEST(ServiceContainer, CreatesOnFirstRequestOnceAndDisposesNewestFirst)
{
    auto journal = std::make_shared<std::vector<std::string>>();
    ServiceProvider provider(ThreeServices(journal).Registrations());
    EXPECT_TRUE(journal->empty()) << "nothing is made before it is asked for";

    // Third is registered last but asked for first. The next request is for Second, whose factory
    // fetches First before constructing itself, giving third, first, second; disposal then runs
    // second, first, third.
    auto third = provider.GetRequiredService<Third>();
    auto second = provider.GetRequiredService<Second>();
    EXPECT_EQ(provider.GetRequiredService<Second>(), second);
    EXPECT_EQ(second->Dependency, provider.GetRequiredService<First>());

    provider.Dispose();
    const std::vector<std::string> expected{"create third", "create first", "create second",
                                            "dispose second", "dispose first", "dispose third"};
    EXPECT_EQ(*journal, expected);
    // A disposed provider refuses the request instead of handing out the old object.
    EXPECT_THROW(provider.GetService<First>(), ObjectDisposedError);
    provider.Dispose(); // once only
    // Still six entries, so the repeated call disposed nothing again.
    EXPECT_EQ(journal->size(), expected.size());
}

TEST(ServiceContainer, UnknownTypesCyclesAndFailingFactories)
{
    ServiceCollection services;
    // First asks for Second and Second asks for First again, so the request must end in an error
    // instead of endless recursion. The null returns are not reached, since the nested request
    // throws.
    services.AddSingleton<First>([](ServiceProvider &provider) {
        provider.GetRequiredService<Second>();
        return std::shared_ptr<First>();
    });
    services.AddSingleton<Second>([](ServiceProvider &provider) {
        provider.GetRequiredService<First>();
        return std::shared_ptr<Second>();
    });
    int attempts = 0;
    services.AddSingleton<Third>([&attempts](ServiceProvider &) -> std::shared_ptr<Third> {
        // The first call throws and the second succeeds, which shows that a failure is not
        // remembered as the result.
        if (++attempts == 1)
            throw std::runtime_error("not yet");
        return std::make_shared<Third>(std::make_shared<std::vector<std::string>>(), "third");
    });
    ServiceProvider provider(services.Registrations());

    // An unregistered type gives null here, while the required form on the next line throws.
    EXPECT_EQ(provider.GetService<Plain>(), nullptr);
    EXPECT_THROW(provider.GetRequiredService<Plain>(), std::runtime_error);
    // `logic_error` and `runtime_error` are separate branches of `std::exception`, so a cycle
    // cannot be mistaken for an unknown type or a failing factory.
    EXPECT_THROW(provider.GetService<First>(), std::logic_error);
    EXPECT_THROW(provider.GetService<Third>(), std::runtime_error);
    EXPECT_NE(provider.GetService<Third>(), nullptr) << "a failed creation is tried again";
}

namespace {
// Q_OBJECT gives the class its own meta-object and class name; the moc include at the end of the
// file supplies the definitions.
class NamedObject : public QObject
{
    Q_OBJECT
};
} // namespace

TEST(ServiceContainer, FindsQObjectServicesByClassNameAndTakesCustomDisposal)
{
    bool disposed = false;
    ServiceCollection services;
    // NamedObject is no IDisposable, so the second callable is what runs on disposal.
    services.AddSingleton<NamedObject>([](ServiceProvider &) { return std::make_shared<NamedObject>(); },
                                       [&disposed](NamedObject &) { disposed = true; });
    ServiceProvider provider(services.Registrations());

    auto byName = provider.GetServiceByClassName(QString::fromLatin1(NamedObject::staticMetaObject.className()));
    ASSERT_NE(byName, nullptr);
    // Both lookups must lead to the same instance, not to one object per route.
    EXPECT_EQ(byName.get(), provider.GetService<NamedObject>().get());
    EXPECT_EQ(provider.GetServiceByClassName(QStringLiteral("NoSuchClass")), nullptr);
    provider.Dispose();
    EXPECT_TRUE(disposed);
}

TEST(ServiceContainer, DisposesEveryObjectWhenOneDisposalFails)
{
    struct Failing : IDisposable {
        void Dispose() override { throw std::runtime_error("broken"); }
    };
    auto journal = std::make_shared<std::vector<std::string>>();
    ServiceCollection services = ThreeServices(journal);
    services.AddSingleton<Failing>([](ServiceProvider &) { return std::make_shared<Failing>(); });
    ServiceProvider provider(services.Registrations());
    // Creation order is First, Failing, Third, so disposal meets the failure in the middle, with
    // First still to come.
    provider.GetService<First>();
    provider.GetService<Failing>();
    provider.GetService<Third>();

    EXPECT_THROW(provider.Dispose(), std::runtime_error);
    // First is disposed after the throwing object, so the error is reported only once the rest has
    // been handled.
    EXPECT_EQ(journal->back(), "dispose first");
}

TEST(ServiceHost, StartsHostedServicesInOrderAndStopsThemInReverse)
{
    auto journal = std::make_shared<std::vector<std::string>>();
    ServiceCollection services;
    services.AddSingleton<HostedA>([journal](ServiceProvider &) { return std::make_shared<HostedA>(journal, "a"); });
    services.AddSingleton<First>([journal](ServiceProvider &) { return std::make_shared<First>(journal, "first"); });
    // No factory here: the singleton registration above is used, and "create a" appears once in
    // the journal. First is registered too but not requested, so it leaves no entry.
    services.AddHostedService<HostedA>();
    services.AddHostedService<HostedB>([journal](ServiceProvider &) { return std::make_shared<HostedB>(journal, "b"); });
    ServiceHost host(services);

    host.Start();
    host.Stop(std::chrono::seconds(5));
    host.Dispose();
    // Each hosted service is created just before its own start, so "create b" follows "start a".
    const std::vector<std::string> expected{"create a", "start a", "create b", "start b",
                                            "stop b",   "stop a",  "dispose b", "dispose a"};
    EXPECT_EQ(*journal, expected);
    EXPECT_THROW(host.Stop(std::chrono::seconds(5)), ObjectDisposedError) << "a second clean-up finds the host gone";
}

TEST(ServiceHost, StopFailsWhenAServiceOutlastsTheLimit)
{
    auto journal = std::make_shared<std::vector<std::string>>();
    // Declared before the host and therefore outlives it; its task stays pending until
    // `SetResult`.
    TaskCompletionSource<void> never;
    ServiceCollection services;
    services.AddHostedService<HostedA>([journal, &never](ServiceProvider &) {
        auto service = std::make_shared<HostedA>(journal, "slow");
        service->StopTask = never.GetTask();
        return service;
    });
    ServiceHost host(services);
    host.Start();

    EXPECT_THROW(host.Stop(std::chrono::milliseconds(1)), std::runtime_error);
    // Completes the pending stop before the host is destroyed at the end of the scope.
    never.SetResult();
}

#include "ServiceContainerTests.moc"
