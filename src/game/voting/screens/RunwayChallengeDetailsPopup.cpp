/*
 * Shows a runway challenge's cost, requirements and rewards, and lets the player apply. Setup
 * gathers everything from the profile and the systems into properties, and the view's setters of
 * the same names turn them into labels and cells. Applying sends an analytics event and then runs
 * the callback given to Setup; the popup does not close itself here.
 */
#include "game/voting/screens/RunwayChallengeDetailsPopup.h"

#include "app/GameSystemProvider.h"
#include "content/assets/AsyncSprite.h"
#include "content/localization/LocalizationManager.h"
#include "core/events/EventQueue.h"
#include "data/analytics/AnalyticsUtility.h"
#include "game/home/collections/CollectionController.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingRequests.h"
#include "game/voting/screens/RunwayRequirementLabel.h"
#include "game/voting/screens/RunwayRewardCell.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/scroll/CellContainer.h"
#include "ui/widgets/rewards/RewardsUtility.h"

namespace Quorvel::Game {

namespace {

void ShowAmount(Label& label, std::string_view sprite, int amount)
{
    // An amount of 0 or less hides the label, though its text is still written. An amount of 50
    // with the sprite "cash" shows that icon directly followed by 50.
    label.GetNode().SetActive(amount > 0);
    label.SetText(Format("<sprite name=\"{0}\" color=#F1DDC4>{1}", sprite, amount));
}

} // namespace

void RunwayChallengeDetailsPopup::Describe(Type<RunwayChallengeDetailsPopup>& type)
{
    using Self = RunwayChallengeDetailsPopup;
    type.Base<BaseGameMenu>()
        .Attribute(ControlsCell<RunwayRewardCell>())
        .Property("Challenge", &Self::Challenge)
        .Property("Duration", &Self::Duration)
        .Property("Gsp", &Self::Gsp)
        .Property("Requirements", &Self::Requirements)
        .Property("Rewards", &Self::Rewards)
        .Property("ApplyRewards", &Self::ApplyRewards)
        .Method("ApplyButtonClicked", &Self::ApplyButtonClicked);
}

// The challenge must not be null, as it is dereferenced throughout. It is passed to SetChallenge
// without a move because the lines below still need it.
void RunwayChallengeDetailsPopup::Setup(std::shared_ptr<VotingChallengeProfile> challenge, Action<> callback)
{
    const VotingController& voting = Systems().GetVotingController();
    _onApply = std::move(callback);
    SetChallenge(challenge);
    SetDuration(challenge->GetDuration(voting.GetVotingState()));
    // Comes before the requirements, since the view dereferences the systems when it fills their
    // labels. The view keeps this value as _systems.
    SetGsp(&Systems());
    SetRequirements(voting.GetRequirementDataForChallenge(challenge.get()));

    RewardList rewards =
        RewardsUtility::GetRunwayRewardsCellData(challenge->ProfileId, challenge->RunwayRewards, Systems());
    // Orders by the pair of owned and score, where false sorts before true. Scores of 3 (owned), 4
    // and 2 come out as 2, 4, 3 (owned). Being stable, the sort keeps rewards with equal keys in
    // the order they were delivered.
    std::ranges::stable_sort(
        rewards, {}, [](const RunwayRewardCellData& reward) { return std::pair(reward.Collected, reward.Score); });
    SetRewards(std::move(rewards));

    // A copy, so that dropping the gacha coins below does not alter the profile. The zero is
    // enough to make the view hide their label.
    ResourceCollection applyRewards = challenge->ApplyReward;
    if (!Systems().GetCollections().IsUnlocked())
        applyRewards.GachaCoins = 0;
    SetApplyRewards(applyRewards);
}

void RunwayChallengeDetailsPopup::ApplyButtonClicked()
{
    // Worked out from the challenge that Setup stored, so applying requires Setup to have run.
    const std::string tierId = AnalyticsUtility::GetTierId(*_challenge, Systems());
    EventQueue::CallEvent(
        VotingChallengeStarted(this, AnalyticsUtility::GetVotingChallengeData(*_challenge, tierId, Systems())));
    // Runs after the event has been sent, so the start is on record before the callback changes
    // anything.
    _onApply();
}

void RunwayChallengeDetailsPopupView::Describe(Type<RunwayChallengeDetailsPopupView>& type)
{
    using Self = RunwayChallengeDetailsPopupView;
    type.Base<BaseMenuView>()
        .Field("nameLabel", &Self::_nameLabel)
        .Field("descriptionLabel", &Self::_descriptionLabel)
        .Field("costLabel", &Self::_costLabel)
        .Field("durationLabel", &Self::_durationLabel)
        .Field("cover", &Self::_cover)
        .Field("requirementLabels", &Self::_requirementLabels)
        .Field("styleLook", &Self::_styleLook)
        .Field("rewardsContainer", &Self::_rewardsContainer)
        .Field("entryRewards", &Self::_entryRewards)
        .Field("gachaCoinsLabel", &Self::_gachaCoinsLabel)
        .Field("cashLabel", &Self::_cashLabel)
        .BindTo("Challenge", &Self::SetChallenge)
        .BindTo("Duration", &Self::SetDuration)
        .BindTo("Gsp", &Self::_systems)
        .BindTo("Requirements", &Self::SetRequirements)
        .BindTo("Rewards", &Self::SetRewards)
        .BindTo("ApplyRewards", &Self::SetApplyRewards)
        .Method("OnApplyButtonClicked", &Self::OnApplyButtonClicked)
        .Event("OnApplyButtonClickedTriggered", &Self::OnApplyButtonClickedTriggered);
}

void RunwayChallengeDetailsPopupView::SetChallenge(const std::shared_ptr<VotingChallengeProfile>& challenge)
{
    _nameLabel->SetText(challenge->Name);
    _descriptionLabel->SetText(challenge->Description);
    _costLabel->SetText(Format("<sprite name=\"tickets\" color=#F1DDC4> {0}", challenge->Cost.Tickets));
    // The address has to be set before the load on the next line can use it.
    _cover->Initialize(challenge->CoverAddress());
    _cover->LoadSpriteOverWhite();
}

void RunwayChallengeDetailsPopupView::SetDuration(int seconds)
{
    _durationLabel->SetText("<sprite name=\"time\" color=#101213>" +
                            GetLocalizationManager()->ToLetteredTimeString(seconds, true));
}

void RunwayChallengeDetailsPopupView::SetRequirements(const ChallengeRequirement::List& requirements)
{
    // Shown in place of the requirement labels when the list is empty.
    _styleLook->SetActive(requirements.empty());
    // Goes through the labels rather than the requirements, so that spare labels get hidden. With
    // three labels and two requirements, the first two are filled and the third is switched off.
    for (size_t i = 0; i < _requirementLabels.size(); ++i) {
        _requirementLabels[i]->GetNode().SetActive(i < requirements.size());
        if (i < requirements.size())
            _requirementLabels[i]->Initialize(requirements[i], *_systems);
    }
}

void RunwayChallengeDetailsPopupView::SetRewards(const RunwayChallengeDetailsPopup::RewardList& rewards)
{
    // The container is given its owner first, and the cells are built from the list after that.
    _rewardsContainer->Initialize(this);
    _rewardsContainer->UpdateList(rewards);
}

void RunwayChallengeDetailsPopupView::SetApplyRewards(const ResourceCollection& rewards)
{
    // Hides the whole block when neither amount is above 0; otherwise ShowAmount decides for each
    // label by itself. With 0 gacha coins and 50 coins, the block and the cash label remain.
    _entryRewards->SetActive(rewards.GachaCoins > 0 || rewards.Coins > 0);
    ShowAmount(*_gachaCoinsLabel, "starcoins", rewards.GachaCoins);
    ShowAmount(*_cashLabel, "cash", rewards.Coins);
}

} // namespace Quorvel::Game
