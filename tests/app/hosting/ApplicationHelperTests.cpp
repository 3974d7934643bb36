// SPDX-License-Identifier: MIT
#include "app/Hosting/ApplicationHelper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using Corvanel::Weather::Helpers::ApplicationHelper;

// Checks that the settings, log and cache paths all hang off the folder of the running executable,
// and that asking for them leaves the disk untouched.
TEST(ApplicationHelper, EveryFileLivesBesideTheExecutable)
{
    // Known before any Qt application object exists.
    const QString root = ApplicationHelper::AppDataRoot();
    // The link is resolved to the real binary first, so the expected root is its actual folder.
    EXPECT_EQ(root, QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath());
    EXPECT_EQ(ApplicationHelper::PreferencesFile(), root + QStringLiteral("/settings/preferences.json"));
    EXPECT_EQ(ApplicationHelper::LogDirectory(), root + QStringLiteral("/logs"));
    EXPECT_EQ(ApplicationHelper::CacheDirectory(), root + QStringLiteral("/cache"));
    EXPECT_FALSE(QDir(ApplicationHelper::CacheDirectory()).exists()) << "reading a path creates nothing";
}
