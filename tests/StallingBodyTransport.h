// SPDX-License-Identifier: MIT
#pragma once
// A server that answers at once and then holds its body back, for tests of the time-out that
// bounds a whole exchange.
#include "platform/Http/HttpFailure.h"
#include "platform/Http/HttpResponse.h"
#include "platform/Http/IHttpTransport.h"

#include <QByteArray>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

class StallingBodyTransport final : public Corvanel::Platform::IHttpTransport
{
public:
    enum class Mode {
        Stall,   // the first bytes, then nothing more
        Trickle, // one blank every Interval, for ever (blanks keep a JSON or XML reader waiting)
    };
    static constexpr std::chrono::milliseconds Interval{20};
    // Ends a body that was never cut off, so a broken time-out fails a test instead of hanging it.
    static constexpr std::chrono::seconds Limit{10};

    explicit StallingBodyTransport(Mode mode, QByteArray first = " ")
        : _mode(mode)
        , _first(std::move(first))
    {
    }

    std::unique_ptr<Corvanel::Platform::HttpResponse> Send(const Corvanel::Platform::HttpRequest &,
                                                           const Corvanel::Platform::CancellationToken &token) override
    {
        if (token.IsCancellationRequested())
            throw Corvanel::Platform::HttpFailure(Corvanel::Platform::HttpFailureKind::Cancelled, "cancelled");
        return std::make_unique<Corvanel::Platform::HttpResponse>(200, Corvanel::Platform::HttpHeaders{},
                                                                  std::make_unique<Body>(_mode, _first));
    }

private:
    class Body final : public Corvanel::Platform::IHttpBodyStream
    {
    public:
        Body(Mode mode, QByteArray first)
            : _mode(mode)
            , _pending(std::move(first))
        {
        }

        // Waits as a real transport does: until the token is stopped or its deadline passes.
        qsizetype Read(char *data, qsizetype maxSize, const Corvanel::Platform::CancellationToken &token) override
        {
            if (_pending.isEmpty()) {
                const auto now = std::chrono::steady_clock::now();
                auto until = std::min(_mode == Mode::Trickle ? now + Interval : _end, _end);
                if (const auto deadline = token.Deadline())
                    until = std::min(until, *deadline);
                std::mutex mutex;
                std::condition_variable_any wake;
                std::unique_lock lock(mutex);
                wake.wait_until(lock, token.StopToken(), until, [] { return false; });
                if (token.IsCancellationRequested())
                    throw Corvanel::Platform::HttpFailure(Corvanel::Platform::HttpFailureKind::Cancelled,
                                                          "The body read was cancelled.");
                if (std::chrono::steady_clock::now() >= _end)
                    return 0;
                _pending = " ";
            }
            const qsizetype count = std::min(maxSize, _pending.size());
            std::memcpy(data, _pending.constData(), static_cast<std::size_t>(count));
            _pending.remove(0, count);
            return count;
        }

    private:
        Mode _mode;
        QByteArray _pending;
        std::chrono::steady_clock::time_point _end = std::chrono::steady_clock::now() + Limit;
    };

    Mode _mode;
    QByteArray _first;
};
