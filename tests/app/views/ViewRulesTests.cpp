// SPDX-License-Identifier: MIT
// The views' rules without a display: window styles, the main window's modes, the renderer
// choice and the status bar's interval text.
#include "app/Views/MainWindowSettings.h"
#include "app/Views/RendererChoice.h"
#include "app/Views/StatusBarTexts.h"
#include "app/Views/WindowStyle.h"

#include <gtest/gtest.h>

using namespace Corvanel::Weather::Views;
using Corvanel::Weather::Models::WindowStyleMode;

TEST(WindowStyle, EachStyleAsksForItsLevelsInOrderAndThePiAlwaysForNone)
{
    using L = TransparencyLevel;
    struct Case {
        WindowStyleMode Mode;
        bool RaspberryPi;
        WindowStyle Expected;
    };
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
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.Mode) << " pi " << c.RaspberryPi);
        EXPECT_EQ(WindowStyleFor(c.Mode, c.RaspberryPi), c.Expected);
    }
}

TEST(MainWindowSettings, KioskIsFramelessMaximisedAndMovedByPressesDesktopKeepsItsFrame)
{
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

TEST(RendererChoice, SoftwareWhereOpenGlWouldBeEmulatedOpenGlWithAGpuAndTheEnvironmentWins)
{
    struct Case {
        RendererInputs Inputs;
        Renderer Expected;
    };
    const auto inputs = [](QString platform, bool gpu, bool softwareGl = false, bool environment = false) {
        RendererInputs i;
        i.Platform = std::move(platform);
        i.HasGpu = gpu;
        i.SoftwareGlForced = softwareGl;
        i.EnvironmentChoice = environment;
        return i;
    };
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
    EXPECT_EQ(StatusBarTexts::RefreshInterval(90), QStringLiteral("90 Minute Refresh"));
    EXPECT_EQ(StatusBarTexts::RefreshInterval(std::nullopt), QStringLiteral("-"));
}

TEST(StatusBarTexts, TheBandTakesItsStarShareOfTheRootsHeight)
{
    EXPECT_NEAR(StatusBarTexts::BandHeight(800), 30.769, 0.001);
    EXPECT_NEAR(StatusBarTexts::BandHeight(1040), 40, 1e-9);
    EXPECT_EQ(StatusBarTexts::BandHeight(0), 0);
    EXPECT_EQ(StatusBarTexts::BandHeight(-5), 0);
}
