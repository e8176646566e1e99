#pragma once

#include "core/model/QuorBehaviour.h"
#include "game/services/console/DebugConsole.h"
#include "host/base/Geometry.h"

namespace Quorvel::Host {
class Graphic;
class Label;
} // namespace Quorvel::Host

namespace Quorvel::Game {

/// One line of the console's log.
class DebugConsoleCell final : public QuorBehaviour
{
public:
    static constexpr int MaxLines = 2;
    static constexpr int MaxChars = 256;

    static void Describe(Type<DebugConsoleCell>& type);
    /// As much of the text as a cell shows.
    static std::string_view FormatLog(std::string_view text);

    void Init(DebugConsole::LogLine line, size_t index);
    const DebugConsole::LogLine& Line() const { return _line; }

private:
    void OnClicked();

    Handle<Label> _text;
    Handle<Graphic> _background;
    /// For information, warnings and errors.
    std::vector<Handle<Node>> _icons;
    std::vector<Color> _evenColors;
    std::vector<Color> _oddColors;
    DebugConsole::LogLine _line;
};

/// The developer console: a sheet over the lower half of the screen, with the log on one tab and cheats on the other.
class DebugConsoleLayout final : public QuorBehaviour
{
public:
    static void Describe(Type<DebugConsoleLayout>& type);

    void Toggle() { SetCollapsed(!_collapsed); }
    /// Shows the cell's line in full, or hides it when it shows already.
    void CellClicked(DebugConsoleCell& cell);

private:
    void OnStart() override;
    void OnUpdate() override;

    void SetCollapsed(bool collapsed);
    void OpenLogTab() { ShowTab(true); }
    void OpenCheatTab() { ShowTab(false); }
    void ShowTab(bool log);
    void CollapseButton();
    void ToggleDetailView(bool open);

    void InfoToggle(bool on) { SetFilter(Log::Channel::Info, on); }
    void WarningToggle(bool on) { SetFilter(Log::Channel::Warning, on); }
    void ErrorToggle(bool on) { SetFilter(Log::Channel::Error, on); }
    void SetFilter(Log::Channel type, bool on);
    void ToggleLogging();
    void Search(const std::string& text);
    void Clear();
    void Filter();
    void FilterCell(DebugConsoleCell& cell) const;

    Handle<Node> _lineTemplate;
    Handle<Node> _content;
    Handle<Node> _logView;
    Handle<Node> _detailView;
    Handle<Label> _detailText;
    Handle<Label> _loggingLabel;
    Handle<Node> _showLogButton;
    Handle<Node> _logTab;
    Handle<Node> _cheatTab;

    std::vector<Handle<DebugConsoleCell>> _cells;
    Handle<DebugConsoleCell> _lastCellClicked;
    std::array<bool, 3> _shownTypes{true, true, true};
    std::string _searchText;
    size_t _nextLine = 0;
    bool _collapsed = true;
};

} // namespace Quorvel::Game
