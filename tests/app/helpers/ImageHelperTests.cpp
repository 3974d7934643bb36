// SPDX-License-Identifier: MIT
#include "app/Helpers/ImageHelper.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <thread>

using Corvanel::Weather::Helpers::ImageHelper;

namespace {

// Checks the process-wide image cache behind ImageHelper::LoadFromResource. Sharing is proved by
// comparing the returned pointers, so tests that depend on a fresh load call ClearCache first.
TEST(ImageHelper, DecodesEachAddressOnceAndSharesTheImage) {
    ImageHelper::ClearCache();
    const auto first = ImageHelper::LoadFromResource(":/TestImages/red-2x2.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), QSize(2, 2));
    EXPECT_EQ(first->pixelColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(ImageHelper::LoadFromResource(":/TestImages/red-2x2.png"), first);
    // The address is the key: the other forms of the same resource are entries of their own.
    EXPECT_NE(ImageHelper::LoadFromResource("qrc:/TestImages/red-2x2.png"), nullptr);
    EXPECT_EQ(ImageHelper::LoadFromResource("avares://Corvanel.Weather/TestImages/red-2x2.png")->size(), QSize(2, 2));
    ImageHelper::ClearCache();
    // The variable first still owns the old image, so its memory cannot be reused and a different
    // pointer proves a new decode.
    EXPECT_NE(ImageHelper::LoadFromResource(":/TestImages/red-2x2.png"), first);
}

TEST(ImageHelper, RacingFirstRequestsGetTheStoredImage) {
    ImageHelper::ClearCache();
    // Sized before the threads start and never resized, so each thread writes its own element
    // without locking.
    std::vector<std::shared_ptr<const QImage>> results(8);
    std::vector<std::thread> threads;
    for (auto &result : results)
        threads.emplace_back([&result] { result = ImageHelper::LoadFromResource(":/TestImages/red-2x2.png"); });
    // All threads must be joined before the results are read.
    for (auto &thread : threads)
        thread.join();
    for (const auto &result : results)
        EXPECT_EQ(result, results.front());
}

TEST(ImageHelper, FailuresReachTheCallerAndAreNotStored) {
    EXPECT_THROW(ImageHelper::LoadFromResource(":/TestImages/missing.png"), std::runtime_error);
    // Requested twice, because a stored failure could make the second call return something
    // instead of throwing.
    EXPECT_THROW(ImageHelper::LoadFromResource(":/TestImages/broken.png"), std::runtime_error);
    EXPECT_THROW(ImageHelper::LoadFromResource(":/TestImages/broken.png"), std::runtime_error);

    // Only built-in resources are read: a file path is refused even when the file exists.
    QTemporaryDir temp;
    const QString path = temp.filePath("outside.png");
    // The file must really exist, or the refusals below would prove nothing.
    ASSERT_TRUE(QImage(1, 1, QImage::Format_ARGB32).save(path));
    EXPECT_THROW(ImageHelper::LoadFromResource(path), std::runtime_error);
    EXPECT_THROW(ImageHelper::LoadFromResource("file://" + path), std::runtime_error);
}

} // namespace
