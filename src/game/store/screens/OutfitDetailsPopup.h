#pragma once

#include "data/profiles/ClothesProfile.h"
#include "game/store/InAppPurchaseManager.h"
#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"
#include "ui/widgets/rewards/RewardCellData.h"

namespace Quorvel::Game {

class HUDController;
class QuorResourceAnimator;
class RewardsLayout;
class VotingChallengeProfile;

/// Lists the clothes of another player's look, and sells those that the player lacks.
class OutfitDetailsPopup final : public BaseGameMenu
{
public:
    static constexpr int FULL_PACKAGE_ID = 219000;
    /// For a look of which the player owns half or more.
    static constexpr int DISCOUNTED_PACKAGE_ID = 219001;

    /// Whose look it is and where the player found it, for analytics.
    struct LookSource
    {
        std::string Username;
        std::string Origin;
        int Rank = 0;
        std::shared_ptr<VotingChallengeProfile> Challenge;
    };

    static void Describe(Type<OutfitDetailsPopup>& type);

    /// Body parts among the items are left out.
    void Setup(ClothesList items, std::optional<LookSource> source = {});

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }

    /// Those that the player lacks come first.
    QUORVEL_PROPERTY(std::vector<RewardCellData>, Cells, _cells);
    QUORVEL_PROPERTY(std::string, ButtonLabelText, _buttonLabelText);

private:
    void OnClose() override { _handler.reset(); }

    bool HasSomethingToSell() const { return _package && !_missing.IsEmpty(); }
    int ChallengeId() const;
    void ReportShown() const;
    void Buy();
    void OnPurchase();
    void OnPurchaseFailed(const std::string& reason);
    void AnimationEnded() { Close(); }

    ResourceCollection _missing;
    std::shared_ptr<InAppProfile> _package;
    std::optional<LookSource> _source;
    std::shared_ptr<InAppHandler> _handler;
};

/// A grid of the look's clothes over one button.
class OutfitDetailsPopupView final : public BaseMenuView
{
public:
    static void Describe(Type<OutfitDetailsPopupView>& type);

    void ToggleLoadingOverlay(bool on) { _loadingOverlay->SetActive(on); }
    void Animate(HUDController& hud);

    Signal<> OnBuyTriggered;
    Signal<> OnAnimationEndedTriggered;

private:
    void SetRewards(const std::vector<RewardCellData>& cells);
    void SetButtonLabel(const std::string& text);
    void OnBuyButtonClicked() { OnBuyTriggered(); }

    Handle<RewardsLayout> _rewardsLayout;
    Handle<Node> _loadingOverlay;
    Handle<Label> _priceLabel;
    Handle<QuorResourceAnimator> _resourceAnimator;
};

} // namespace Quorvel::Game
