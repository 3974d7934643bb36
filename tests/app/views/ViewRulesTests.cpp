// SPDX-License-Identifier: MIT
// The views' rules without a display: window styles, the main window's modes and icon, the
// renderer choice and the status bar's interval text.
#include "app/Views/MainWindowSettings.h"
#include "app/Views/RendererChoice.h"
#include "app/Views/StatusBarTexts.h"
#include "app/Views/WindowIcon.h"
#include "app/Views/WindowStyle.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

using namespace Corvanel::Weather::Views;
using Corvanel::Weather::Models::WindowStyleMode;

// Mode 7 stands for a value outside the enum's three: it must fall back to no transparency instead
// of failing. On a Raspberry Pi each of the three modes gives that same opaque result, so the flag
// outranks the mode.
TEST(WindowStyle, EachStyleAsksForItsLevelsInOrderAndThePiAlwaysForNone)
{
    using L = TransparencyLevel;
    struct Case {
        WindowStyleMode Mode;
        bool RaspberryPi;
        WindowStyle Expected;
    };
    // The list of levels is ordered by preference and compared in that order. Mica, for instance,
    // asks for Mica first, then AcrylicBlur, then Blur, so swapping two levels fails the test even
    // though the set is unchanged.
    const Case cases[] = {
        {WindowStyleMode::Default, false, {{L::None}, false}},
        {WindowStyleMode::Acrylic, false, {{L::AcrylicBlur, L::Blur}, true}},
        {WindowStyleMode::Mica, false, {{L::Mica, L::AcrylicBlur, L::Blur}, true}},
        {static_cast<WindowStyleMode>(7), false, {{L::None}, false}},
        {WindowStyleMode::Default, true, {{L::None}, false}},
        {WindowStyleMode::Acrylic, true, {{L::None}, false}},
        {WindowStyleMode::Mica, true, {{L::None}, false}},
    };
    for (const Case &c : cases) {
        // The cast prints the mode as a number, since a scoped enum has no stream output of its
        // own, and it also shows the out-of-range 7 readably.
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.Mode) << " pi " << c.RaspberryPi);
        EXPECT_EQ(WindowStyleFor(c.Mode, c.RaspberryPi), c.Expected);
    }
}

TEST(MainWindowSettings, KioskIsFramelessMaximisedAndMovedByPressesDesktopKeepsItsFrame)
{
    // The argument is true for the desktop and false for the kiosk; the three flags flip together,
    // while size, title and icon must not depend on it.
    const MainWindowSettings desktop = MainWindowSettings::For(true);
    EXPECT_FALSE(desktop.Frameless);
    EXPECT_FALSE(desktop.Maximized);
    EXPECT_FALSE(desktop.MoveOnLeftPress);
    const MainWindowSettings kiosk = MainWindowSettings::For(false);
    EXPECT_TRUE(kiosk.Frameless);
    EXPECT_TRUE(kiosk.Maximized);
    EXPECT_TRUE(kiosk.MoveOnLeftPress);
    for (const MainWindowSettings &settings : {desktop, kiosk}) {
        EXPECT_EQ(settings.Size, QSize(1280, 800));
        EXPECT_EQ(settings.MinimumSize, QSize(1120, 700));
        EXPECT_EQ(settings.Title, QStringLiteral("Tavelo Forecast - Single-View Weather Dashboard v1.3.0"));
        EXPECT_EQ(settings.IconFile, QStringLiteral(":/Assets/astronomy-weather-logo.ico"));
    }
}

