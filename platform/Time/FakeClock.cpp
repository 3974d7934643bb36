// SPDX-License-Identifier: MIT
#include "platform/Time/FakeClock.h"

namespace Corvanel::Platform {

// Holds a settable time and a local zone behind one mutex, with a condition variable that
// announces time changes and the start and end of waits. SetUtcNow and Advance notify, so waiters
// recheck their wake time; BeginWait and EndWait notify, so WaitForPendingWaits recounts.
FakeClock::FakeClock(QDateTime utcNow, QTimeZone localZone)
    : nowMs_(utcNow.toMSecsSinceEpoch()), zone_(std::move(localZone)) {}

QDateTime FakeClock::UtcNow() const {
    return QDateTime::fromMSecsSinceEpoch(NowMs(), Qt::UTC);
}

QDateTime FakeClock::LocalNow() const {
    // Reads nowMs_ directly, as NowMs would lock the same non-recursive mutex again.
    std::lock_guard lock(mutex_);
    return QDateTime::fromMSecsSinceEpoch(nowMs_, zone_);
}

QDate FakeClock::LocalToday() const {
    return LocalNow().date();
}

void FakeClock::SetUtcNow(const QDateTime &utcNow) {
    {
        std::lock_guard lock(mutex_);
        nowMs_ = utcNow.toMSecsSinceEpoch();
    }
    changed_.notify_all();
}

void FakeClock::Advance(std::chrono::milliseconds step) {
    {
        std::lock_guard lock(mutex_);
        nowMs_ += step.count();
    }
    changed_.notify_all();
}

void FakeClock::SetLocalZone(const QTimeZone &zone) {
    std::lock_guard lock(mutex_);
    zone_ = zone;
}

int FakeClock::PendingWaits() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(pending_.size());
}

bool FakeClock::WaitForPendingWaits(int count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return static_cast<int>(pending_.size()) >= count; });
}

qint64 FakeClock::NowMs() const {
    std::lock_guard lock(mutex_);
    return nowMs_;
}

// The caller must already hold Mutex(): the set is changed here without locking, and holding it
// from this call into the wait means no Advance slips in between.
std::uint64_t FakeClock::BeginWait() {
    const std::uint64_t id = nextWait_++;
    pending_.insert(id);
    changed_.notify_all();
    return id;
}

void FakeClock::EndWait(std::uint64_t id) {
    pending_.erase(id);
    changed_.notify_all();
}

} // namespace Corvanel::Platform
