// SPDX-License-Identifier: MIT
#include "app/Hosting/DisplayCheck.h"

#include <gtest/gtest.h>

using Corvanel::Weather::Hosting::DisplayCheck;

// Runs DisplayCheck::Missing over a table of arguments and environments and compares whether a
// reason comes back. On Linux the reason has to be a single line that names the offscreen option;
// on other systems none may come back, whatever the table says.
TEST(DisplayCheck, ADisplayOrAChosenPlatformIsEnoughOtherwiseOneLineSaysWhy)
{
    struct Case {
        QStringList Arguments;
        DisplayCheck::Environment Environment;
        bool Missing;
    };
    // One filled environment field or a platform option in any of the three spellings is enough. A
    // bare "offscreen" without the option does not count, so the last case is still missing.
    const Case cases[] = {
        {{}, {}, true},
        {{"--flag"}, {}, true},
        {{}, {":0", "", ""}, false},
        {{}, {"", "wayland-0", ""}, false},
        {{}, {"", "", "offscreen"}, false},
        {{"-platform", "offscreen"}, {}, false},
        {{"--drm", "-platform=offscreen"}, {}, false},
        {{"--platform", "xcb"}, {}, false},
        {{"offscreen"}, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString() + " / " + c.Environment.Display.toStdString() + " / " +
                     c.Environment.WaylandDisplay.toStdString() + " / " + c.Environment.QtPlatform.toStdString());
        const auto missing = DisplayCheck::Missing(c.Arguments, c.Environment);
#if defined(Q_OS_LINUX)
        ASSERT_EQ(missing.has_value(), c.Missing);
        if (missing) {
            EXPECT_FALSE(missing->contains(QLatin1Char('\n')));
            EXPECT_TRUE(missing->contains(QStringLiteral("-platform offscreen")));
        }
#else
        EXPECT_FALSE(missing.has_value());
#endif
    }
}
