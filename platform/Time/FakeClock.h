// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Time/IClock.h"

#include <QTimeZone>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>

namespace Corvanel::Platform {

// Virtual time for tests. Time moves only through Advance/SetUtcNow; FakeWaiter waits on it,
// and moving the time wakes every waiter whose time came. Thread-safe: the code under test
// waits on its own threads while the test advances the clock.
class FakeClock final : public IClock {
public:
    explicit FakeClock(QDateTime utcNow = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC),
                       QTimeZone localZone = QTimeZone::utc());

    QDateTime UtcNow() const override;
    QDateTime LocalNow() const override;
    QDate LocalToday() const override;

    void SetUtcNow(const QDateTime &utcNow);
    void Advance(std::chrono::milliseconds step);
    void SetLocalZone(const QTimeZone &zone);

    // How many FakeWaiter waits are blocked now.
    int PendingWaits() const;
    // Blocks (real time, at most limit) until at least count waits are pending; true when reached.
    // Lets a test advance the clock only once the code under test is really waiting.
    bool WaitForPendingWaits(int count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

    // Used by FakeWaiter.
    qint64 NowMs() const;
    std::uint64_t BeginWait();
    void EndWait(std::uint64_t id);
    std::condition_variable_any &Changed() { return changed_; }
    std::mutex &Mutex() const { return mutex_; }
    qint64 NowMsLocked() const { return nowMs_; }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable_any changed_;
    qint64 nowMs_ = 0; // UTC milliseconds since the epoch
    QTimeZone zone_;
    std::uint64_t nextWait_ = 1;
    std::set<std::uint64_t> pending_;
};

} // namespace Corvanel::Platform
