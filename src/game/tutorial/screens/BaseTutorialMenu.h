#pragma once

#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class TutorialProfile;

/// A menu that shows a tutorial over the game, and leaves the HUD in view.
class BaseTutorialMenu : public BaseGameMenu
{
public:
    static void Describe(Type<BaseTutorialMenu>& type);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }
    bool IsUnique() const override { return true; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }

    /// A rerun goes on after the last checkpoint. The callback is for the OK button.
    void Setup(std::shared_ptr<TutorialProfile> profile, Action<> callback, bool isRerun);
    const std::shared_ptr<TutorialProfile>& Profile() const { return _profile; }
    bool IsRerun() const { return _isRerun; }

    QUORVEL_PROPERTY(std::string, Title, _title);
    QUORVEL_PROPERTY(std::string, Text, _text);

private:
    void OkClicked();

    std::shared_ptr<TutorialProfile> _profile;
    Action<> _callback;
    bool _isRerun = false;
};

class BaseTutorialMenuView : public BaseMenuView
{
public:
    static void Describe(Type<BaseTutorialMenuView>& type);

    Signal<> OnOkClickedTriggered;

private:
    void SetTitle(const std::string& title) { SetLabel(_titleLabel, title); }
    void OnOkClicked() { OnOkClickedTriggered(); }

    Handle<Label> _titleLabel;
};

} // namespace Quorvel::Game
