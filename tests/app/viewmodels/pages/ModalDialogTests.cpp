// SPDX-License-Identifier: MIT
#include "app/ViewModels/ModalContentDialogButton.h"
#include "app/ViewModels/ModalContentDialogViewModel.h"
#include "app/ViewModels/ModalDialogViewModel.h"

#include "foundation/Commands/RelayCommand.h"
#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Logging/CapturingLogger.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Corvanel::Weather::ViewModels;
namespace Platform = Corvanel::Platform;
using Corvanel::Extensions::MVVM::V2::ManualDispatcher;
using Corvanel::Extensions::MVVM::V2::RelayCommand;

// Covers the message modal and its buttons through a dispatcher pumped by hand. Showing and
// closing take effect on RunPending, and a pressed button runs its click action first and then its
// closing action, which leads back into the modal.
class MessageModal : public ::testing::Test
{
protected:
    // With closes set to false the closing action stays an empty function and the button leaves
    // the modal open. Without a logger the button works silently. The closing action captures the
    // fixture, so a button must not be used after the test.
    std::shared_ptr<ModalDialogButton> Button(const char *text, ModalDialogButton::AsyncAction click, bool closes = true,
                                              std::shared_ptr<Platform::ILogger> log = nullptr)
    {
        ModalDialogButton::AsyncAction close;
        if (closes)
            close = [this] { return modal->CloseAsync(); };
        return std::make_shared<ModalDialogButton>(QString::fromLatin1(text), std::move(click), std::move(close),
                                                   dispatcher, std::move(log));
    }

    // Must stay above the modal, which is built from it.
    std::shared_ptr<ManualDispatcher> dispatcher = std::make_shared<ManualDispatcher>();
    std::shared_ptr<ModalDialogViewModel> modal = std::make_shared<ModalDialogViewModel>(dispatcher);
    std::shared_ptr<Platform::CapturingLogger> logger = std::make_shared<Platform::CapturingLogger>();
};

TEST_F(MessageModal, ShowCompletesOnceOpenAndTitleRules)
{
    // The title here is a null string, which counts as no title. The later call passes an empty
    // but non-null string, which counts as one.
    auto shown = modal->ShowAsync(QString(), QStringLiteral("text"), {Button("Okay", {})});
    // The task completes when the modal is actually open and not when the request is made, so a
    // caller may await it before relying on the modal.
    EXPECT_FALSE(shown.IsCompleted());
    dispatcher->RunPending();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(modal->IsOpen());
    EXPECT_FALSE(modal->HasTitle());
    EXPECT_EQ(modal->Message(), "text");
    EXPECT_EQ(modal->Buttons().Count(), 1);

    // Shown again without closing: the new message and buttons replace the old, so the count is 2
    // and not 3.
    modal->ShowAsync(QStringLiteral(""), QStringLiteral("again"), {Button("A", {}), Button("B", {})});
    dispatcher->RunPending();
    EXPECT_TRUE(modal->HasTitle()); // an empty title still counts
    EXPECT_EQ(modal->Buttons().Count(), 2);

    // Two closes in a row must end in the same state as one.
    modal->CloseAsync();
    modal->CloseAsync();
    dispatcher->RunPending();
    EXPECT_FALSE(modal->IsOpen());
    // Reset to null and not to empty, because an empty title would still make HasTitle true.
    EXPECT_TRUE(modal->Title().isNull());
    EXPECT_TRUE(modal->Message().isNull());
    EXPECT_EQ(modal->Buttons().Count(), 0);
}

TEST_F(MessageModal, ButtonRunsItsActionThenCloses)
{
    int clicks = 0;
    auto okay = Button("Okay", [&] { ++clicks; return Platform::Task<void>::CompletedTask(); }, true, logger);
    modal->ShowAsync(QStringLiteral("T"), QStringLiteral("M"), {okay});
    dispatcher->RunPending();
    // The button owns the command and returns the same pointer each time, so callers may hold it
    // as long as the button lives.
    auto *command = okay->Command();
    EXPECT_EQ(command, okay->Command()); // made once
    command->Execute();
    dispatcher->RunPending();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(modal->IsOpen());
    ASSERT_EQ(logger->Records().size(), 1u);
    EXPECT_EQ(logger->Records()[0].Id->Id, 4300);
}

// The closing action depends on the click having succeeded. After a failure the modal stays, so
// the user can try again or cancel.
TEST_F(MessageModal, FailingActionIsLoggedAndLeavesTheModalOpen)
{
    auto failing = Button("Okay", [] {
        // Returns a task that has already failed instead of throwing, so the button has to look at
        // the task's outcome.
        return Platform::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("boom")));
    }, true, logger);
    modal->ShowAsync(QStringLiteral("T"), QStringLiteral("M"), {failing});
    dispatcher->RunPending();
    failing->Command()->Execute();
    dispatcher->RunPending();
    EXPECT_TRUE(modal->IsOpen());
    // Filtered by level, so records the click may leave at other levels do not matter.
    ASSERT_EQ(logger->RecordsAt(Platform::LogLevel::Error).size(), 1u);
    EXPECT_EQ(logger->RecordsAt(Platform::LogLevel::Error)[0].Id->Id, 4301);
}

