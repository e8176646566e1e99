#pragma once

#include "host/base/Log.h"

#include <string>
#include <vector>

namespace Quorvel::Host {

/// Collects, without mark-up, what is logged while it lives.
class LogCapture : public Object
{
public:
    LogCapture();
    ~LogCapture() override;

    /// Whether some line contains the text.
    bool Contains(std::string_view text) const;

    std::vector<std::string> Lines;
    /// Warnings and worse.
    std::vector<std::string> Problems;
    std::vector<std::string> Faults;

private:
    void Record(Log::Channel channel, const std::string& line);
};

} // namespace Quorvel::Host
