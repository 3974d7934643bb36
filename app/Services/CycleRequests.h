// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Threading/CancellationToken.h"
#include "platform/Threading/CancellationTokenSource.h"
#include "platform/Threading/Task.h"
#include "platform/Threading/WorkerPool.h"
#include "platform/Time/IWaiter.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace Corvanel::Weather::Services {

// A request's ending: its value (none when it yielded nothing) or what it threw. Requests never
// fail their task, so one abandoned at the time limit reports nothing later.
template <typename T>
struct RequestOutcome {
    std::optional<T> Value;
    std::exception_ptr Error;
};

template <typename T>
using RequestTask = Platform::Task<RequestOutcome<T>>;

// Moves records made on the calling thread (one pointer, or a list of them) to target, which
// owns them once they are handed over; Qt allows the move only from the owning thread. Plain
// values stay as they are.
template <typename T>
void MoveRecordsToThread(T &records, QThread *target)
{
    if (!target)
        return;
    auto move = [target](QObject *object) {
        if (object && object->thread() == QThread::currentThread())
            object->moveToThread(target);
    };
    if constexpr (requires { records.begin(); }) {
        for (auto &record : records)
            move(record.get());
    } else if constexpr (requires { records.get(); }) {
        move(records.get());
    }
}

// The web requests of one refresh cycle, on the request pool. Every request gets one token: it
// fires at the request groups' limit (the groups all have the same limit, counted from the
// cycle's start) or when the host stops, so a stop ends requests in flight at once.
class CycleRequests {
public:
    enum class Ending { Finished, TimedOut, Stopped };
    // How long a stopped cycle waits at most for its cancelled requests to end.
    static constexpr std::chrono::milliseconds StopGrace{500};

    CycleRequests(Platform::WorkerPool &pool, QThread *uiThread, Platform::CancellationToken stopping);

    // Runs request(token), which returns std::optional<T>, on the pool.
    template <typename F>
    auto Start(F request)
    {
        using Value = typename std::invoke_result_t<F &, const Platform::CancellationToken &>::value_type;
        _ended->Outstanding.fetch_add(1);
        try {
            auto task = _pool.Run([request = std::move(request), token = _requestToken, uiThread = _uiThread]() mutable {
                RequestOutcome<Value> outcome;
                try {
                    outcome.Value = request(token);
                    if (outcome.Value)
                        MoveRecordsToThread(*outcome.Value, uiThread);
                } catch (...) {
                    outcome.Error = std::current_exception();
                }
                return outcome;
            });
            task.OnCompleted([task, ended = _ended] {
                (void)task.Exception(); // only a pool shutting down fails the task itself
                ended->Arrive();
            });
            return task;
        } catch (...) {
            _ended->Arrive();
            throw;
        }
    }

    // A data set that needs no request (it came from a cache).
    template <typename T>
    static RequestTask<T> None()
    {
        return RequestTask<T>::FromResult(RequestOutcome<T>{});
    }

    // Waits on the waiter until every started request has ended: up to groupLimit, then the
    // requests' token fires and the wait goes on until total. Requests still running after that
    // are abandoned; they end on their own and nothing reads them. A stop ends the wait at once,
    // apart from StopGrace for the cancelled requests to end.
    Ending WaitAll(Platform::IWaiter &waiter, std::chrono::milliseconds groupLimit, std::chrono::milliseconds total);

private:
    // Fires once every started request has ended; counts one extra arrival for WaitAll, so
    // that requests ending while others are still being started do not fire it early.
    struct EndCount {
        std::atomic<int> Outstanding{1};
        Platform::CancellationTokenSource AllEnded;
        void Arrive()
        {
            if (Outstanding.fetch_sub(1) == 1)
                AllEnded.Cancel();
        }
    };

    Platform::WorkerPool &_pool;
    QThread *_uiThread;
    Platform::CancellationToken _stopping;
    Platform::CancellationTokenSource _groups;
    Platform::CancellationToken _requestToken;
    std::shared_ptr<EndCount> _ended = std::make_shared<EndCount>();
};

// Reads the requests' endings in the cycle's list order: the first failure is the cycle's, and
// whether any request brought a value tells if the cycle fetched anything at all.
class OutcomeReader {
public:
    template <typename T>
    std::optional<T> operator()(const RequestTask<T> &task)
    {
        auto outcome = task.Get();
        if (outcome.Error && !_firstError)
            _firstError = outcome.Error;
        _anyValue = _anyValue || outcome.Value.has_value();
        return std::move(outcome.Value);
    }
    void ThrowFirstError() const
    {
        if (_firstError)
            std::rethrow_exception(_firstError);
    }
    bool AnyValue() const { return _anyValue; }

private:
    std::exception_ptr _firstError;
    bool _anyValue = false;
};

} // namespace Corvanel::Weather::Services
