/*
 * Fills a card with the name and cover of the challenge in its cell data, and passes a vote click
 * on through a signal. The challenge is read from the cell data at each use and not stored. A
 * repeating timer started by Initialize keeps the boost nodes in step with the voting and ad
 * controllers.
 */
#include "game/voting/screens/VotingThemeCell.h"

#include "app/GameSystemProvider.h"
#include "content/assets/AsyncSprite.h"
#include "data/profiles/ProfileLinker.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/store/AdController.h"
#include "game/voting/VotingController.h"
#include "game/voting/screens/TicketBoostMenu.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

void VotingThemeCell::Describe(Type<VotingThemeCell>& type)
{
    using Self = VotingThemeCell;
    type.Base<BaseGameMenuCell>()
        .Field("nameLabel", &Self::_nameLabel)
        .Field("thumbnail", &Self::_thumbnail)
        .Field("playVideoButton", &Self::_playVideoButton)
        .Field("ticketBoostActive", &Self::_ticketBoostActive)
        .Method("OnVoteClicked", &Self::OnVoteClicked)
        .Method("OnBoostClicked", &Self::OnBoostClicked)
        .Event("OnVotingThemeSelectedTriggered", &Self::OnVotingThemeSelectedTriggered);
}

std::shared_ptr<VotingChallengeProfile> VotingThemeCell::Profile() const
{
    // Data of another type gives null instead of an error, so callers test the result.
    return BaseData().TryAs<std::shared_ptr<VotingChallengeProfile>>().value_or(nullptr);
}

void VotingThemeCell::Initialize(BaseMenuView* view, const CellData& data)
{
    BaseGameMenuCell::Initialize(view, data);
    const auto challenge = Profile();
    if (!challenge)
        return;
    _nameLabel->SetText(challenge->Name);
    _thumbnail->Show(CoverAddress(*challenge));

    // Neither a video's arrival nor the boost's end is announced.
    SetBoostButtons();
    // A cell that is initialised again would otherwise gather one more timer each time.
    CancelInvoke();
    InvokeRepeating({this, &VotingThemeCell::SetBoostButtons}, 1, 2);
}

std::string VotingThemeCell::CoverAddress(const VotingChallengeProfile& challenge) const
{
    std::shared_ptr<DuelSubthemeProfile> subtheme;
    // The challenge's own cover wins. Without one the linked subtheme's cover is used, and if no
    // subtheme is linked the challenge's address is returned after all.
    if (!challenge.IsCoverDefined() &&
        Systems().GetProfileLinker().TryGetSubthemeForVotingChallenge(challenge.ProfileId, subtheme))
        return subtheme->CoverAddress();
    return challenge.CoverAddress();
}

void VotingThemeCell::SetBoostButtons()
{
    // The two nodes never show together. Without a boost the video button still needs an ad to be
    // available, so both can be hidden.
    const bool boosted = Systems().GetVotingController().IsTicketBoostActive;
    _playVideoButton->SetActive(!boosted && Systems().GetAdController().AreAdsAvailable(AdPlacements::RunwayTickets));
    _ticketBoostActive->SetActive(boosted);
}

void VotingThemeCell::OnVoteClicked()
{
    if (const auto challenge = Profile())
        OnVotingThemeSelectedTriggered(challenge);
}

void VotingThemeCell::OnBoostClicked()
{
    Systems().GetUI().GetMenuManager().OpenMenu<TicketBoostMenu>()->Setup();
}

} // namespace Quorvel::Game
