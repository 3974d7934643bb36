// SPDX-License-Identifier: MIT
#include "app/Services/CycleRequests.h"

namespace Corvanel::Weather::Services {

using Platform::CancellationToken;

// The linked token is made from the members, not from the parameter, which has been moved from by
// then. This relies on _groups and _stopping being declared before _requestToken.
CycleRequests::CycleRequests(Platform::WorkerPool &pool, QThread *uiThread, CancellationToken stopping)
    : _pool(pool), _uiThread(uiThread), _stopping(std::move(stopping)),
      _requestToken(CancellationToken::Linked(_groups.Token(), _stopping))
{
}

CycleRequests::Ending CycleRequests::WaitAll(Platform::IWaiter &waiter, std::chrono::milliseconds groupLimit,
                                             std::chrono::milliseconds total)
{
    // Gives up the extra count held for this call, so call WaitAll once, after the last Start.
    // With three requests running the count goes from 4 to 3, and the last one to end fires
    // AllEnded.
    _ended->Arrive();
    const CancellationToken endedOrStopped = CancellationToken::Linked(_ended->AllEnded.Token(), _stopping);
    // The stop is tested first, so it wins even if all requests have ended too.
    auto ending = [&] {
        if (!_stopping.IsCancellationRequested())
            return _ended->AllEnded.Token().IsCancellationRequested() ? Ending::Finished : Ending::TimedOut;
        // The stop has cancelled the requests: let them end (and log) before the cycle does.
        waiter.Wait(StopGrace, _ended->AllEnded.Token());
        return Ending::Stopped;
    };
    if (waiter.Wait(groupLimit, endedOrStopped))
        return ending();
    // Cancels the requests but not this wait, which gets the rest of the time: limits of 20 s and
    // 25 s leave 5 s.
    _groups.Cancel();
    waiter.Wait(total - groupLimit, endedOrStopped);
    return ending();
}

} // namespace Corvanel::Weather::Services
