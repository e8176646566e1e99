/*
 * Declares a popup menu and its view; the OK button goes through Close, so it ends in the same
 * OnClose, and the same callback, as every other way of closing.
 */
#pragma once

#include "game/tutorial/screens/BaseTutorialMenu.h"

namespace Quorvel::Game {

/// A whole tutorial in one popup.
class TutorialPopupMenu final : public BaseGameMenu
{
public:
    static void Describe(Type<TutorialPopupMenu>& type);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }
    bool IsUnique() const override { return true; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }

    /// Calls back when it closes, whatever closes it.
    void Setup(const TutorialProfile& profile, Action<> onClosed);

    QUORVEL_PROPERTY(std::string, Title, _title);
    QUORVEL_PROPERTY(std::string, Text, _text);

private:
    void OkClicked() { Close(); }
    void OnClose() override { _onClosed(); }

    // Set by Setup alone and called in OnClose without a check, so Setup has to come before the
    // menu can close.
    Action<> _onClosed;
};

class TutorialPopupMenuView final : public BaseTutorialMenuView
{
public:
    static void Describe(Type<TutorialPopupMenuView>& type);

private:
    void SetText(const std::string& text);

    Handle<Label> _textLabel;
};

} // namespace Quorvel::Game
