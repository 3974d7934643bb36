// SPDX-License-Identifier: MIT
#include "app/Hosting/QtDispatcher.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <stdexcept>
#include <thread>
#include <vector>

using Corvanel::Weather::Hosting::QtDispatcher;

// Posts work from the test thread and from a worker before the event loop runs, then starts the
// loop and compares the trace left in `seen`. The throwing item sits in the middle, so the last
// item, which also quits the loop, runs only if the dispatcher survived it.
TEST(QtDispatcher, RunsPostedWorkInOrderAndKeepsTheLoopAliveAfterAFailure)
{
    int argc = 1;
    char name[] = "tests";
    char *argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);

    QtDispatcher dispatcher;
    std::vector<QString> seen;
    dispatcher.SetExceptionHandler([&seen](std::exception_ptr exception) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception &error) {
            seen.push_back(QStringLiteral("handled ") + QString::fromUtf8(error.what()));
        }
        // Thrown after the message is recorded; `exec` must still return 0 and "three" must still
        // follow.
        throw std::logic_error("the handler's own failure stays inside too");
    });

    dispatcher.Post([&seen] { seen.push_back(QStringLiteral("one")); });
    std::thread worker([&] {
        dispatcher.Post([] { throw std::runtime_error("two"); });
        dispatcher.Post([&seen] {
            seen.push_back(QStringLiteral("three"));
            QCoreApplication::quit();
        });
    });
    // Joining first fixes the posting order, with "one" ahead of the worker's two items.
    worker.join();
    EXPECT_TRUE(seen.empty()) << "nothing runs outside the loop";

    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(seen, (std::vector<QString>{"one", "handled two", "three"}));
}
