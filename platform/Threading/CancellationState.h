// SPDX-License-Identifier: MIT
#pragma once

// Internal: shared by CancellationToken and CancellationTokenSource.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

namespace Corvanel::Platform::Detail {

// Holds the stop source, own deadline and parents behind a token. Stops are pushed from parent to
// child by callbacks, whereas deadlines are pulled by walking the parents on each query. LinkTo
// changes plain vectors without a lock, so linking belongs before the state is shared with other
// threads.
struct CancellationState {
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::rep NoDeadline = std::numeric_limits<Clock::rep>::max();

    std::stop_source Source;
    std::atomic<Clock::rep> OwnDeadline{NoDeadline};
    std::vector<std::shared_ptr<const CancellationState>> Parents;
    // Declared last so they are destroyed first, before Source they point to.
    std::vector<std::unique_ptr<std::stop_callback<std::function<void()>>>> ParentLinks;

    Clock::rep EffectiveDeadline() const {
        Clock::rep deadline = OwnDeadline.load(std::memory_order_acquire);
        // Read afresh each time, so a parent's moved deadline counts: own 500 with parents at 700
        // and 300 gives 300.
        for (const auto &parent : Parents)
            deadline = std::min(deadline, parent->EffectiveDeadline());
        return deadline;
    }

    void LinkTo(const std::shared_ptr<const CancellationState> &parent) {
        if (!parent)
            return;
        Parents.push_back(parent);
        // If the parent has already stopped, the callback runs during this construction and the
        // child is stopped at once.
        ParentLinks.push_back(std::make_unique<std::stop_callback<std::function<void()>>>(
            parent->Source.get_token(), std::function<void()>([source = &Source] { source->request_stop(); })));
    }
};

} // namespace Corvanel::Platform::Detail
