/*
 * Collects log lines through a listener that is added and removed as logging is toggled, and hands
 * out copies so that readers hold no lock while using them.
 */
#include "game/services/console/DebugConsole.h"

#include "host/base/Global.h"

namespace Quorvel::Game {

DebugConsole& DebugConsole::Instance()
{
    return Global<DebugConsole>();
}

DebugConsole::DebugConsole()
{
    ToggleLogging();
}

DebugConsole::~DebugConsole()
{
    // Waits for a line that another thread is in the middle of.
    Log::RemoveListener({this, &DebugConsole::HandleLog});
}

void DebugConsole::ToggleLogging()
{
    _isEnabled = !_isEnabled;
    if (_isEnabled)
        Log::AddListener({this, &DebugConsole::HandleLog});
    else
        Log::RemoveListener({this, &DebugConsole::HandleLog});
}

std::vector<DebugConsole::LogLine> DebugConsole::LinesFrom(size_t index) const
{
    const std::scoped_lock lock(_mutex);
    // The index is clamped to the size: with 10 lines stored, 12 gives an empty result instead of
    // an iterator past the end.
    return {_logList.begin() + std::min(index, _logList.size()), _logList.end()};
}

void DebugConsole::HandleLog(Log::Channel channel, const std::string& text)
{
    const std::scoped_lock lock(_mutex);
    _logList.push_back({Log::StripMarkup(text), channel});
}

} // namespace Quorvel::Game