TEST(WindowIcon, TheBuiltInIconGivesEachOfItsSizes)
{
    // Taking the path from the settings ties the two together: a renamed icon or one left out of
    // the compiled Qt resources stops the test here.
    QFile file(MainWindowSettings::For(true).IconFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<int> sizes;
    for (const QImage &image : WindowIcon::ReadIco(file.readAll())) {
        EXPECT_EQ(image.width(), image.height());
        sizes.append(image.width());
    }
    // The comparison fixes the order too, and a size that is missing or read twice changes the
    // list. The widths come from the decoded images, because an entry has a single byte for the
    // width and cannot hold 256.
    EXPECT_EQ(sizes, QList<int>({16, 24, 32, 48, 64, 256}));
}

namespace {

// An icon directory over the given images, each stored as it stands.
QByteArray Ico(quint16 type, const QList<QByteArray> &images)
{
    QByteArray data;
    // Writes the low byte first, as the icon format requires: put(1, 2) appends 01 00.
    const auto put = [&data](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            data.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    put(0, 2);
    put(type, 2);
    put(static_cast<quint32>(images.size()), 2);
    // Image data starts after the 6-byte header and one 16-byte entry per image, so with two
    // images the first lies at 6 + 32 = 38. The loop then moves on by each image's length, which
    // holds only while the images are appended in the order of their entries.
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (const QByteArray &image : images) {
        // One 16-bit value fills both the width byte and the height byte, matching the 2 x 2
        // images that Png makes.
        put(0x0202, 2); // 2 x 2
        put(0, 2);
        put(1, 2);
        put(32, 2);
        put(static_cast<quint32>(image.size()), 4);
        put(offset, 4);
        offset += static_cast<quint32>(image.size());
    }
    for (const QByteArray &image : images)
        data.append(image);
    return data;
}

// The callers pass fully opaque colours, and PNG is lossless, so a decoded pixel equals the value
// given here.
QByteArray Png(QRgb colour)
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

TEST(WindowIcon, KeepsThePngImagesOfAnIconAndNothingOfOtherData)
{
    const QByteArray bitmap = QByteArray(40, '\0'); // an image in the older bitmap form
    QByteArray pastTheEnd = Ico(1, {Png(0xFF00FF00)});
    // The entry still states the full length, so the image now ends one byte beyond the data and
    // must be dropped whole.
    pastTheEnd.chop(1);
    QByteArray countBeyondItsEntries = Ico(1, {Png(0xFF00FF00)});
    // Byte 4 is the low byte of the count, after two bytes of zero and two of type. The one
    // genuine entry must still be read, and the false ones must add nothing.
    countBeyondItsEntries[4] = 9; // the image's bytes then read as further entries
    struct Case {
        const char *Name;
        QByteArray Data;
        QList<QRgb> Colours;
    };
    // An unusable image costs only itself: the PNG after the bitmap is still returned. A cursor
    // has the same layout and differs only in its type, 2 instead of 1, which is enough to reject
    // it.
    const Case cases[] = {
        {"two images", Ico(1, {Png(0xFF00FF00), Png(0xFF0000FF)}), {0xFF00FF00, 0xFF0000FF}},
        {"a bitmap image skipped", Ico(1, {bitmap, Png(0xFFFF0000)}), {0xFFFF0000}},
        {"an image past the end", pastTheEnd, {}},
        {"a count beyond its entries", countBeyondItsEntries, {0xFF00FF00}},
        {"a cursor", Ico(2, {Png(0xFF00FF00)}), {}},
        {"a PNG file", Png(0xFF00FF00), {}},
        {"nothing", QByteArray(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        QList<QRgb> colours;
        for (const QImage &image : WindowIcon::ReadIco(c.Data))
            colours.append(image.pixel(1, 1));
        EXPECT_EQ(colours, c.Colours);
    }
}

TEST(RendererChoice, SoftwareWhereOpenGlWouldBeEmulatedOpenGlWithAGpuAndTheEnvironmentWins)
{
    struct Case {
        RendererInputs Inputs;
        Renderer Expected;
    };
    // The trailing arguments default to false, so a row names software GL or the environment only
    // where it tests them.
    const auto inputs = [](QString platform, bool gpu, bool softwareGl = false, bool environment = false) {
        RendererInputs i;
        i.Platform = std::move(platform);
        i.HasGpu = gpu;
        i.SoftwareGlForced = softwareGl;
        i.EnvironmentChoice = environment;
        return i;
    };
    // The GPU decides only for xcb and wayland. The eglfs platform gets OpenGL even without one,
    // while offscreen and linuxfb stay with software despite one. The last two rows would give
    // Software and OpenGL by platform alone, yet an environment choice turns both into
    // PlatformDefault.
    const Case cases[] = {
        {inputs("xcb", false), Renderer::Software},
        {inputs("xcb", true), Renderer::OpenGL},
        {inputs("xcb", true, true), Renderer::Software},
        {inputs("wayland-egl", true), Renderer::OpenGL},
        {inputs("wayland", false), Renderer::Software},
        {inputs("eglfs", false), Renderer::OpenGL},
        {inputs("offscreen", true), Renderer::Software},
        {inputs("minimal", false), Renderer::Software},
        {inputs("linuxfb", true), Renderer::Software},
        {inputs("windows", false), Renderer::PlatformDefault},
        {inputs("xcb", false, false, true), Renderer::PlatformDefault},
        {inputs("eglfs", true, false, true), Renderer::PlatformDefault},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Inputs.Platform.toStdString() + (c.Inputs.HasGpu ? " gpu" : "") +
                     (c.Inputs.SoftwareGlForced ? " software GL" : "") + (c.Inputs.EnvironmentChoice ? " env" : ""));
        EXPECT_EQ(ChooseRenderer(c.Inputs), c.Expected);
    }
}

TEST(StatusBarTexts, TheIntervalInWholeMinutesOrADashWhileUnset)
{
    EXPECT_EQ(StatusBarTexts::RefreshInterval(15), QStringLiteral("15 Minute Refresh"));
    // Ninety minutes are not turned into hours.
    EXPECT_EQ(StatusBarTexts::RefreshInterval(90), QStringLiteral("90 Minute Refresh"));
    EXPECT_EQ(StatusBarTexts::RefreshInterval(std::nullopt), QStringLiteral("-"));
}

TEST(StatusBarTexts, TheBandTakesItsStarShareOfTheRootsHeight)
{
    // The band is one twenty-sixth of the height: 800 / 26 = 30.769 and 1040 / 26 = 40. A height
    // of zero or below gives exactly 0, never a negative band.
    EXPECT_NEAR(StatusBarTexts::BandHeight(800), 30.769, 0.001);
    EXPECT_NEAR(StatusBarTexts::BandHeight(1040), 40, 1e-9);
    EXPECT_EQ(StatusBarTexts::BandHeight(0), 0);
    EXPECT_EQ(StatusBarTexts::BandHeight(-5), 0);
}
