// SPDX-License-Identifier: MIT
#include "app/Hosting/AppLifecycle.h"
#include "app/Hosting/ExceptionHandlers.h"
#include "app/Hosting/GuardedApplication.h"
#include "app/Hosting/QtDispatcher.h"

#include "platform/Time/FakeClock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <stdexcept>
#include <thread>

using namespace Corvanel::Weather;
using namespace Corvanel::Weather::Hosting;

// Covers the two routes of an escaped exception. One thrown on a plain worker thread ends the
// process, after the installed handlers have written the crash file through the lifecycle; one
// thrown inside a Qt event goes to the handler set on GuardedApplication, and the loop carries on.
TEST(ExceptionHandlersDeathTest, AnExceptionNobodyCaughtWritesTheCrashFileAndEndsTheProcess)
{
    // The fast style forks the child from this point, so both processes use the same folder. The
    // threadsafe style would run the test again in the child with a temporary folder of its own,
    // and the parent would look for the crash file in the wrong place.
    GTEST_FLAG_SET(death_test_style, "fast");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString logs = folder.filePath(QStringLiteral("logs"));

    EXPECT_DEATH(
        {
            AppLifecycle::Dependencies dependencies;
            dependencies.Clock = std::make_shared<Corvanel::Platform::FakeClock>(
                QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC));
            dependencies.LogDirectory = logs;
            AppLifecycle lifecycle(std::move(dependencies), nullptr, nullptr);
            QtDispatcher dispatcher;
            ExceptionHandlers::Install(lifecycle, dispatcher);
            std::thread([] { throw std::runtime_error("worker failed"); }).join();
        },
        "");

    QFile crash(QDir(logs).filePath(QStringLiteral("crash-20240305-140709.txt")));
    ASSERT_TRUE(crash.open(QIODevice::ReadOnly));
    EXPECT_EQ(crash.readAll(), QByteArray("Fatal error at 2024-03-05 14:07:09\n\nstd::runtime_error: worker failed"));
}

TEST(GuardedApplication, AnExceptionFromAnEventGoesToTheHandlerAndTheLoopRunsOn)
{
    int argc = 1;
    char name[] = "tests";
    char *argv[] = {name, nullptr};
    GuardedApplication application(argc, argv);
    std::vector<QString> failures;
    application.SetExceptionHandler([&failures](std::exception_ptr exception) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception &error) {
            failures.push_back(QString::fromUtf8(error.what()));
        }
    });

    // The failing timer is queued ahead of the one that quits, so exec returning 0 shows that the
    // loop outlived the exception.
    QTimer::singleShot(0, [] { throw std::runtime_error("timer failed"); });
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(failures, std::vector<QString>{"timer failed"});
}
