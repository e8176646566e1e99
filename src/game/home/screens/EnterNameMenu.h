#pragma once

#include "content/ProfanityDetector.h"
#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Host {
class TextField;
}

namespace Quorvel::Game {

/// Asks for the player's name. It stays open while the name is refused, so nothing has to be typed again.
class EnterNameMenu final : public BaseGameMenu
{
public:
    static void Describe(Type<EnterNameMenu>& type);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }

private:
    void OnViewLoaded() override { _profanityDetector.emplace(); }
    void NameConfirmed(const std::string& name);
    void Refuse(const std::string& reasonKey, const std::string& details);

    std::optional<ProfanityDetector> _profanityDetector;
};

class EnterNameMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<EnterNameMenuView>& type);

private:
    void OnConfirmClicked();

    Handle<TextField> _inputField;
    Signal<const std::string&> OnNameConfirmedTriggered;
};

} // namespace Quorvel::Game
