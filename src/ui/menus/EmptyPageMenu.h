#pragma once

#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

/// A full screen with nothing but a title. It opens as a popup.
class EmptyPageMenu : public BaseGameMenu
{
public:
    static void Describe(Type<EmptyPageMenu>& type);

    /// Before the view arrives.
    void Setup(std::string title) { _title = std::move(title); }

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Single; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    HUDSection HUDSectionsToShow() const override { return HUDSection::Both; }

    QUORVEL_PROPERTY(std::string, Title, _title);
};

class EmptyPageMenuView : public BaseMenuView
{
public:
    static void Describe(Type<EmptyPageMenuView>& type);

private:
    void SetTitle(const std::string& title) { SetLabel(_titleLabel, title); }

    Handle<Label> _titleLabel;
};

} // namespace Quorvel::Game
