#pragma once

#include "game/closet/screens/ShopMenuMode.h"

namespace Quorvel::Game {

class Duel;

/// Dressing for the duel in progress, which must have been started. Submitting pays its stamina and opens the duel.
class ShopMenu::DuelMode final : public ChallengeMode
{
public:
    const std::shared_ptr<Duel>& ActiveDuel() const { return _activeDuel; }

    void OnViewLoaded() override;
    void LoadLayerBackground() override;
    ShopMode GetShopMode() const override { return ShopMode::Duel; }
    int ChallengeId() const override;
    StateInfo AdditionalStateInfo() const override;
    int SortComparer(const ClothesProfile& a, const ClothesProfile& b) const override;
    void UpdateRequirements() override;
    ShownBonuses UpdateLookBonusScore(const PlayerLook& look) override;
    void TrySubmit() override;

private:
    void OnInitialize() override;
    Strings ChallengeBaseRequirements() const override;

    std::shared_ptr<Duel> _activeDuel;
};

} // namespace Quorvel::Game
