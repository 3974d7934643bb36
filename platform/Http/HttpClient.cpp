// SPDX-License-Identifier: MIT
#include "platform/Http/HttpClient.h"

#include "platform/Http/HttpFailure.h"

#include <stdexcept>

namespace Corvanel::Platform {
namespace {

bool IsTokenChar(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 128)
        return false;
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
        return true;
    return QStringView(u"!#$%&'*+-.^_`|~").contains(c);
}

// Caps the bytes read from the transport's body; going past the cap is a failed call.
class CappedBodyStream final : public IHttpBodyStream {
public:
    CappedBodyStream(std::unique_ptr<IHttpBodyStream> inner, qsizetype cap) : inner_(std::move(inner)), cap_(cap) {}

    qsizetype Read(char *data, qsizetype maxSize, const CancellationToken &token) override {
        // Ask for one byte more than is left, so a body of exactly cap bytes still reads.
        const qsizetype ask = std::min(maxSize, cap_ - total_ + 1);
        const qsizetype got = inner_->Read(data, ask, token);
        total_ += got;
        if (total_ > cap_)
            throw HttpFailure(HttpFailureKind::BodyTooLarge,
                              QStringLiteral("The response body exceeds the limit of %1 bytes.").arg(cap_));
        return got;
    }

private:
    std::unique_ptr<IHttpBodyStream> inner_;
    qsizetype cap_;
    qsizetype total_ = 0;
};

// The limits of one exchange: the caller's token and the same token with the client's time-out.
struct ExchangeLimits {
    CancellationToken Caller;
    CancellationToken Exchange;
    bool Limited = false;
    std::chrono::milliseconds Timeout{};

    // Our own time-out told apart from the caller's cancellation, as callers react differently.
    HttpFailure Classify(const HttpFailure &failure) const {
        if (failure.Kind() == HttpFailureKind::Cancelled && Limited && !Caller.IsCancellationRequested() &&
            Exchange.IsDeadlineExpired())
            return HttpFailure(HttpFailureKind::TimedOut,
                               QStringLiteral("The request timed out after %1 ms.").arg(Timeout.count()));
        return failure;
    }
};

// The body as the caller reads it: capped, and read under both the reader's token and the
// exchange's limits. Owns the transport's response, whose body it reads through.
class ExchangeBody final : public IHttpBodyStream {
public:
    ExchangeBody(std::unique_ptr<HttpResponse> inner, qsizetype cap, ExchangeLimits limits)
        : inner_(std::move(inner)), capped_(std::make_unique<InnerBody>(*inner_), cap), limits_(std::move(limits)) {}

    qsizetype Read(char *data, qsizetype maxSize, const CancellationToken &token) override {
        try {
            return capped_.Read(data, maxSize, CancellationToken::Linked(token, limits_.Exchange));
        } catch (const HttpFailure &failure) {
            if (token.IsCancellationRequested())
                throw;
            throw limits_.Classify(failure);
        }
    }

private:
    class InnerBody final : public IHttpBodyStream {
    public:
        explicit InnerBody(HttpResponse &response) : response_(response) {}
        qsizetype Read(char *data, qsizetype maxSize, const CancellationToken &token) override {
            return response_.Body().Read(data, maxSize, token);
        }

    private:
        HttpResponse &response_;
    };

    std::unique_ptr<HttpResponse> inner_;
    CappedBodyStream capped_;
    ExchangeLimits limits_;
};

} // namespace

HttpClient::HttpClient(std::shared_ptr<IHttpTransport> transport) : transport_(std::move(transport)) {}

void HttpClient::SetTimeout(std::chrono::milliseconds timeout) {
    std::lock_guard lock(mutex_);
    timeout_ = timeout;
}

std::chrono::milliseconds HttpClient::Timeout() const {
    std::lock_guard lock(mutex_);
    return timeout_;
}

void HttpClient::SetMaxBodyBytes(qsizetype maxBytes) {
    std::lock_guard lock(mutex_);
    maxBodyBytes_ = std::max<qsizetype>(0, maxBytes);
}

qsizetype HttpClient::MaxBodyBytes() const {
    std::lock_guard lock(mutex_);
    return maxBodyBytes_;
}

