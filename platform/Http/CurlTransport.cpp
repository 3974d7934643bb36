// SPDX-License-Identifier: MIT
#include "platform/Http/CurlTransport.h"

#include "platform/Http/HttpClient.h"
#include "platform/Http/HttpFailure.h"

#include <curl/curl.h>

#include <csignal>
#include <signal.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

namespace Corvanel::Platform {
namespace {

constexpr std::size_t MaxIdleChannels = 8;
constexpr long MaxRedirects = 50;
// Upper bound of one poll, so a deadline is seen even if a wake-up were missed.
constexpr auto PollSlice = std::chrono::milliseconds(250);

// One multi handle with one easy handle, kept together: the multi handle holds the connection
// cache, so reusing the pair reuses its open connection.
struct Channel {
    CURLM *Multi = curl_multi_init();
    CURL *Easy = curl_easy_init();
    std::string Origin;

    ~Channel() {
        if (Easy)
            curl_easy_cleanup(Easy);
        if (Multi)
            curl_multi_cleanup(Multi);
    }
};

std::string OriginOf(const std::string &url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos)
        return {};
    const auto end = url.find_first_of("/?#", scheme + 3);
    std::string origin = url.substr(0, end);
    std::transform(origin.begin(), origin.end(), origin.begin(), [](unsigned char c) { return std::tolower(c); });
    return origin;
}

// Scheme, host and port of an address as curl reads it ("http://127.0.0.1:80"), the port
// spelled out even where the address leaves it to the scheme. A relative reference is read
// against base, as curl does when it follows a Location. Empty when curl cannot read it.
std::string CanonicalOrigin(const std::string &reference, const std::string &base = {}) {
    CURLU *url = curl_url();
    if (!url)
        return {};
    std::string origin;
    bool ok = base.empty() || curl_url_set(url, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK;
    // The same flags with which curl itself reads a Location it follows.
    ok = ok && curl_url_set(url, CURLUPART_URL, reference.c_str(), CURLU_URLENCODE | CURLU_ALLOW_SPACE) == CURLUE_OK;
    char *scheme = nullptr;
    char *host = nullptr;
    char *port = nullptr;
    if (ok && curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        origin = std::string(scheme) + "://" + host + ':' + port;
        std::transform(origin.begin(), origin.end(), origin.begin(), [](unsigned char c) { return std::tolower(c); });
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(url);
    return origin;
}

} // namespace

struct CurlTransport::Shared {
    CurlTransport::Options Settings;
    std::string CaBundle;
    CURLSH *Share = nullptr;
    std::array<std::mutex, CURL_LOCK_DATA_LAST> Locks;
    std::mutex PoolMutex;
    std::vector<std::unique_ptr<Channel>> Idle;

    explicit Shared(CurlTransport::Options options)
        : Settings(std::move(options)), CaBundle(Settings.CaBundlePath.toStdString()) {
        static std::once_flag once;
        std::call_once(once, [] {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            // With CURLOPT_NOSIGNAL (needed with threads) curl leaves SIGPIPE alone; a peer that
            // drops a TLS connection must not end the process. An application's own handler stays.
            struct sigaction current {};
            if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
                std::signal(SIGPIPE, SIG_IGN);
        });
        Share = curl_share_init();
        curl_share_setopt(Share, CURLSHOPT_LOCKFUNC, &Shared::Lock);
        curl_share_setopt(Share, CURLSHOPT_UNLOCKFUNC, &Shared::Unlock);
        curl_share_setopt(Share, CURLSHOPT_USERDATA, this);
        curl_share_setopt(Share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        curl_share_setopt(Share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }

    ~Shared() {
        Idle.clear(); // every easy handle goes before the share it uses
        curl_share_cleanup(Share);
    }

    static void Lock(CURL *, curl_lock_data data, curl_lock_access, void *user) {
        static_cast<Shared *>(user)->Locks[static_cast<std::size_t>(data) % CURL_LOCK_DATA_LAST].lock();
    }
    static void Unlock(CURL *, curl_lock_data data, void *user) {
        static_cast<Shared *>(user)->Locks[static_cast<std::size_t>(data) % CURL_LOCK_DATA_LAST].unlock();
    }

    std::unique_ptr<Channel> Acquire(const std::string &origin) {
        {
            std::lock_guard lock(PoolMutex);
            auto it = std::find_if(Idle.rbegin(), Idle.rend(), [&](const auto &c) { return c->Origin == origin; });
            if (it == Idle.rend() && !Idle.empty())
                it = Idle.rbegin();
            if (it != Idle.rend()) {
                auto channel = std::move(*it);
                Idle.erase(std::next(it).base());
                return channel;
            }
        }
        auto channel = std::make_unique<Channel>();
        if (!channel->Multi || !channel->Easy)
            throw HttpFailure(HttpFailureKind::RequestFailed, QStringLiteral("Could not create a transfer handle."));
        return channel;
    }

    void Release(std::unique_ptr<Channel> channel) {
        std::lock_guard lock(PoolMutex);
        if (Idle.size() < MaxIdleChannels)
            Idle.push_back(std::move(channel));
    }
};

namespace {

// One request in flight, driven on the thread that sends it or reads its body.
class Transfer {
public:
    Transfer(std::shared_ptr<CurlTransport::Shared> shared, const HttpRequest &request)
        : shared_(std::move(shared)), url_(request.Url.toStdString()) {
        channel_ = shared_->Acquire(OriginOf(url_));
        channel_->Origin = OriginOf(url_);
        CURL *easy = channel_->Easy;
        curl_easy_reset(easy);
        for (const auto &[name, value] : request.Headers.Entries()) {
            // curl drops "Name:" with nothing after the colon; "Name;" sends it with an empty value.
            const std::string line = value.trimmed().isEmpty() ? name.toStdString() + ";"
                                                               : name.toStdString() + ": " + value.toStdString();
            headers_ = curl_slist_append(headers_, line.c_str());
        }
        // A request carries only the headers it was given: no built-in "Accept: */*" from curl.
        if (!request.Headers.Contains(QStringLiteral("Accept")))
            headers_ = curl_slist_append(headers_, "Accept:");
        errorText_[0] = '\0';
        origin_ = CanonicalOrigin(url_);
        const bool https = origin_.rfind("https://", 0) == 0;
        curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy, CURLOPT_SHARE, shared_->Share);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        // A redirect stays on the request's own scheme, host and port (OnHeader refuses any
        // other before curl follows it), so the headers and the query, which may carry a key,
        // never reach another server; the protocol list only backs that up.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText_);
        if (!shared_->CaBundle.empty())
            curl_easy_setopt(easy, CURLOPT_CAINFO, shared_->CaBundle.c_str());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnWrite);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        if (curl_multi_add_handle(channel_->Multi, easy) != CURLM_OK) {
            curl_slist_free_all(headers_); // the destructor does not run for a throwing constructor
            throw HttpFailure(HttpFailureKind::RequestFailed, QStringLiteral("Could not start the transfer."));
        }
        added_ = true;
    }

    ~Transfer() {
        if (added_)
            curl_multi_remove_handle(channel_->Multi, channel_->Easy);
        curl_slist_free_all(headers_);
        if (channel_) {
            curl_easy_reset(channel_->Easy); // drops pointers to this transfer
            shared_->Release(std::move(channel_));
        }
    }

    Transfer(const Transfer &) = delete;
    Transfer &operator=(const Transfer &) = delete;

    // Runs the transfer until the status line and headers are in.
    void AwaitHeaders(const CancellationToken &token) {
        Drive(token, [this] { return headersDone_; });
        if (headersDone_)
            return;
        if (finished_ && result_ == CURLE_OK) {
            FinishHeaders();
            return;
        }
        if (!refusedRedirect_.empty())
            throw HttpFailure(HttpFailureKind::RequestFailed,
                              QStringLiteral("The server redirected the request from %1 to %2; a redirect is "
                                             "followed only on the request's own scheme, host and port.")
                                  .arg(QString::fromStdString(origin_), QString::fromStdString(refusedRedirect_)));
        if (abortedByToken_ || token.IsCancellationRequested())
            throw HttpFailure(HttpFailureKind::Cancelled, QStringLiteral("The request was cancelled."));
        throw HttpFailure(HttpFailureKind::RequestFailed, QStringLiteral("The request failed: %1").arg(ErrorText()));
    }

    qsizetype Read(char *data, qsizetype maxSize, const CancellationToken &token) {
        for (;;) {
            if (readPosition_ < buffer_.size() && maxSize > 0) {
                const qsizetype count = std::min(maxSize, buffer_.size() - readPosition_);
                std::memcpy(data, buffer_.constData() + readPosition_, static_cast<std::size_t>(count));
                readPosition_ += count;
                if (readPosition_ == buffer_.size()) {
                    buffer_.clear();
                    readPosition_ = 0;
                }
                return count;
            }
            if (finished_) {
                if (result_ == CURLE_OK)
                    return 0;
                if (abortedByToken_)
                    throw HttpFailure(HttpFailureKind::Cancelled, QStringLiteral("The body read was cancelled."));
                throw HttpFailure(HttpFailureKind::BodyFailed,
                                  QStringLiteral("The response body could not be read: %1").arg(ErrorText()));
            }
            if (token.IsCancellationRequested())
                throw HttpFailure(HttpFailureKind::Cancelled, QStringLiteral("The body read was cancelled."));
            Drive(token, [this] { return readPosition_ < buffer_.size(); });
        }
    }

    int Status() const { return status_; }
    const HttpHeaders &Headers() const { return headers_block_; }

private:
    template <typename Done>
    void Drive(const CancellationToken &token, Done done) {
        activeToken_ = &token;
        CURLM *multi = channel_->Multi;
        // Wakes the poll at once when the token is stopped from another thread.
        std::stop_callback<std::function<void()>> wake(token.StopToken(),
                                                       std::function<void()>([multi] { curl_multi_wakeup(multi); }));
        while (!done() && !finished_) {
            if (token.IsCancellationRequested()) {
                abortedByToken_ = true;
                break;
            }
            int running = 0;
            const CURLMcode code = curl_multi_perform(multi, &running);
            if (code != CURLM_OK) {
                Finish(CURLE_FAILED_INIT);
                break;
            }
            int queued = 0;
            while (CURLMsg *message = curl_multi_info_read(multi, &queued))
                if (message->msg == CURLMSG_DONE)
                    Finish(message->data.result);
            if (done() || finished_)
                break;
            auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(PollSlice);
            if (const auto left = token.Remaining())
                wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(*left));
            curl_multi_poll(multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
        }
        activeToken_ = nullptr;
    }

    void Finish(CURLcode result) {
        finished_ = true;
        result_ = result;
        if (result == CURLE_ABORTED_BY_CALLBACK)
            abortedByToken_ = true;
    }

    void FinishHeaders() {
        long code = 0;
        curl_easy_getinfo(channel_->Easy, CURLINFO_RESPONSE_CODE, &code);
        status_ = static_cast<int>(code);
        headersDone_ = true;
    }

    QString ErrorText() const {
        QString text = QString::fromUtf8(curl_easy_strerror(result_));
        const std::string detail(errorText_);
        // curl's detail names hosts and ports, but never let a query (which can hold a key) through.
        if (!detail.empty() && detail.find('?') == std::string::npos)
            text += QStringLiteral(" (") + QString::fromStdString(detail).trimmed() + u')';
        return text;
    }

    static size_t OnHeader(char *data, size_t size, size_t count, void *user) {
        auto *self = static_cast<Transfer *>(user);
        const size_t length = size * count;
        std::string line(data, length);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        if (self->headersDone_)
            return length; // trailers
        if (line.rfind("HTTP/", 0) == 0) {
            self->headers_block_ = HttpHeaders();
            return length;
        }
        if (line.empty()) {
            long code = 0;
            curl_easy_getinfo(self->channel_->Easy, CURLINFO_RESPONSE_CODE, &code);
            const bool interim = code >= 100 && code < 200;
            const auto location = self->headers_block_.Value(QStringLiteral("Location"));
            const bool followed = code >= 300 && code < 400 && location;
            // The header's bytes as curl has them (the block holds them as Latin-1).
            if (followed && !self->MayFollow(location->toLatin1().toStdString()))
                return 0; // aborts the transfer before curl sends anything to the new address
            if (!interim && !followed)
                self->FinishHeaders();
            return length;
        }
        const auto colon = line.find(':');
        if (colon != std::string::npos)
            self->headers_block_.Add(QString::fromLatin1(line.substr(0, colon)).trimmed(),
                                     QString::fromLatin1(line.substr(colon + 1)).trimmed());
        return length;
    }

    // Whether a Location stays on the request's origin; otherwise notes where it pointed.
    bool MayFollow(const std::string &location) {
        char *current = nullptr;
        curl_easy_getinfo(channel_->Easy, CURLINFO_EFFECTIVE_URL, &current);
        const std::string target = CanonicalOrigin(location, current ? current : url_);
        if (!target.empty() && target == origin_)
            return true;
        refusedRedirect_ = target.empty() ? "an address that cannot be read" : target;
        return false;
    }

    static size_t OnWrite(char *data, size_t size, size_t count, void *user) {
        auto *self = static_cast<Transfer *>(user);
        const size_t length = size * count;
        if (!self->headersDone_)
            self->FinishHeaders();
        self->buffer_.append(data, static_cast<qsizetype>(length));
        return length;
    }

    static int OnProgress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        auto *self = static_cast<Transfer *>(user);
        if (self->activeToken_ && self->activeToken_->IsCancellationRequested()) {
            self->abortedByToken_ = true;
            return 1;
        }
        return 0;
    }

    std::shared_ptr<CurlTransport::Shared> shared_;
    std::unique_ptr<Channel> channel_;
    std::string url_;
    std::string origin_;          // scheme://host:port of the request
    std::string refusedRedirect_; // the origin of a Location that was not followed
    curl_slist *headers_ = nullptr;
    bool added_ = false;
    char errorText_[CURL_ERROR_SIZE];

    const CancellationToken *activeToken_ = nullptr;
    bool headersDone_ = false;
    bool finished_ = false;
    bool abortedByToken_ = false;
    CURLcode result_ = CURLE_OK;
    int status_ = 0;
    HttpHeaders headers_block_;
    QByteArray buffer_;
    qsizetype readPosition_ = 0;
};

class CurlBodyStream final : public IHttpBodyStream {
public:
    explicit CurlBodyStream(std::unique_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
    qsizetype Read(char *data, qsizetype maxSize, const CancellationToken &token) override {
        return transfer_->Read(data, maxSize, token);
    }

private:
    std::unique_ptr<Transfer> transfer_;
};

} // namespace

CurlTransport::CurlTransport() : CurlTransport(Options{}) {}

CurlTransport::CurlTransport(Options options) : shared_(std::make_shared<Shared>(std::move(options))) {}

CurlTransport::~CurlTransport() = default;

std::unique_ptr<HttpResponse> CurlTransport::Send(const HttpRequest &request, const CancellationToken &token) {
    // HttpClient checked these already; checked again for callers that use the transport alone.
    HttpClient::ValidateUrl(request.Url);
    for (const auto &[name, value] : request.Headers.Entries())
        HttpClient::ValidateHeader(name, value);
    if (token.IsCancellationRequested())
        throw HttpFailure(HttpFailureKind::Cancelled, QStringLiteral("The request was cancelled."));
    auto transfer = std::make_unique<Transfer>(shared_, request);
    transfer->AwaitHeaders(token);
    const int status = transfer->Status();
    HttpHeaders headers = transfer->Headers();
    return std::make_unique<HttpResponse>(status, std::move(headers), std::make_unique<CurlBodyStream>(std::move(transfer)));
}

} // namespace Corvanel::Platform
