#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Quorvel::Host {

struct HttpLimits
{
    std::chrono::milliseconds Timeout = std::chrono::seconds(60);
    std::size_t MaxBodyBytes = std::size_t{16} << 20;
};

/// A GET over http or https that starts at once and runs on a thread of its own; poll IsDone. Certificates and host
/// names are verified, and a redirect never leaves https for http. Destroying the request cancels it.
class HttpRequest
{
public:
    explicit HttpRequest(const std::string& url, HttpLimits limits = {});
    ~HttpRequest();

    bool IsDone() const;

    /// These three are empty until the request is done.
    /// Why no whole answer came; empty when one did, whatever its status.
    std::string Error() const;
    int Status() const;
    std::string_view Body() const;

    /// Makes any text safe as one segment of a URL's path.
    static std::string Escape(std::string_view text);

private:
    struct Transfer;
    std::unique_ptr<Transfer> _transfer;
};

} // namespace Quorvel::Host