HttpHeaders HttpClient::DefaultHeaders() const {
    std::lock_guard lock(mutex_);
    return defaultHeaders_;
}

void HttpClient::SetDefaultHeader(const QString &name, const QString &value) {
    std::lock_guard lock(mutex_);
    defaultHeaders_.Set(name, value);
}

bool HttpClient::TryAddDefaultHeader(const QString &name, const QString &value) {
    std::lock_guard lock(mutex_);
    return defaultHeaders_.TryAdd(name, value);
}

void HttpClient::RemoveDefaultHeader(const QString &name) {
    std::lock_guard lock(mutex_);
    defaultHeaders_.Remove(name);
}

void HttpClient::SetConnectionClose(bool close) {
    std::lock_guard lock(mutex_);
    connectionClose_ = close;
}

std::optional<bool> HttpClient::ConnectionClose() const {
    std::lock_guard lock(mutex_);
    return connectionClose_;
}

void HttpClient::ValidateHeader(const QString &name, const QString &value) {
    if (name.isEmpty() || !std::all_of(name.begin(), name.end(), IsTokenChar))
        throw HttpFailure(HttpFailureKind::InvalidRequest, QStringLiteral("A request header has an invalid name."));
    for (QChar c : value) {
        const char16_t u = c.unicode();
        // C0 and C1 controls and the Unicode line and paragraph separators, which some peers
        // and logs treat as line breaks; a tab is allowed.
        if ((u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029)
            throw HttpFailure(HttpFailureKind::InvalidRequest,
                              QStringLiteral("The value of request header '%1' contains a control character.").arg(name));
    }
}

void HttpClient::ValidateUrl(const QString &url) {
    const bool https = url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    const bool http = url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
    const qsizetype hostAt = https ? 8 : 7;
    bool ok = (http || https) && url.size() > hostAt && url[hostAt] != u'/' && url[hostAt] != u'?';
    for (QChar c : url)
        ok = ok && c.unicode() > 0x20 && c.unicode() < 0x7F;
    if (!ok)
        throw HttpFailure(HttpFailureKind::InvalidRequest, QStringLiteral("The request address is not a valid http or https address."));
}

std::unique_ptr<HttpResponse> HttpClient::Get(const QString &url, const CancellationToken &token,
                                              const HttpHeaders &extraHeaders) {
    HttpRequest request;
    request.Url = url;
    std::chrono::milliseconds timeout;
    qsizetype cap;
    {
        std::lock_guard lock(mutex_);
        request.Headers = defaultHeaders_;
        timeout = timeout_;
        cap = maxBodyBytes_;
        if (connectionClose_.value_or(false))
            request.Headers.Set(QStringLiteral("Connection"), QStringLiteral("close"));
    }
    request.Headers.Merge(extraHeaders);

    ValidateUrl(request.Url);
    for (const auto &[name, value] : request.Headers.Entries())
        ValidateHeader(name, value);

    if (token.IsCancellationRequested())
        throw HttpFailure(HttpFailureKind::Cancelled, QStringLiteral("The request was cancelled."));

    // The time-out bounds the whole exchange, from here to the body's last byte: a server that
    // stalls or trickles after its headers cannot hold a call past it.
    ExchangeLimits limits;
    limits.Caller = token;
    limits.Limited = timeout > std::chrono::milliseconds::zero() && timeout != InfiniteTimeout;
    limits.Exchange = limits.Limited ? token.WithTimeout(timeout) : token;
    limits.Timeout = timeout;
    std::unique_ptr<HttpResponse> response;
    try {
        response = transport_->Send(request, limits.Exchange);
    } catch (const HttpFailure &failure) {
        throw limits.Classify(failure);
    }
    // A handler that answers with nothing is a fault of the handler, not a failed request.
    if (!response)
        throw std::logic_error("The message handler did not return a response.");

    const int status = response->StatusCode();
    HttpHeaders headers = response->Headers();
    return std::make_unique<HttpResponse>(status, std::move(headers),
                                          std::make_unique<ExchangeBody>(std::move(response), cap, std::move(limits)));
}

} // namespace Corvanel::Platform
