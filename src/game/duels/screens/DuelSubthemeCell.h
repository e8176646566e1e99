#pragma once

#include "game/duels/screens/SubthemeCell.h"
#include "host/base/Signal.h"

namespace Quorvel::Game {

class DuelChallengeProfile;

/// The page of a duel: what it asks for, what it pays, and the way into the closet.
class DuelSubthemeCell final : public SubthemeCell
{
public:
    static void Describe(Type<DuelSubthemeCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;

private:
    void SetUpSubthemeCell();
    void SetUpReplayBadge();
    void OnApplyButton();

    Handle<CellContainer> _tagContainer;
    Handle<Label> _gachaCoinsAmount;
    std::shared_ptr<DuelChallengeProfile> _currentChallenge;

    Signal<const std::shared_ptr<DuelThemeProfile>&, const std::shared_ptr<DuelSubthemeProfile>&,
           const std::shared_ptr<DuelChallengeProfile>&>
        OnDuelChallengeSelectedTriggered;
};

} // namespace Quorvel::Game
