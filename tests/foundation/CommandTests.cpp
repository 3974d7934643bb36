// SPDX-License-Identifier: MIT
#include "foundation/Commands/RelayCommand.h"
#include "foundation/Commands/RelayCommandAsync.h"
#include "foundation/Commands/RelayCommandAsyncT.h"
#include "foundation/Commands/RelayCommandT.h"
#include "foundation/Helpers/ManualDispatcher.h"

#include <QMetaObject>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using namespace Corvanel::Extensions::MVVM::V2;

namespace CommandTestTypes {
// Gives the namespace a meta-object, which Q_ENUM_NS needs to register Units. As this is a source
// file, the moc output has to be included at its end.
Q_NAMESPACE
enum class Units : int { Celsius, Fahrenheit };
Q_ENUM_NS(Units)
} // namespace CommandTestTypes

using CommandTestTypes::Units;

namespace {

// The handler keeps a reference to counter, so the variable must still exist whenever the command
// raises the signal. Counting begins at the connection; earlier signals are not seen.
int CountChanges(CommandBase& command, int& counter)
{
    QObject::connect(&command, &CommandBase::CanExecuteChanged, [&counter] { ++counter; });
    return counter;
}

} // namespace

TEST(RelayCommandTest, DefaultTestAnswersTrueAndExecuteIgnoresTheTest)
{
    int runs = 0;
    RelayCommand plain([&] { ++runs; });
    EXPECT_TRUE(plain.CanExecute());
    EXPECT_TRUE(plain.CanExecute(QVariant(42)));

    RelayCommand guarded([&] { ++runs; }, [] { return false; });
    EXPECT_FALSE(guarded.CanExecute());
    // Execute does not ask the test: it runs although CanExecute has just answered false. Callers
    // that want the guard must check it themselves. The shared counter ends at 1 because plain was
    // never executed.
    guarded.Execute();
    EXPECT_EQ(runs, 1);
}

TEST(RelayCommandTest, RaiseCanExecuteChangedBumpsTheRevisionQmlReads)
{
    RelayCommand command([] {});
    command.RaiseCanExecuteChanged(); // without handlers: nothing happens, no failure
    int changes = 0;
    CountChanges(command, changes);
    // Taken after the first raise, which may already have moved the value, so the difference is
    // tested and not an absolute number.
    const int before = command.property("CanExecuteRevision").toInt();
    command.RaiseCanExecuteChanged();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(command.property("CanExecuteRevision").toInt(), before + 1);

    // QML calls through the meta-object.
    bool result = false;
    // invokeMethod returns false when no method matches the name and argument types, so its own
    // result is checked separately from the command's answer.
    EXPECT_TRUE(QMetaObject::invokeMethod(&command, "CanExecute", Q_RETURN_ARG(bool, result),
                                          Q_ARG(QVariant, QVariant())));
    EXPECT_TRUE(result);
}

TEST(RelayCommandTTest, EnumParameterConversion)
{
    std::optional<Units> received;
    RelayCommandT<Units> command([&](Units u) { received = u; }, [](Units u) { return u == Units::Celsius; });

    command.Execute(QVariant::fromValue(Units::Celsius));
    EXPECT_EQ(received, Units::Celsius);
    command.Execute(QVariant(1)); // the underlying integer type is accepted
    EXPECT_EQ(received, Units::Fahrenheit);
    // The test refuses Fahrenheit, yet the Execute above delivered it: the two calls are
    // independent here as well.
    EXPECT_FALSE(command.CanExecute(QVariant::fromValue(Units::Fahrenheit)));

    // Member names are not parsed, a missing value has no enum equivalent, and 1.0 is refused
    // although it is a whole number, because the type of the variant decides and not its value.
    EXPECT_THROW(command.Execute(QVariant(QStringLiteral("Celsius"))), InvalidCastError);
    EXPECT_THROW(command.Execute(QVariant()), InvalidCastError);
    EXPECT_THROW(command.Execute(QVariant(1.0)), InvalidCastError);
}

TEST(RelayCommandTTest, ReferenceParameterMayBeMissingButNotOfAnotherType)
{
    // Starts as a non-null text, so the null seen after the first Execute proves that the handler
    // ran.
    QString received = QStringLiteral("unset");
    RelayCommandT<QString> command([&](const QString& s) { received = s; });
    command.Execute(QVariant());
    EXPECT_TRUE(received.isNull());
    command.Execute(QVariant(QStringLiteral("a")));
    EXPECT_EQ(received, "a");
    // QVariant could turn 3 into "3", but the command demands a QString or nothing.
    EXPECT_THROW(command.Execute(QVariant(3)), InvalidCastError);
}

// Keeps both halves of an asynchronous run under the test's control: pending decides when the work
// ends, and dispatcher applies that end when RunPending is called. A new fixture is built for each
// test, so nothing carries over.
class AsyncCommand : public ::testing::Test
{
protected:
    std::shared_ptr<ManualDispatcher> dispatcher = std::make_shared<ManualDispatcher>();
    // The stored copies also keep a run alive; a completion that is dropped unused ends its run as
    // a failure.
    std::vector<AsyncCompletion> pending;
    int changes = 0;
};

