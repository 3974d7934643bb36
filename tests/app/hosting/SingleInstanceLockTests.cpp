// SPDX-License-Identifier: MIT
#include "app/Hosting/ISingleInstanceLock.h"

#include <QUuid>
#include <gtest/gtest.h>

using Corvanel::Weather::CreateSingleInstanceLock;

namespace {

// A fresh UUID per call gives each test its own lock name, so a lock held by another test or
// process cannot decide the result.
QString UniqueName()
{
    return QUuid::createUuid().toString(QUuid::WithBraces);
}

} // namespace

TEST(SingleInstanceLock, SecondHolderIsNotFirstUntilReleased)
{
    const QString name = UniqueName();
    auto first = CreateSingleInstanceLock(name);
    ASSERT_TRUE(first->IsFirstInstance());

    auto second = CreateSingleInstanceLock(name);
    EXPECT_FALSE(second->IsFirstInstance());
    second->Release(); // not held: nothing to give up, and no failure

    first->Release();
    first->Release(); // a second release does nothing

    // Both earlier objects still exist here, so it is `Release` that freed the name, not
    // destruction.
    auto third = CreateSingleInstanceLock(name);
    EXPECT_TRUE(third->IsFirstInstance());
}

TEST(SingleInstanceLock, DroppingTheHolderFreesTheName)
{
    const QString name = UniqueName();
    {
        auto holder = CreateSingleInstanceLock(name);
        ASSERT_TRUE(holder->IsFirstInstance());
    }
    // No `Release` was called; leaving the block destroyed the holder, and that alone must free
    // the name.
    EXPECT_TRUE(CreateSingleInstanceLock(name)->IsFirstInstance());
}
