/*
 * Declares the popup's properties and its two lifecycle hooks; Setup fills all the properties but
 * the target position, which OnViewLoaded finds.
 */
#pragma once

#include "host/base/Geometry.h"
#include "ui/menus/BaseGameMenu.h"

namespace Quorvel::Game {

class GameResource;
class ThemeSetProfile;

/// Celebrates a finished theme set. Its reward has been paid already.
class SetCompletePopup final : public BaseGameMenu
{
public:
    static void Describe(Type<SetCompletePopup>& type);

    void Setup(const ThemeSetProfile& set, int amount, const GameResource& type);

    bool IsUnique() const override { return true; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }

    using Kind = const GameResource*;
    // A pointer that the popup doesn't own, null until Setup.
    QUORVEL_PROPERTY(Kind, Currency, _currency);
    QUORVEL_PROPERTY(Vec2, ResourceTargetPosition, _resourceTargetPosition);
    // Plain digits; the view adds the plus sign.
    QUORVEL_PROPERTY(std::string, Amount, _amount);
    QUORVEL_PROPERTY(std::string, SetName, _setName);

private:
    void OnViewLoaded() override;
    void OnClose() override;
    // Pays nothing out, it just closes the popup.
    void CollectClicked() { Close(); }
};

} // namespace Quorvel::Game
