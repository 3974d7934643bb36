// SPDX-License-Identifier: MIT
// The on-screen keyboard's input method, chosen before any Qt application object exists: from
// the arguments, the preferences file and the environment, without a display.
#include "app/Composition/InputMethodChoice.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <vector>

#if !defined(Q_OS_WIN)
#include "app/Controls/AttachedProperties/OnScreenKeyboardLinux.h"

#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using Corvanel::Weather::Services::InputMethodChoice;

// Checks InputMethodChoice at two levels: UsesOnScreenKeyboard as a plain decision from a flag and
// the file's bytes, then Select, which takes real arguments and a path and leaves its answer in
// QT_IM_MODULE. The three preference texts here feed both tables. QT_IM_MODULE belongs to the
// whole process, so the fixture saves it before a test and restores it afterwards, and the table
// test sets or clears it before calling Select. The tests that call Select are built only where
// the platform is not Windows.
const QByteArray Desktop = R"({"is_desktop_mode": true, "is_raspberry_pi": false})";
const QByteArray Kiosk = R"({"is_desktop_mode": false, "is_raspberry_pi": false})";
const QByteArray RaspberryPi = R"({"is_desktop_mode": true, "is_raspberry_pi": true})";

} // namespace

TEST(InputMethodChoice, TheKeyboardIsUsedOnTheFramebufferInKioskModeAndOnARaspberryPi)
{
    struct Case {
        const char *Name;
        // No value means no file at all, a different input from an empty file, though both end in
        // the desktop defaults.
        std::optional<QByteArray> File;
        bool Uses;
    };
    // The rows come down to one rule: the keyboard is used when desktop mode is false or the
    // Raspberry Pi flag is true. Text that cannot be read falls back as a whole: the broken row
    // does say false for desktop mode, yet the expected answer is no, because nothing from a
    // half-read file may count.
    const Case cases[] = {
        {"no file: the desktop defaults", std::nullopt, false},
        {"desktop", Desktop, false},
        {"kiosk", Kiosk, true},
        {"Raspberry Pi", RaspberryPi, true},
        {"kiosk on a Raspberry Pi", R"({"is_desktop_mode": false, "is_raspberry_pi": true})", true},
        {"names in other letter case", R"({"IS_DESKTOP_MODE": false})", true},
        {"with a byte order mark", "\xEF\xBB\xBF" + Kiosk, true},
        // As the store reads it: a key left out is false, so the window is the kiosk one.
        {"an empty object", "{}", true},
        {"null: the defaults", "null", false},
        {"broken: the defaults", R"({"is_desktop_mode": false)", false},
        {"a value of the wrong type: the defaults", R"({"is_desktop_mode": "false"})", false},
        {"not JSON: the defaults", "\xFF\xFEkiosk", false},
        {"empty: the defaults", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(InputMethodChoice::UsesOnScreenKeyboard(false, c.File), c.Uses);
        EXPECT_TRUE(InputMethodChoice::UsesOnScreenKeyboard(true, c.File)) << "--drm always uses it";
    }
}

#if !defined(Q_OS_WIN)
// Gives a test its own folder for the preferences file and puts QT_IM_MODULE back, since a value
// left behind would reach later tests in the same process.
class InputMethodSelection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip here stops the test body but not TearDown, so the restoring may not depend on
        // SetUp; that is why _saved is filled when the fixture is constructed.
        if (!Corvanel::Weather::Controls::AttachedProperties::OnScreenKeyboardLinux::IsInstalled())
            GTEST_SKIP() << "Qt Virtual Keyboard is not installed";
        ASSERT_TRUE(_folder.isValid());
    }
    void TearDown() override
    {
        // A variable that was unset must be unset again; writing an empty text would leave it
        // present.
        if (_saved)
            qputenv("QT_IM_MODULE", *_saved);
        else
            qunsetenv("QT_IM_MODULE");
    }

    // Puts the text at the preferences path, or makes sure nothing is there when no text is given;
    // the path is returned either way.
    QString File(const std::optional<QByteArray> &text) const
    {
        const QString path = _folder.filePath(QStringLiteral("preferences.json"));
        // The rows share one path, so without this the file of the row before would still be there
        // for a row that wants none.
        QFile::remove(path);
        QFile file(path);
        if (text && (!file.open(QIODevice::WriteOnly) || file.write(*text) != text->size()))
            ADD_FAILURE() << "the preferences file could not be written";
        // The QFile closes as it leaves scope, which writes out its buffer before the caller hands
        // the path to Select.
        return path;
    }

    QTemporaryDir _folder;
    std::optional<QByteArray> _saved =
        qEnvironmentVariableIsSet("QT_IM_MODULE") ? std::optional(qgetenv("QT_IM_MODULE")) : std::nullopt;
};

