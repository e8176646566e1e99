#include "host/network/HttpRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace Quorvel::Host {

namespace {

constexpr long MaxRedirects = 5;
constexpr int PollMilliseconds = 1000;

void EnsureCurl()
{
    struct Library
    {
        Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Library() { curl_global_cleanup(); }
    };
    static const Library library;
}

} // namespace

// Driven through a multi handle, whose wait can be interrupted, so cancelling never waits for a silent server.
struct HttpRequest::Transfer
{
    Transfer(const std::string& url, HttpLimits limits) : MaxBodyBytes(limits.MaxBodyBytes)
    {
        if (!Easy || !Multi)
            throw std::runtime_error("Cannot start the HTTP client.");

        CURL* easy = Easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.Timeout.count()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        Thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* context)
    {
        auto& transfer = *static_cast<Transfer*>(context);
        if (count > transfer.MaxBodyBytes - transfer.Body.size())
            return 0;
        transfer.Body.append(data, count);
        return count;
    }

    void Run(const std::stop_token& stop)
    {
        CURLM* multi = Multi.get();
        const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
        curl_multi_add_handle(multi, Easy.get());

        int running = 1;
        while (!stop.stop_requested() && curl_multi_perform(multi, &running) == CURLM_OK && running)
            curl_multi_poll(multi, nullptr, 0, PollMilliseconds, nullptr);

        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi, &queued);
        const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        if (result == CURLE_OK) {
            curl_easy_getinfo(Easy.get(), CURLINFO_RESPONSE_CODE, &Status);
        } else {
            Error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
            Body.clear();
        }
        curl_multi_remove_handle(multi, Easy.get());
        Done = true;
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> Easy{curl_easy_init(), &curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> Multi{curl_multi_init(), &curl_multi_cleanup};
    const std::size_t MaxBodyBytes;
    // The thread's alone until Done.
    std::string Error;
    std::string Body;
    long Status = 0;
    std::atomic<bool> Done = false;
    // Last, so that it is stopped and joined before the rest goes.
    std::jthread Thread;
};

HttpRequest::HttpRequest(const std::string& url, HttpLimits limits)
{
    EnsureCurl();
    _transfer = std::make_unique<Transfer>(url, limits);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const
{
    return _transfer->Done;
}

std::string HttpRequest::Error() const
{
    return IsDone() ? _transfer->Error : std::string();
}

int HttpRequest::Status() const
{
    return IsDone() ? static_cast<int>(_transfer->Status) : 0;
}

std::string_view HttpRequest::Body() const
{
    return IsDone() ? _transfer->Body : std::string_view();
}

std::string HttpRequest::Escape(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        const bool isAlphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (isAlphanumeric || std::string_view("-._~").find(c) != std::string_view::npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace Quorvel::Host
