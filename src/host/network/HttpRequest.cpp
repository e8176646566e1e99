/*
 * Performs one GET with libcurl, which is loaded by name at run time and reached through a table
 * of function pointers. The caller's thread builds and configures the transfer, so setup failures
 * throw from the constructor. A thread of the transfer's own then drives it to the end and writes
 * the error, body and status. Setting Done last hands these over, and the accessors give empty
 * values until they see it. Destroying the request stops that thread and joins it.
 */
#include "host/network/HttpRequest.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace Quorvel::Host {

namespace {

constexpr long MaxRedirects = 5;
constexpr int PollMilliseconds = 1000;

// Loaded on the first request, not at start: an offline game makes none, and the library with the two dozen others it
// alone needs cost every launch about 5 ms in the loader.
struct Curl
{
    // A null library skips dlsym, so dlerror still holds the reason why dlopen failed. The
    // symbol's name is the fallback when there is no reason to give.
    template <class Function>
    static Function* Find(void* library, const char* name)
    {
        void* found = library ? dlsym(library, name) : nullptr;
        if (!found) {
            const char* why = dlerror();
            throw std::runtime_error(fmt::format("Cannot start the HTTP client: {}", why ? why : name));
        }
        return reinterpret_cast<Function*>(found);
    }

    // Each symbol is looked up before the global initialisation runs, so a missing one throws
    // while libcurl is still untouched. A constructor that throws never reaches the destructor, so
    // GlobalCleanup runs only after a GlobalInit that worked.
    explicit Curl(void* library)
        : GlobalInit(Find<decltype(curl_global_init)>(library, "curl_global_init")),
          GlobalCleanup(Find<decltype(curl_global_cleanup)>(library, "curl_global_cleanup")),
          EasyInit(Find<decltype(curl_easy_init)>(library, "curl_easy_init")),
          EasyCleanup(Find<decltype(curl_easy_cleanup)>(library, "curl_easy_cleanup")),
          EasySetopt(Find<decltype(curl_easy_setopt)>(library, "curl_easy_setopt")),
          EasyGetinfo(Find<decltype(curl_easy_getinfo)>(library, "curl_easy_getinfo")),
          EasyStrerror(Find<decltype(curl_easy_strerror)>(library, "curl_easy_strerror")),
          MultiInit(Find<decltype(curl_multi_init)>(library, "curl_multi_init")),
          MultiCleanup(Find<decltype(curl_multi_cleanup)>(library, "curl_multi_cleanup")),
          MultiAddHandle(Find<decltype(curl_multi_add_handle)>(library, "curl_multi_add_handle")),
          MultiRemoveHandle(Find<decltype(curl_multi_remove_handle)>(library, "curl_multi_remove_handle")),
          MultiPerform(Find<decltype(curl_multi_perform)>(library, "curl_multi_perform")),
          MultiPoll(Find<decltype(curl_multi_poll)>(library, "curl_multi_poll")),
          MultiWakeup(Find<decltype(curl_multi_wakeup)>(library, "curl_multi_wakeup")),
          MultiInfoRead(Find<decltype(curl_multi_info_read)>(library, "curl_multi_info_read"))
    {
        if (GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("Cannot start the HTTP client.");
    }
    Curl(const Curl&) = delete;
    Curl& operator=(const Curl&) = delete;
    // The library stays loaded: its threads and handlers may outlive the last request.
    ~Curl() { GlobalCleanup(); }

    // The types come from curl's header, but nothing here needs the library at link time.
    // EasySetopt is variadic, so the compiler does not check the type of its last argument.
    decltype(curl_global_init)* GlobalInit;
    decltype(curl_global_cleanup)* GlobalCleanup;
    decltype(curl_easy_init)* EasyInit;
    decltype(curl_easy_cleanup)* EasyCleanup;
    decltype(curl_easy_setopt)* EasySetopt;
    decltype(curl_easy_getinfo)* EasyGetinfo;
    decltype(curl_easy_strerror)* EasyStrerror;
    decltype(curl_multi_init)* MultiInit;
    decltype(curl_multi_cleanup)* MultiCleanup;
    decltype(curl_multi_add_handle)* MultiAddHandle;
    decltype(curl_multi_remove_handle)* MultiRemoveHandle;
    decltype(curl_multi_perform)* MultiPerform;
    decltype(curl_multi_poll)* MultiPoll;
    decltype(curl_multi_wakeup)* MultiWakeup;
    decltype(curl_multi_info_read)* MultiInfoRead;
};

// Throws, each time it is asked, when the library is missing.
const Curl& Library()
{
    // The static is built once, even when several threads ask together. If the constructor throws,
    // it stays unbuilt and the next call tries again. RTLD_NOW makes unresolved symbols fail here
    // and not in the middle of a transfer.
    static const Curl curl(dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL));
    return curl;
}

} // namespace