// QT_IM_MODULE after the choice: set where the keyboard is used, the environment's own always
// kept, and the file left as it was.
TEST_F(InputMethodSelection, TheArgumentsAndTheFileChooseItAndTheEnvironmentWins)
{
    struct Case {
        const char *Name;
        std::vector<const char *> Arguments;
        std::optional<QByteArray> File;
        // No value leaves the variable unset, while an empty array sets it to an empty text; the
        // last row needs that difference.
        std::optional<QByteArray> Environment;
        QByteArray Chosen; // empty: left unset
    };
    const QByteArray keyboard = "qtvirtualkeyboard";
    const Case cases[] = {
        {"desktop", {}, Desktop, std::nullopt, {}},
        {"no file", {}, std::nullopt, std::nullopt, {}},
        {"broken file", {}, QByteArray("{"), std::nullopt, {}},
        {"kiosk", {}, Kiosk, std::nullopt, keyboard},
        {"Raspberry Pi", {}, RaspberryPi, std::nullopt, keyboard},
        {"--drm without a file", {"--drm"}, std::nullopt, std::nullopt, keyboard},
        {"--drm on a desktop", {"--drm"}, Desktop, std::nullopt, keyboard},
        {"--DRM is no framebuffer request", {"--DRM"}, Desktop, std::nullopt, {}},
        {"--drm after other arguments", {"-platform", "offscreen", "--drm"}, Desktop, std::nullopt, keyboard},
        {"kiosk, another input method in the environment", {}, Kiosk, QByteArray("ibus"), "ibus"},
        {"--drm, another input method in the environment", {"--drm"}, Desktop, QByteArray("ibus"), "ibus"},
        {"desktop, the keyboard in the environment", {}, Desktop, keyboard, keyboard},
        {"an empty one in the environment counts as none", {}, Kiosk, QByteArray(), keyboard},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // Clearing matters as much as setting: a Select in an earlier row may have left the
        // keyboard's name here, which would then pass for the environment's own choice.
        if (c.Environment)
            qputenv("QT_IM_MODULE", *c.Environment);
        else
            qunsetenv("QT_IM_MODULE");
        const QString path = File(c.File);
        std::vector<char *> argv{const_cast<char *>("tavelo")};
        for (const char *argument : c.Arguments)
            argv.push_back(const_cast<char *>(argument));
        // The list ends in a null pointer as main's does, and the count passed on leaves it out:
        // with "--drm" the vector holds three entries and argc is 2.
        argv.push_back(nullptr);

        InputMethodChoice::Select(static_cast<int>(argv.size()) - 1, argv.data(), path);

        // qgetenv gives an empty array for an unset variable, so an empty Chosen matches it.
        EXPECT_EQ(qgetenv("QT_IM_MODULE"), c.Chosen);
        QFile file(path);
        if (c.File) {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), *c.File) << "the file is only read";
        } else {
            EXPECT_FALSE(file.exists()) << "no file is made";
        }
    }
}

// The file is read before the program has a log or a window: a FIFO or a device in its place
// must neither hold the start up nor be read, and counts as no file.
TEST(InputMethodChoice, AFifoOrADeviceInPlaceOfThePreferencesIsNoFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("preferences.json"));
    const QByteArray native = QFile::encodeName(path);
    // Opening a FIFO to read normally waits for a writer, and /dev/zero never comes to an end, so
    // a plain open and read would hang here instead of failing.
    const std::function<bool()> places[] = {
        [&] { return ::mkfifo(native.constData(), 0600) == 0; },
        [&] { return ::symlink("/dev/zero", native.constData()) == 0; },
    };
    for (const auto &place : places) {
        // Takes away the FIFO of the first pass, as symlink fails on a path that already exists.
        QFile::remove(path);
        ASSERT_TRUE(place());
        // This test runs without the fixture and sets nothing itself, so it compares with whatever
        // the environment held.
        const QByteArray before = qgetenv("QT_IM_MODULE");
        char program[] = "tavelo";
        char *argv[] = {program, nullptr};
        InputMethodChoice::Select(1, argv, path);
        EXPECT_EQ(qgetenv("QT_IM_MODULE"), before) << "the desktop defaults: no keyboard";
    }
}
#endif
