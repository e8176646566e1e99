/*
 * Draws the developer console: OnUpdate takes the lines that DebugConsole has gained since
 * _nextLine and clones a template cell for each. A cell shows a shortened text, while the whole
 * line stays in it for the search and the detail view. Toggles and search text change the filter
 * state and then run Filter over the existing cells, and new cells pass through the same
 * FilterCell. A click travels from the cell up to the layout, which opens or closes the detail
 * view.
 */
#include "game/services/console/DebugConsoleLayout.h"

#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/scene/Node.h"
#include "host/ui/Label.h"
#include "ui/widgets/motion/TweenUtility.h"

namespace Quorvel::Game {

namespace {

constexpr float SlideTime = 0.25f;
constexpr float DetailHeight = 360;
constexpr size_t MaxDetailChars = 10000;

/// Faults are listed with the errors.
size_t GroupOf(Log::Channel type)
{
    // The result indexes the icons, the colours and _shownTypes, so a channel beyond Error must be
    // folded back into Error's slot.
    return static_cast<size_t>(std::min(type, Log::Channel::Error));
}

std::string_view Head(std::string_view text, size_t maxChars, size_t maxLines)
{
    size_t chars = 0;
    size_t lines = 1;
    for (size_t at = 0; at < text.size(); ++at) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the cut
        // cannot split one. With maxChars 2, "aéb" stops at the b and gives "aé", which is three
        // bytes long.
        const bool startsCharacter = (text[at] & 0xC0) != 0x80;
        if ((startsCharacter && ++chars > maxChars) || (text[at] == '\n' && ++lines > maxLines))
            return text.substr(0, at);
    }
    return text;
}

} // namespace

void DebugConsoleCell::Describe(Type<DebugConsoleCell>& type)
{
    type.Base<QuorBehaviour>()
        .Field("text", &DebugConsoleCell::_text)
        .Field("background", &DebugConsoleCell::_background)
        .Field("icons", &DebugConsoleCell::_icons)
        .Field("evenColors", &DebugConsoleCell::_evenColors)
        .Field("oddColors", &DebugConsoleCell::_oddColors)
        .Method("OnClicked", &DebugConsoleCell::OnClicked);
}

std::string_view DebugConsoleCell::FormatLog(std::string_view text)
{
    return Head(text, MaxChars, MaxLines);
}

void DebugConsoleCell::Init(DebugConsole::LogLine line, size_t index)
{
    _line = std::move(line);
    const size_t group = GroupOf(_line.LogType);
    for (size_t icon = 0; icon < _icons.size(); ++icon)
        _icons[icon]->SetActive(icon == group);
    // FormatLog returns a view into the text it is given, so the line is stored in the cell first
    // and the label is cut from that copy.
    _text->SetLiteralText(FormatLog(_line.Text));
    _background->SetColor((index % 2 ? _oddColors : _evenColors).at(group));
}

void DebugConsoleCell::OnClicked()
{
    GetComponentInParent<DebugConsoleLayout>()->CellClicked(*this);
}

void DebugConsoleLayout::Describe(Type<DebugConsoleLayout>& type)
{
    type.Base<QuorBehaviour>()
        .Field("lineTemplate", &DebugConsoleLayout::_lineTemplate)
        .Field("content", &DebugConsoleLayout::_content)
        .Field("logView", &DebugConsoleLayout::_logView)
        .Field("detailView", &DebugConsoleLayout::_detailView)
        .Field("detailText", &DebugConsoleLayout::_detailText)
        .Field("loggingLabel", &DebugConsoleLayout::_loggingLabel)
        .Field("showLogButton", &DebugConsoleLayout::_showLogButton)
        .Field("logTab", &DebugConsoleLayout::_logTab)
        .Field("cheatTab", &DebugConsoleLayout::_cheatTab)
        .Method("Toggle", &DebugConsoleLayout::Toggle)
        .Method("OpenLogTab", &DebugConsoleLayout::OpenLogTab)
        .Method("OpenCheatTab", &DebugConsoleLayout::OpenCheatTab)
        .Method("CollapseButton", &DebugConsoleLayout::CollapseButton)
        .Method("InfoToggle", &DebugConsoleLayout::InfoToggle)
        .Method("WarningToggle", &DebugConsoleLayout::WarningToggle)
        .Method("ErrorToggle", &DebugConsoleLayout::ErrorToggle)
        .Method("ToggleLogging", &DebugConsoleLayout::ToggleLogging)
        .Method("Search", &DebugConsoleLayout::Search)
        .Method("Clear", &DebugConsoleLayout::Clear);
}

