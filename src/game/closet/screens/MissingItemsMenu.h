#pragma once

#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

/// Says why an outfit cannot be submitted yet.
class MissingItemsMenu final : public BaseGameMenu
{
public:
    static void Describe(Type<MissingItemsMenu>& type);

    /// A slot that every outfit needs is empty.
    void SetupMissingBaseRequirements();
    /// A requirement of the challenge is unmet. The callback is the button's.
    void Setup(Action<> callback);

    bool IsUnique() const override { return true; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }

    QUORVEL_PROPERTY(std::string, Title, _title);
    QUORVEL_PROPERTY(std::string, MainText, _mainText);

private:
    void ButtonClicked();

    Action<> _callback;
};

class MissingItemsMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<MissingItemsMenuView>& type);

private:
    void SetTitle(const std::string& text) { SetLabel(_titleLabel, text); }
    void SetMainText(const std::string& text) { SetLabel(_textLabel, text); }
    void OnButtonClicked() { OnButtonClickedTriggered(); }

    Handle<Label> _titleLabel;
    Handle<Label> _textLabel;
    Signal<> OnButtonClickedTriggered;
};

} // namespace Quorvel::Game
