// SPDX-License-Identifier: MIT
#include "app/Controls/AttachedProperties/TouchKeyboardHandler.h"

#include "platform/Logging/CapturingLogger.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Corvanel::Weather::Controls::AttachedProperties;
using Corvanel::Platform::CapturingLogger;
using Corvanel::Platform::LogLevel;

namespace {

// Plays the on-screen keyboard without starting a program. Showing is the present state and Shown
// counts the successful starts; the two Fail flags make a call throw before it changes either.
class FakeKeyboard final : public IOnScreenKeyboard
{
public:
    // The name and the location turn up word for word in the expected log messages, so a change
    // here needs one there.
    QString KeyboardName() const override { return "TabTip.exe"; }
    QString Location() const override { return "C:\\Program Files\\Common Files\\Microsoft Shared\\ink\\TabTip.exe"; }
    void Show() override
    {
        if (FailShow)
            throw std::runtime_error("missing program");
        Showing = true;
        ++Shown;
    }
    // Tells whether there was anything to close. The handler reports a successful close only when
    // this is true.
    bool Close() override
    {
        if (FailClose)
            throw std::runtime_error("access denied");
        const bool was = Showing;
        Showing = false;
        return was;
    }
    bool Showing = false;
    int Shown = 0;
    bool FailShow = false;
    bool FailClose = false;
};

struct Logged { int id; LogLevel level; QString message; };

// Empties the logger after copying, so each call returns just what was logged since the previous
// one. A record without an event id gets -1, which matches no expected id.
std::vector<Logged> Take(CapturingLogger &logger)
{
    std::vector<Logged> logged;
    for (const auto &record : logger.Records())
        logged.push_back({record.Id ? record.Id->Id : -1, record.Level, record.Message});
    logger.Clear();
    return logged;
}

void ExpectLogged(CapturingLogger &logger, const std::vector<Logged> &expected)
{
    const std::vector<Logged> actual = Take(logger);
    // Stops before the loop would index past the shorter list. ASSERT leaves only this helper, so
    // the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].id, expected[i].id) << i;
        EXPECT_EQ(actual[i].level, expected[i].level) << i;
        EXPECT_EQ(actual[i].message, expected[i].message) << i;
    }
}

} // namespace

TEST(TouchKeyboardHandler, FocusShowsTheKeyboardAndLosingItClosesIt)
{
    auto keyboard = std::make_shared<FakeKeyboard>();
    auto logger = std::make_shared<CapturingLogger>(TouchKeyboardHandler::LoggerCategory);
    // The handler and the test share the keyboard and the logger, which lets the test read their
    // state after each event.
    TouchKeyboardHandler handler(keyboard, logger);

    handler.Attached("SearchTextBox");
    handler.GotFocus("SearchTextBox");
    EXPECT_TRUE(keyboard->Showing);
    ExpectLogged(*logger, {
        {18, LogLevel::Debug, "TouchKeyboardBehavior attached to TextBox: SearchTextBox"},
        {20, LogLevel::Information, "TextBox 'SearchTextBox' received focus. Attempting to show touch keyboard"},
        {12, LogLevel::Debug, "Attempting to start TabTip.exe at: C:\\Program Files\\Common Files\\Microsoft Shared\\ink\\TabTip.exe"},
        {13, LogLevel::Information, "TabTip.exe launched successfully"},
    });

    // An empty name is accepted and appears in the messages as 'unnamed'.
    handler.LostFocus("");
    EXPECT_FALSE(keyboard->Showing);
    handler.GotFocus("");
    EXPECT_EQ(keyboard->Shown, 2);
    // Detaching is logged but does not close the keyboard. It is still showing afterwards, which
    // is why the first LostFocus("box") below reports a close.
    handler.Detached("");
    ExpectLogged(*logger, {
        {21, LogLevel::Information, "TextBox 'unnamed' lost focus. Attempting to close touch keyboard"},
        {15, LogLevel::Information, "TabTip.exe closed successfully"},
        {20, LogLevel::Information, "TextBox 'unnamed' received focus. Attempting to show touch keyboard"},
        {12, LogLevel::Debug, "Attempting to start TabTip.exe at: C:\\Program Files\\Common Files\\Microsoft Shared\\ink\\TabTip.exe"},
        {13, LogLevel::Information, "TabTip.exe launched successfully"},
        {19, LogLevel::Debug, "TouchKeyboardBehavior detached from TextBox: unnamed"},
    });

    // Nothing showing: nothing ended, nothing reported as closed.
    handler.LostFocus("box");
    // The keyboard is already down, so Close returns false and only the attempt is logged: three
    // records for two calls.
    handler.LostFocus("box");
    ExpectLogged(*logger, {
        {21, LogLevel::Information, "TextBox 'box' lost focus. Attempting to close touch keyboard"},
        {15, LogLevel::Information, "TabTip.exe closed successfully"},
        {21, LogLevel::Information, "TextBox 'box' lost focus. Attempting to close touch keyboard"},
    });
}

// Exceptions thrown by the keyboard must end inside the handler and arrive in the log as errors
// that carry the exception's text.
TEST(TouchKeyboardHandler, AKeyboardThatFailsIsLoggedWithItsErrorAndNothingElseHappens)
{
    auto keyboard = std::make_shared<FakeKeyboard>();
    keyboard->FailShow = true;
    // Close throws before it looks at Showing, so it fails although the keyboard was never shown.
    keyboard->FailClose = true;
    auto logger = std::make_shared<CapturingLogger>();
    TouchKeyboardHandler handler(keyboard, logger);

    EXPECT_NO_THROW(handler.ShowTouchKeyboard());
    EXPECT_NO_THROW(handler.CloseTouchKeyboard());
    const auto records = logger->Records();
    // The first record is the start attempt, followed by the failed start and the failed close.
    // Closing directly logs no attempt of its own; that message comes from LostFocus.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].Id->Id, 46);
    EXPECT_EQ(records[1].Level, LogLevel::Error);
    EXPECT_EQ(records[1].Message, "Failed to launch TabTip.exe for touch keyboard");
    // Makes sure that an exception was recorded before the next line dereferences it.
    ASSERT_TRUE(records[1].Exception);
    EXPECT_EQ(records[1].Exception->Message, "missing program");
    EXPECT_EQ(records[2].Id->Id, 47);
    EXPECT_EQ(records[2].Message, "Failed to close TabTip.exe for touch keyboard");
    EXPECT_EQ(records[2].Exception->Message, "access denied");

    // Without any keyboard the start fails the same way.
    TouchKeyboardHandler without(nullptr, logger);
    // Drops the three records from above, so the count below covers this one call.
    logger->Clear();
    without.ShowTouchKeyboard();
    // Just the error this time: with no keyboard to give a name or location, no start attempt is
    // logged before it.
    ASSERT_EQ(logger->Records().size(), 1u);
    EXPECT_EQ(logger->Records()[0].Id->Id, 46);
}