void DebugConsoleLayout::OnStart()
{
    _lineTemplate->SetActive(false);
    OpenLogTab();
}

void DebugConsoleLayout::OnUpdate()
{
    // Lines are not lost while the console is collapsed: _nextLine stands still, and the next
    // update with it open picks them up.
    if (_collapsed || !DebugConsole::Instance().IsEnabled())
        return;
    for (DebugConsole::LogLine& line : DebugConsole::Instance().LinesFrom(_nextLine)) {
        auto& cell = *_lineTemplate->Clone(_content).GetComponent<DebugConsoleCell>();
        // With _nextLine at 5 and 8 lines stored, the new cells get 5, 6 and 7, and the next call
        // starts at 8. The number also picks the even or odd colour.
        cell.Init(std::move(line), _nextLine++);
        FilterCell(cell);
        _cells.emplace_back(&cell);
    }
}

void DebugConsoleLayout::SetCollapsed(bool collapsed)
{
    _collapsed = collapsed;
    // Open, the panel spans 0 to 0.5 of its parent's height; collapsed, -0.5 to 0, the same size
    // just below the edge.
    const float bottom = collapsed ? -0.5f : 0;
    TweenUtility::DOAnchorMinAndKeepOffset(GetNode(), {0, bottom}, SlideTime).SetEase(Ease::InOutBack);
    TweenUtility::DOAnchorMaxAndKeepOffset(GetNode(), {1, bottom + 0.5f}, SlideTime).SetEase(Ease::InOutBack);
    _showLogButton->SetActive(collapsed);
}

void DebugConsoleLayout::ShowTab(bool log)
{
    _logTab->SetActive(log);
    _cheatTab->SetActive(!log);
}

void DebugConsoleLayout::CellClicked(DebugConsoleCell& cell)
{
    if (_lastCellClicked == &cell)
        return CollapseButton();
    _lastCellClicked = &cell;
    _detailText->SetLiteralText(Head(cell.Line().Text, MaxDetailChars, MaxDetailChars));
    ToggleDetailView(true);
}

void DebugConsoleLayout::CollapseButton()
{
    _lastCellClicked = nullptr;
    _detailText->SetText("");
    ToggleDetailView(false);
}

void DebugConsoleLayout::ToggleDetailView(bool open)
{
    const float height = open ? DetailHeight : 0;
    Tweens::SizeDelta(*_detailView, {0, height}, SlideTime).SetEase(Ease::InOutBack);
    // The log view gives up the height that the detail view gains, 360 when open.
    Tweens::SizeDelta(*_logView, {0, -height}, SlideTime).SetEase(Ease::InOutBack);
}

void DebugConsoleLayout::SetFilter(Log::Channel type, bool on)
{
    _shownTypes[GroupOf(type)] = on;
    Filter();
}

void DebugConsoleLayout::ToggleLogging()
{
    DebugConsole::Instance().ToggleLogging();
    _loggingLabel->SetText(DebugConsole::Instance().IsEnabled() ? "Disable" : "Enable");
}

void DebugConsoleLayout::Search(const std::string& text)
{
    _searchText = text;
    Filter();
}

void DebugConsoleLayout::Clear()
{
    // _nextLine is kept, so cleared lines do not come back on the next update.
    for (const auto& cell : std::exchange(_cells, {}))
        cell->GetNode().Destroy();
}

void DebugConsoleLayout::Filter()
{
    for (const auto& cell : _cells)
        FilterCell(*cell);
}

void DebugConsoleLayout::FilterCell(DebugConsoleCell& cell) const
{
    const DebugConsole::LogLine& line = cell.Line();
    // Searches the whole line, not the shortened label, and is case-sensitive; an empty search
    // text matches every line.
    cell.GetNode().SetActive(_shownTypes[GroupOf(line.LogType)] && line.Text.find(_searchText) != std::string::npos);
}

} // namespace Quorvel::Game
