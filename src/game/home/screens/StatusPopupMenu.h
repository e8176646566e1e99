#pragma once

#include "game/home/screens/PromotionPopup.h"

namespace Quorvel::Game {

/// Announces the player's new title on a ladder, and pays for all the levels climbed since the last claim.
class StatusPopupMenu final : public PromotionPopup
{
public:
    static void Describe(Type<StatusPopupMenu>& type);

    /// 0 is the main ladder.
    void Setup(int statusId);

    QUORVEL_PROPERTY(std::string, StatusName, _statusName);
    QUORVEL_PROPERTY(bool, NewSetsUnlocked, _newSetsUnlocked);

private:
    /// The player may have climbed further while the popup waited.
    void OnInitialized() override { Setup(_statusId); }
    void OnViewLoaded() override;
    void PayRewards() override;
    void OpenNext() override;

    int _statusId = 0;
};

class StatusPopupMenuView final : public PromotionPopupView
{
public:
    static void Describe(Type<StatusPopupMenuView>& type);

private:
    void SetStatusName(const std::string& name);
    void SetNewSetsUnlocked(bool unlocked) { _newSetsUnlocked->SetActive(unlocked); }

    Handle<Label> _statusNameLabel;
    Handle<Node> _newSetsUnlocked;
};

} // namespace Quorvel::Game
