/*
 * Builds the list of prizes for a whole tier. The menu's Setup turns the tier's challenges into
 * row data and publishes them as a property, which the view passes to its container. Each
 * challenge row then fills a second container of its own with that challenge's reward cells.
 */
#include "game/voting/screens/RunwayRewardsMenu.h"

#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "data/profiles/ProfileManager.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/records/VotingTierProfile.h"
#include "game/voting/screens/RunwayRewardCell.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/scroll/CellContainer.h"
#include "ui/widgets/rewards/RewardsUtility.h"

namespace Quorvel::Game {

void RunwayChallengeRewardsCell::Describe(Type<RunwayChallengeRewardsCell>& type)
{
    using Self = RunwayChallengeRewardsCell;
    type.Base<BaseGameMenuCell>()
        .Field("activeMark", &Self::_activeMark)
        .Field("nameLabel", &Self::_nameLabel)
        .Field("rewardsContainer", &Self::_rewardsContainer);
}

void RunwayChallengeRewardsCell::Initialize(BaseMenuView* view, const CellData& data)
{
    BaseGameMenuCell::Initialize(view, data);
    const auto [challenge, isActive] = data.As<Data>();
    SetLabel(_nameLabel, challenge->Name);
    _activeMark->SetActive(isActive);
    // The inner container is given the same view as the row and must be initialized before its
    // list is filled.
    _rewardsContainer->Initialize(view);
    _rewardsContainer->UpdateList(
        RewardsUtility::GetRunwayRewardsCellData(challenge->ProfileId, challenge->RunwayRewards, Systems()));
}

void RunwayRewardsMenu::Describe(Type<RunwayRewardsMenu>& type)
{
    // Both cell types are named because reward cells sit inside the challenge rows of the same
    // menu.
    type.Base<BaseGameMenu>()
        .Attribute(ControlsCell<RunwayChallengeRewardsCell, RunwayRewardCell>())
        .Property("Name", &RunwayRewardsMenu::Name)
        .Property("ChallengeRewards", &RunwayRewardsMenu::ChallengeRewards);
}

void RunwayRewardsMenu::Setup(const VotingTierProfile& tier)
{
    // The title is the tier's name, a space and the localized header: a tier named "Gold" and a
    // header "Rewards" give "Gold Rewards".
    SetName(tier.Name + " " + Systems().GetLocalization().GetStringForKey("DuelMenu.RewardsHeader"));
    ChallengeList challenges;
    // A row is marked active when its profile id equals the tier's current challenge; if none
    // matches, no row is marked.
    for (const auto& challenge : Profiles().GetProfiles<VotingChallengeProfile>(tier.Challenges))
        challenges.push_back({challenge, challenge->ProfileId == tier.CurrentChallenge()});
    SetChallengeRewards(std::move(challenges));
}

void RunwayRewardsMenuView::Describe(Type<RunwayRewardsMenuView>& type)
{
    using Self = RunwayRewardsMenuView;
    type.Base<BaseMenuView>()
        .Field("titleLabel", &Self::_titleLabel)
        .Field("container", &Self::_container)
        .BindTo("Name", &Self::SetName)
        .BindTo("ChallengeRewards", &Self::SetChallengeRewards);
}

void RunwayRewardsMenuView::SetChallengeRewards(const RunwayRewardsMenu::ChallengeList& challenges)
{
    // The container is initialized with this view before each update, as the rows receive that
    // view in their own Initialize.
    _container->Initialize(this);
    _container->UpdateList(challenges);
}

} // namespace Quorvel::Game
