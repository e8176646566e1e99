#pragma once

#include "ui/menus/BaseMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

/// A message with one button, above everything else.
class GenericPopup : public BaseMenu
{
public:
    static void Describe(Type<GenericPopup>& type);

    /// One of the callbacks runs, once: the first for the button, the second for any other way of closing.
    void Setup(std::string title, std::string text, std::string buttonText, Action<> onAccept = {},
               Action<> onReject = {});

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }

    QUORVEL_PROPERTY(std::string, Title, _title);
    QUORVEL_PROPERTY(std::string, MainText, _mainText);
    QUORVEL_PROPERTY(std::string, ButtonText, _buttonText);

private:
    void OnClose() override;
    void ButtonClicked();

    Action<> _onAccept;
    Action<> _onReject;
    bool _accepted = false;
};

class GenericPopupView : public BaseMenuView
{
public:
    static void Describe(Type<GenericPopupView>& type);

private:
    void SetTitle(const std::string& text) { SetLabel(_titleLabel, text); }
    void SetMainText(const std::string& text) { SetLabel(_textLabel, text); }
    void SetButtonText(const std::string& text) { SetLabel(_buttonText, text); }
    void OnButtonClicked() { OnButtonClickedTriggered(); }

    Handle<Label> _titleLabel;
    Handle<Label> _textLabel;
    Handle<Label> _buttonText;
    Signal<> OnButtonClickedTriggered;
};

} // namespace Quorvel::Game
