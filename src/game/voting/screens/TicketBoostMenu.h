#pragma once

#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

/// Offers double tickets for a while, in return for watching a video.
class TicketBoostMenu final : public BaseGameMenu
{
public:
    static void Describe(Type<TicketBoostMenu>& type);

    void Setup();
    const std::string& Text() const { return _text; }

private:
    void Watch();

    std::string _text;
};

/// The offer's text and its button.
class TicketBoostMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<TicketBoostMenuView>& type);

    Signal<> OnWatchTriggered;

private:
    void SetText(const std::string& text) { SetLabel(_text, text); }
    void OnWatchClicked() { OnWatchTriggered(); }

    Handle<Label> _text;
};

} // namespace Quorvel::Game