TEST_F(AsyncCommand, CannotExecuteWhileRunningAndRaisesAtStartAndEnd)
{
    bool allowed = true;
    RelayCommandAsync command(dispatcher, [this](AsyncCompletion done) { pending.push_back(done); },
                              [&] { return allowed; });
    CountChanges(command, changes);

    command.Execute();
    EXPECT_FALSE(command.CanExecute());
    EXPECT_EQ(changes, 1);

    pending.front().Complete();
    EXPECT_FALSE(command.CanExecute()) << "the end is applied on the UI thread";
    dispatcher->RunPending();
    EXPECT_TRUE(command.CanExecute());
    EXPECT_EQ(changes, 2);
    // With no run active the answer comes from the supplied test again, which reads allowed by
    // reference.
    allowed = false;
    EXPECT_FALSE(command.CanExecute());
}

TEST_F(AsyncCommand, OverlappingRunsKeepItBusyUntilTheLastEnds)
{
    RelayCommandAsync command(dispatcher, [this](AsyncCompletion done) { pending.push_back(done); });
    CountChanges(command, changes);
    command.Execute();
    // A second Execute is not refused while the first is running. Each start and each end raises
    // the signal once, so the count goes 1, 2, 3, 4, while CanExecute stays false until both runs
    // have ended.
    command.Execute();
    EXPECT_EQ(changes, 2);

    pending[0].Complete();
    dispatcher->RunPending();
    EXPECT_FALSE(command.CanExecute());
    EXPECT_EQ(changes, 3);

    pending[1].Complete();
    pending[1].Complete(); // a second ending is ignored
    dispatcher->RunPending();
    EXPECT_TRUE(command.CanExecute());
    EXPECT_EQ(changes, 4);
}

TEST_F(AsyncCommand, FailureClearsTheFlagThenReachesTheUiThread)
{
    RelayCommandAsync command(dispatcher, [this](AsyncCompletion done) { pending.push_back(done); });
    CountChanges(command, changes);
    command.Execute();
    pending.front().Fail(std::make_exception_ptr(std::runtime_error("boom")));

    bool flagClearedFirst = false;
    // Connected after Execute, so this handler sees the end of the run and not its start. It reads
    // CanExecute during the signal, which shows that the command is free before RunPending throws.
    QObject::connect(&command, &CommandBase::CanExecuteChanged,
                     [&] { flagClearedFirst = command.CanExecute(); });
    EXPECT_THROW(dispatcher->RunPending(), std::runtime_error);
    EXPECT_TRUE(flagClearedFirst);
    EXPECT_EQ(changes, 2);
}

TEST_F(AsyncCommand, SynchronousThrowOrDroppedCompletionEndsTheRunAsAFailure)
{
    RelayCommandAsync throwing(dispatcher, [](AsyncCompletion) { throw std::logic_error("sync"); });
    throwing.Execute(); // the error is not returned to the caller of Execute
    EXPECT_THROW(dispatcher->RunPending(), std::logic_error);
    EXPECT_TRUE(throwing.CanExecute());

    // The action returns without keeping its completion. When the last copy is destroyed unused,
    // the run ends with AbandonedOperationError, so the command does not stay busy for good.
    RelayCommandAsync dropping(dispatcher, [](AsyncCompletion) {});
    dropping.Execute();
    EXPECT_THROW(dispatcher->RunPending(), AbandonedOperationError);
    EXPECT_TRUE(dropping.CanExecute());
}

TEST_F(AsyncCommand, TypedParameterOfTheWrongTypeFailsTheRun)
{
    std::optional<Units> received;
    RelayCommandAsyncT<Units> command(dispatcher, [&](Units u, AsyncCompletion done) {
        received = u;
        // Completes before the action has returned, which must work like a later ending.
        done.Complete();
    });
    CountChanges(command, changes);
    command.Execute(QVariant::fromValue(Units::Fahrenheit));
    dispatcher->RunPending();
    EXPECT_EQ(received, Units::Fahrenheit);

    command.Execute(QVariant(QStringLiteral("x")));
    // Unlike the synchronous typed command, Execute does not throw here: the cast error comes out
    // of the dispatcher like other failures of a run. That run also raises the signal at its start
    // and end, making four in all.
    EXPECT_THROW(dispatcher->RunPending(), InvalidCastError);
    EXPECT_TRUE(command.CanExecute(QVariant::fromValue(Units::Celsius)));
    EXPECT_EQ(changes, 4);
}

TEST_F(AsyncCommand, CompletionAfterTheCommandIsGoneStillReportsTheFailure)
{
    auto command = std::make_unique<RelayCommandAsync>(
        dispatcher, [this](AsyncCompletion done) { pending.push_back(done); });
    command->Execute();
    // The completion in pending outlives the command, so it must not depend on it. The error can
    // still be delivered because the fixture shares ownership of the dispatcher.
    command.reset();
    pending.front().Fail(std::make_exception_ptr(std::runtime_error("late")));
    EXPECT_THROW(dispatcher->RunPending(), std::runtime_error);
}

#include "CommandTests.moc"
