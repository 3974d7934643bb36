// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Http/FixedResponseTransport.h"
#include "platform/Http/HttpFailure.h"
#include "platform/Http/IHttpTransport.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

namespace AlertServiceTestSupport {

// Answers each request by its host (TestEndpoints gives every service one), 404 for a host it
// does not know, and counts the requests in flight at once. It can hold requests, so a test sees
// whether a call has several of them out together.
class ServiceHostsTransport final : public Corvanel::Platform::IHttpTransport
{
public:
    void Answer(const QString &host, int status, const QByteArray &body)
    {
        std::lock_guard lock(_mutex);
        _answers[host] = {status, body, {}, std::nullopt};
    }
    // Holds every request until count requests are in flight together, or HoldLimit passes.
    void HoldUntilInFlight(int count)
    {
        std::lock_guard lock(_mutex);
        _releaseAt = count;
    }
    // Holds every request until its token fires (or HoldLimit passes).
    void HoldUntilCancelled()
    {
        std::lock_guard lock(_mutex);
        _holdUntilCancelled = true;
    }
    // Holds the requests whose address contains text until Release (or their token fires, or
    // HoldLimit passes); the others are answered at once.
    void HoldWhere(const QString &text)
    {
        std::lock_guard lock(_mutex);
        _holdWhere = text;
    }
    void Release()
    {
        std::lock_guard lock(_mutex);
        _holdWhere.clear();
        _changed.notify_all();
    }
    int InFlight() const
    {
        std::lock_guard lock(_mutex);
        return _inFlight;
    }
    bool WaitForInFlight(int count)
    {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, HoldLimit, [&] { return _inFlight >= count; });
    }
    int PeakInFlight() const
    {
        std::lock_guard lock(_mutex);
        return _peak;
    }
    // "host/path" of every request, sorted.
    QStringList Addresses() const
    {
        QStringList addresses;
        for (const auto &url : Urls()) {
            const QUrl parsed(url);
            addresses << parsed.host() + parsed.path();
        }
        addresses.sort();
        return addresses;
    }
    QStringList Urls() const
    {
        std::lock_guard lock(_mutex);
        return _urls;
    }

    std::unique_ptr<Corvanel::Platform::HttpResponse> Send(const Corvanel::Platform::HttpRequest &request,
                                                           const Corvanel::Platform::CancellationToken &token) override
    {
        Corvanel::Platform::FixedResponseTransport::Response answer{404, {}, {}, std::nullopt};
        {
            std::unique_lock lock(_mutex);
            _urls << request.Url;
            _peak = std::max(_peak, ++_inFlight);
            if (_releaseAt > 0 && _inFlight >= _releaseAt)
                _released = true; // stays so while the held requests leave one by one
            _changed.notify_all();
            const auto until = std::chrono::steady_clock::now() + HoldLimit;
            if (_holdUntilCancelled)
                _changed.wait_until(lock, token.StopToken(), until, [] { return false; });
            else if (!_holdWhere.isEmpty() && request.Url.contains(_holdWhere))
                _changed.wait_until(lock, token.StopToken(), until, [&] { return _holdWhere.isEmpty(); });
            else if (_releaseAt > 0)
                _changed.wait_until(lock, token.StopToken(), until, [&] { return _released; });
            --_inFlight;
            if (const auto it = _answers.find(QUrl(request.Url).host()); it != _answers.end())
                answer = it->second;
        }
        if (token.IsCancellationRequested())
            throw Corvanel::Platform::HttpFailure(Corvanel::Platform::HttpFailureKind::Cancelled,
                                                  QStringLiteral("The request was cancelled."));
        return Corvanel::Platform::FixedResponseTransport(answer).Send(request, token);
    }

    static constexpr std::chrono::seconds HoldLimit{10};

private:
    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::map<QString, Corvanel::Platform::FixedResponseTransport::Response> _answers;
    QStringList _urls;
    int _inFlight = 0;
    int _peak = 0;
    int _releaseAt = 0;
    bool _released = false;
    bool _holdUntilCancelled = false;
    QString _holdWhere;
};

} // namespace AlertServiceTestSupport