// Either action may be missing. Without a click action the button goes straight to closing;
// without a closing action it runs the click and leaves the modal open.
TEST_F(MessageModal, MissingActionsAndSilentButtons)
{
    auto onlyCloses = Button("Cancel", {});
    modal->ShowAsync(QStringLiteral("T"), QStringLiteral("M"), {onlyCloses});
    dispatcher->RunPending();
    onlyCloses->Command()->Execute();
    dispatcher->RunPending();
    EXPECT_FALSE(modal->IsOpen());

    int clicks = 0;
    auto staysOpen = Button("Keep", [&] { ++clicks; return Platform::Task<void>::CompletedTask(); }, false);
    modal->ShowAsync(QStringLiteral("T"), QStringLiteral("M"), {staysOpen});
    dispatcher->RunPending();
    staysOpen->Command()->Execute();
    dispatcher->RunPending();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(modal->IsOpen());
}

TEST_F(MessageModal, ButtonIsDisabledWhileItsClickRuns)
{
    Platform::TaskCompletionSource<void> pending;
    // The button is never put into the modal, so its closing action meets a modal that is not
    // open, and the command must still be released.
    auto slow = Button("Okay", [&] { return pending.GetTask(); });
    slow->Command()->Execute();
    EXPECT_FALSE(slow->Command()->CanExecute());
    pending.SetResult();
    // The click's end is handled on the dispatcher, so the command is checked after pumping it.
    dispatcher->RunPending();
    EXPECT_TRUE(slow->Command()->CanExecute());
}

TEST(ContentModalTests, TitleAndEnabledFlag)
{
    ModalContentDialogViewModel modal;
    modal.SetTitle(QStringLiteral("Add Location"));
    EXPECT_TRUE(modal.HasTitle());
    modal.SetTitle(QString());
    EXPECT_FALSE(modal.HasTitle());

    // The last argument is the initial enabled flag. It is kept apart from the command, which has
    // no test of its own here.
    ModalContentDialogButton okay(QStringLiteral("Okay"), std::make_shared<RelayCommand>([] {}), false);
    int changes = 0;
    QObject::connect(&okay, &ModalContentDialogButton::IsEnabledChanged, [&] { ++changes; });
    okay.SetIsEnabled(true);
    EXPECT_TRUE(okay.IsEnabled());
    EXPECT_EQ(changes, 1);
}

// Escape in the content modal presses its cancelling button when it can be pressed, and only it.
TEST(ContentModalTests, CancelPressesOnlyAnEnabledCancellingButton)
{
    // HasCancel marks the second button as the cancelling one. Its enabled flag and its command's
    // own test must both agree before it is pressed.
    struct Case
    {
        const char *What;
        bool HasCancel;
        bool CancelEnabled;
        bool CancelRuns; // the command's own test
        int Expected;
    };
    // In the last case the button still reads "Cancel" but lacks the mark, so it is the mark and
    // not the text that decides.
    const Case cases[] = {
        {"an enabled cancelling button", true, true, true, 1},
        {"a disabled cancelling button", true, false, true, 0},
        {"a command that cannot run", true, true, false, 0},
        {"no cancelling button", false, true, true, 0},
    };
    for (const Case &c : cases) {
        ModalContentDialogViewModel modal;
        int okays = 0;
        int cancels = 0;
        // Enabled and runnable in each case, so a search for just any button that can be pressed
        // would show up in its count.
        modal.Buttons().Add(std::make_shared<ModalContentDialogButton>(
            QStringLiteral("Okay"), std::make_shared<RelayCommand>([&] { ++okays; }), true));
        modal.Buttons().Add(std::make_shared<ModalContentDialogButton>(
            QStringLiteral("Cancel"), std::make_shared<RelayCommand>([&] { ++cancels; }, [&] { return c.CancelRuns; }),
            c.CancelEnabled, c.HasCancel));
        modal.Cancel();
        EXPECT_EQ(cancels, c.Expected) << c.What;
        EXPECT_EQ(okays, 0) << c.What;
    }
}

// Here cancelling closes the modal by itself. Unlike the content modal it presses no button, not
// even one that reads "Cancel".
TEST_F(MessageModal, CancelClosesWithoutRunningAnyButton)
{
    int runs = 0;
    // Shared by both buttons, so a single counter shows whether either of them ran.
    const auto count = [&] {
        ++runs;
        return Platform::Task<void>::CompletedTask();
    };
    (void)modal->ShowAsync(QStringLiteral("Remove Location"), QStringLiteral("Sure?"), {Button("Cancel", count), Button("Okay", count)});
    dispatcher->RunPending();
    ASSERT_TRUE(modal->IsOpen());
    modal->Cancel();
    dispatcher->RunPending();
    EXPECT_FALSE(modal->IsOpen());
    EXPECT_FALSE(modal->HasTitle());
    EXPECT_EQ(modal->Buttons().Count(), 0);
    EXPECT_EQ(runs, 0);
}

} // namespace
