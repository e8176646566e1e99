/*
 * Edits one line of UTF-8 text at a caret kept as a byte index. Typing, deleting and setting the
 * text all go through Replace, which filters the new text, applies the limit, moves the caret,
 * refreshes the label and placeholder, and notifies last. Keys and clicks otherwise only move the
 * caret or change the focus, which Input holds.
 */
#include "host/ui/TextField.h"

#include "host/base/Clock.h"
#include "host/base/Type.h"
#include "host/scene/Engine.h"
#include "host/scene/Node.h"
#include "host/ui/Label.h"

#include <cmath>
#include <glib.h>

namespace Quorvel::Host {

namespace {

constexpr double BlinkPeriod = 1;

bool StartsCharacter(char byte)
{
    // Continuation bytes have the form 10xxxxxx; every other byte begins a character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::size_t CharacterBefore(const std::string& text, std::size_t index)
{
    // In "é", bytes C3 A9, index 2 steps over A9 to 0. At 0 it stays put.
    while (index > 0 && !StartsCharacter(text[--index])) {
    }
    return index;
}

std::size_t CharacterAfter(const std::string& text, std::size_t index)
{
    // The last step may read text[size()], the terminating zero, which counts as a start and ends
    // the loop.
    while (index < text.size() && !StartsCharacter(text[++index])) {
    }
    return index;
}

// The first characters of the text that can stand on one line.
std::string Typable(std::string_view text, std::ptrdiff_t room)
{
    std::string kept;
    while (!text.empty() && room > 0) {
        const gunichar character = g_utf8_get_char_validated(text.data(), std::ssize(text));
        const bool valid = g_unichar_validate(character);
        // A broken sequence is skipped one byte at a time, so reading resumes at the next valid
        // character. Dropped bytes use up no room.
        const std::size_t length = valid ? g_unichar_to_utf8(character, nullptr) : 1;
        if (valid && !g_unichar_iscntrl(character)) {
            kept += text.substr(0, length);
            --room;
        }
        text.remove_prefix(length);
    }
    return kept;
}

} // namespace

void TextField::Describe(Type<TextField>& type)
{
    type.Base<Selectable>()
        .Field("label", &TextField::_label)
        .Field("placeholder", &TextField::_placeholder)
        .Field("caret", &TextField::_caret)
        .Field("text", &TextField::_text)
        .Field("characterLimit", &TextField::_characterLimit)
        .Field("focusWhenShown", &TextField::_focusWhenShown)
        .Field("onValueChanged", &TextField::_onValueChanged)
        .Field("onSubmit", &TextField::_onSubmit);
}

void TextField::OnCreate()
{
    Selectable::OnCreate();
    if (_label)
        _label->SetRichText(false);
    if (_caret)
        _caret->SetActive(false);
    ShowText();
}

void TextField::OnShown()
{
    Selectable::OnShown();
    if (_focusWhenShown)
        Focus();
}

void TextField::OnHidden()
{
    Selectable::OnHidden();
    if (IsFocused())
        Input::SetFocus(nullptr);
}

void TextField::OnLateUpdate()
{
    if (!_caret || !_label)
        return;
    // Visible for the first half of each period. MoveCaret restarts the period, so the caret shows
    // right after every edit or move.
    _caret->SetActive(IsFocused() && std::fmod(Clock::FrameTime() - _blinkStart, BlinkPeriod) < BlinkPeriod / 2);
    if (_caret->ActiveSelf())
        _caret->SetWorldPosition(_label->GetNode().ToWorld(_label->CaretAt(_caretIndex).Center()));
}

void TextField::SetText(std::string_view text)
{
    Replace(0, _text.size(), text);
}

void TextField::SetCharacterLimit(int limit)
{
    _characterLimit = limit;
    // Runs the present text through Replace again, which cuts off what exceeds the new limit and
    // notifies only if something was cut.
    SetText(_text);
}

bool TextField::IsFocused() const
{
    return Input::Focus() == this;
}

void TextField::Focus()
{
    Input::SetFocus(this);
    MoveCaret(_text.size());
}

void TextField::OnPointerClick(const PointerEvent& pointer)
{
    if (!Accepts(pointer))
        return;
    // Focus puts the caret at the end, so the place of the click has to be set after it.
    Focus();
    if (_label)
        MoveCaret(_label->IndexAt(_label->GetNode().ToLocal(Screen::ToWorld(pointer.Position))));
}

void TextField::Insert(std::string_view text)
{
    Replace(_caretIndex, _caretIndex, text);
}

void TextField::HandleKey(Key key)
{
    switch (key) {
    case Key::Backspace:
        // At the start of the text both ends are 0, so nothing is removed and nobody is notified.
        return Replace(CharacterBefore(_text, _caretIndex), _caretIndex, {});
    case Key::Delete:
        return Replace(_caretIndex, CharacterAfter(_text, _caretIndex), {});
    case Key::Left:
        return MoveCaret(CharacterBefore(_text, _caretIndex));
    case Key::Right:
        return MoveCaret(CharacterAfter(_text, _caretIndex));
    case Key::Home:
        return MoveCaret(0);
    case Key::End:
        return MoveCaret(_text.size());
    case Key::Enter:
        // Focus goes before the handlers run, so a handler can give it back to this field.
        Input::SetFocus(nullptr);
        _onSubmit(_text);
        return OnSubmit(std::string(_text));
    case Key::Escape:
        return Input::SetFocus(nullptr);
    }
}

void TextField::Replace(std::size_t from, std::size_t to, std::string_view text)
{
    std::string edited = _text.substr(0, from) + _text.substr(to);
    // With a limit of 5 and "abcd" kept, room is 1 and "xyz" inserts only "x". Without a limit the
    // byte count serves, as a text never has more characters than bytes.
    const std::ptrdiff_t room =
        _characterLimit > 0 ? _characterLimit - std::ranges::count_if(edited, StartsCharacter) : std::ssize(text);
    // Copied before _text is assigned, because text may be a view of _text itself, as from
    // SetCharacterLimit.
    const std::string inserted = Typable(text, room);
    edited.insert(from, inserted);

    const bool changed = edited != _text;
    _text = edited;
    MoveCaret(from + inserted.size());
    ShowText();
    if (!changed)
        return;
    // Listeners get the local string, which stays the same even if one of them sets the text
    // again.
    _onValueChanged(edited);
    OnValueChanged(edited);
}

void TextField::MoveCaret(std::size_t index)
{
    _caretIndex = std::min(index, _text.size());
    _blinkStart = Clock::FrameTime();
}

void TextField::ShowText()
{
    if (_label)
        _label->SetText(_text);
    if (_placeholder)
        _placeholder->SetActive(_text.empty());
}

} // namespace Quorvel::Host
