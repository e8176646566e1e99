/*
 * Listens to the log from construction to destruction and sorts the lines by severity. A fault
 * lands in all three lists, and a warning in the first two.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace Quorvel::Host {

LogCapture::LogCapture()
{
    Log::AddListener({this, &LogCapture::Record});
}

LogCapture::~LogCapture()
{
    Log::RemoveListener({this, &LogCapture::Record});
}

bool LogCapture::Contains(std::string_view text) const
{
    return std::ranges::any_of(Lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void LogCapture::Record(Log::Channel channel, const std::string& line)
{
    Lines.push_back(Log::StripMarkup(line));
    // The comparison relies on the channels being declared in rising order of severity.
    if (channel >= Log::Channel::Warning)
        Problems.push_back(Lines.back());
    if (channel == Log::Channel::Fault)
        Faults.push_back(Lines.back());
}

} // namespace Quorvel::Host
