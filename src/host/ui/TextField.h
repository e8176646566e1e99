#pragma once

#include "host/base/Signal.h"
#include "host/scene/Handlers.h"
#include "host/ui/Input.h"
#include "host/ui/Selectable.h"

#include <string>
#include <string_view>

namespace Quorvel::Host {

class Label;

/// One line of text that the player can edit. The label shows it literally, the placeholder is active while it is
/// empty, and the caret, any small graphic, blinks at the place of typing.
class TextField : public Selectable, public IClickHandler
{
public:
    static void Describe(Type<TextField>& type);
    TextField() : Selectable(1) {}

    Signal<const std::string&> OnValueChanged;
    /// Enter was pressed.
    Signal<const std::string&> OnSubmit;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// In characters; 0 is no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    bool IsFocused() const;
    /// Takes the keyboard, with the caret at the end.
    void Focus();

    /// Control characters, broken UTF-8 and whatever exceeds the limit are dropped.
    void Insert(std::string_view text);
    void HandleKey(Key key);

    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;
    void OnLateUpdate() override;

private:
    void Replace(std::size_t from, std::size_t to, std::string_view text);
    void MoveCaret(std::size_t index);
    void ShowText();

    Handlers _onValueChanged;
    Handlers _onSubmit;
    Handle<Label> _label;
    Handle<Node> _placeholder;
    Handle<Node> _caret;
    std::string _text;
    int _characterLimit = 0;
    bool _focusWhenShown = false;
    /// In bytes, always between two characters.
    std::size_t _caretIndex = 0;
    double _blinkStart = 0;
};

} // namespace Quorvel::Host