// Driven through a multi handle, whose wait can be interrupted, so cancelling never waits for a silent server.
struct HttpRequest::Transfer
{
    Transfer(const std::string& url, HttpLimits limits) : MaxBodyBytes(limits.MaxBodyBytes)
    {
        if (!Easy || !Multi)
            throw std::runtime_error("Cannot start the HTTP client.");
        // A library that does not know an option would leave it unset, and with it the limit to http and https.
        const auto set = [this](CURL* handle, CURLoption option, auto value) {
            // The value passes through a variadic call, so it must already have the exact type
            // that libcurl reads. That is why the numeric options are written as long, such as 1L.
            if (const CURLcode result = Api.EasySetopt(handle, option, value); result != CURLE_OK)
                throw std::runtime_error(fmt::format("Cannot start the HTTP client: {}", Api.EasyStrerror(result)));
        };

        // libcurl copies string options, so the URL need not outlive this constructor. A request
        // that begins with http: may be redirected to either scheme, any other only to https.
        // NOSIGNAL keeps libcurl from using signals, which do not mix with transfers on several
        // threads.
        CURL* easy = Easy.get();
        set(easy, CURLOPT_URL, url.c_str());
        set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        set(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
        set(easy, CURLOPT_FOLLOWLOCATION, 1L);
        set(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        set(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        set(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        set(easy, CURLOPT_ACCEPT_ENCODING, "");
        set(easy, CURLOPT_NOSIGNAL, 1L);
        set(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.Timeout.count()));
        set(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        set(easy, CURLOPT_WRITEDATA, this);
        // Started only after all options are set, because from here on the handles belong to the
        // thread. If an option throws, no thread exists yet and the two handles free themselves.
        Thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* context)
    {
        auto& transfer = *static_cast<Transfer*>(context);
        // The body never grows past the limit, so the subtraction cannot wrap. With a limit of 10
        // and 7 bytes held, a chunk of 4 exceeds the 3 left and is refused. Returning less than
        // the count makes libcurl stop with CURLE_WRITE_ERROR, which Run reports as too large.
        if (count > transfer.MaxBodyBytes - transfer.Body.size())
            return 0;
        transfer.Body.append(data, count);
        return count;
    }

    void Run(const std::stop_token& stop)
    {
        CURLM* multi = Multi.get();
        // A wakeup sent before the poll begins makes that poll return at once, so a stop that
        // falls between the loop's check and its wait is not lost.
        const std::stop_callback wake(stop, [this, multi] { Api.MultiWakeup(multi); });
        Api.MultiAddHandle(multi, Easy.get());

        int running = 1;
        while (!stop.stop_requested() && Api.MultiPerform(multi, &running) == CURLM_OK && running)
            Api.MultiPoll(multi, nullptr, 0, PollMilliseconds, nullptr);

        int queued = 0;
        // There is no message when the loop was left early, by a stop or a failed perform. The
        // abort code then takes its place, so Error is not left empty.
        const CURLMsg* message = Api.MultiInfoRead(multi, &queued);
        const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        if (result == CURLE_OK) {
            // An HTTP status such as 404 still counts as CURLE_OK here, so it arrives with its
            // body and an empty Error.
            Api.EasyGetinfo(Easy.get(), CURLINFO_RESPONSE_CODE, &Status);
        } else {
            Error = result == CURLE_WRITE_ERROR ? "The answer is too large" : Api.EasyStrerror(result);
            // Drops what had arrived, so a partial body is never handed out beside an error.
            Body.clear();
        }
        Api.MultiRemoveHandle(multi, Easy.get());
        // Must stay the last write: a reader that sees true also sees the finished Error, Body and
        // Status.
        Done = true;
    }

    const Curl& Api = Library();
    // Api is declared first because both handles are made through it.
    std::unique_ptr<CURL, decltype(Curl::EasyCleanup)> Easy{Api.EasyInit(), Api.EasyCleanup};
    std::unique_ptr<CURLM, decltype(Curl::MultiCleanup)> Multi{Api.MultiInit(), Api.MultiCleanup};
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
    _transfer = std::make_unique<Transfer>(url, limits);
}

// Defined here, where Transfer is a complete type, as unique_ptr needs for deleting it.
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
    // The view points into the transfer's own string, so it is valid only as long as this request.
    return IsDone() ? _transfer->Body : std::string_view();
}

std::string HttpRequest::Escape(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        // Works on bytes, so a character of several UTF-8 bytes becomes several escapes: "a b/é"
        // gives "a%20b%2F%C3%A9". The slash is escaped too, which keeps the text within one
        // segment.
        const bool isAlphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (isAlphanumeric || std::string_view("-._~").find(c) != std::string_view::npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace Quorvel::Host
