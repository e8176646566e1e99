/*
 * Declares the closet mode for votes, which adapts the challenge mode's hooks to one voting
 * challenge held for the mode's whole life.
 */
#pragma once

#include "game/closet/screens/ShopMenuMode.h"

namespace Quorvel::Game {

class VotingChallengeProfile;

/// Dressing for the voting controller's OngoingSubmission: a runway challenge or a mini vote.
class ShopMenu::VotingMode final : public ChallengeMode
{
public:
    void OnViewLoaded() override;
    void LoadLayerBackground() override;
    void OnClose() override;

    // Reports Voting until OnInitialize has set the flag.
    ShopMode GetShopMode() const override { return _isMiniVoting ? ShopMode::MiniVoting : ShopMode::Voting; }
    int ChallengeId() const override;
    StateInfo AdditionalStateInfo() const override;
    int SortComparer(const ClothesProfile& a, const ClothesProfile& b) const override;

    void UpdateRequirements() override;
    void OpenFilteredShop(int index) override;
    ShownBonuses UpdateLookBonusScore(const PlayerLook& look) override;
    void TrySubmit() override;

private:
    void OnInitialize() override;
    Strings ChallengeBaseRequirements() const override;
    void OpenShopForDesign() override;
    void ShowSubmission();

    // Set by OnInitialize, which throws rather than leave it null; the other methods use it
    // without a check, so none of them may run earlier.
    std::shared_ptr<VotingChallengeProfile> _challenge;
    // Decided once in OnInitialize and not updated if the profile's status changes later.
    bool _isMiniVoting = false;
};

} // namespace Quorvel::Game
