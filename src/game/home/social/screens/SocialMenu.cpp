/*
 * Loads the top outfits of the community and shows them as a row of panels, one cell to an outfit.
 * The page filters and completes the fetched list, publishes it as a property, and reports which
 * outfit is on view. The view builds the cells from that property and opens on the remembered
 * panel. Each later change of selection goes out through the view's signal, which also tells the
 * cells when to begin loading their pictures.
 */
#include "game/home/social/screens/SocialMenu.h"

#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "data/analytics/AnalyticsUtility.h"
#include "data/player/PlayerController.h"
#include "data/profiles/ProfileManager.h"
#include "game/home/social/SocialController.h"
#include "game/home/social/records/SocialEvents.h"
#include "game/home/social/screens/LookPager.h"
#include "game/home/social/screens/SocialTopLookCell.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void SocialMenu::Describe(Type<SocialMenu>& type)
{
    type.Base<BaseMenuPage>()
        .Property("CommunityData", &SocialMenu::CommunityData)
        .Property("StartingPanel", &SocialMenu::StartingPanel)
        .Method("SendOutfitShownEvent", &SocialMenu::SendOutfitShownEvent);
}

void SocialMenu::OnInitialized()
{
    Systems().GetSocialController().GetSocialCommunityData({this, &SocialMenu::OnCommunityDataLoaded});
}

void SocialMenu::OnCommunityDataLoaded(const TopOutfits& outfits)
{
    TopOutfits shown;
    for (const auto& outfit : outfits) {
        // Outfits of an unknown challenge are dropped here, because SocialTopLookCell reads the
        // challenge's name and background without checking for null.
        if (!Profiles().GetProfile<VotingChallengeProfile>(outfit->EventID))
            continue;
        // The record is copied before its gaps are filled, so the fetched list keeps its own
        // values.
        const auto& copy = shown.emplace_back(std::make_shared<CommunityTopOutfitData>(*outfit));
        // The outfit look must be settled first, since it then stands in for a missing avatar
        // look.
        if (!copy->OutfitLook)
            copy->OutfitLook = Systems().GetPlayerController().GetBaseLook();
        copy->ChangeAvatarLookIfNull(copy->OutfitLook);
    }
    // A remembered panel can lie past a list fetched anew: the view shows the last one, so report that one.
    const int shownPanel = shown.empty() ? 0 : std::clamp(_startingPanel, 0, static_cast<int>(shown.size()) - 1);
    // The panel is worked out before the list is moved away, and the list is set before the event
    // is sent, because SendOutfitShownEvent looks the outfit up in _communityData. A remembered
    // panel 5 with 3 outfits is reported as 2. An empty list gives 0, which the range check there
    // rejects.
    SetCommunityData(std::move(shown));
    SendOutfitShownEvent(shownPanel);
}

void SocialMenu::SendOutfitShownEvent(int index)
{
    if (index < 0 || index >= std::ssize(_communityData))
        return;
    const CommunityTopOutfitData& outfit = *_communityData[index];
    if (const auto challenge = Profiles().GetProfile<VotingChallengeProfile>(outfit.EventID))
        EventQueue::CallEvent(SocialTabTopOutfitTapped(
            this, outfit.EventID, outfit.Username, AnalyticsUtility::GetRequirementCategories(*challenge, Systems())));
}

void SocialMenuView::Describe(Type<SocialMenuView>& type)
{
    using Self = SocialMenuView;
    type.Base<BaseMenuView>()
        .Field("container", &Self::_container)
        .Field("cellTemplate", &Self::_cellTemplate)
        .Field("toggleTemplate", &Self::_toggleTemplate)
        .Field("emptyNotice", &Self::_emptyNotice)
        // In this order, because building the cells uses the starting panel.
        .BindTo("StartingPanel", &Self::_startingPanel)
        .BindTo("CommunityData", &Self::SetupCommunityDataCells)
        .Event("OnSendOutfitShownEventTriggered", &Self::OnSendOutfitShownEventTriggered);
}

void SocialMenuView::OnBeforeInitialValuesPulled()
{
    LookPager::Prepare(*_container);
    _container->AddOnSelectionChangedListener({this, &SocialMenuView::OnSelectionChanged});
}

void SocialMenuView::SetupCommunityDataCells(const TopOutfits& outfits)
{
    _emptyNotice->SetActive(outfits.empty());
    if (outfits.empty())
        return;
    // The list may have been fetched anew, and be shorter, since the player left that panel.
    const int count = static_cast<int>(outfits.size());
    // Clamped before the loop, since OnCellAdded uses it to decide which cells load at once. The
    // early return above keeps the upper bound from becoming -1.
    _startingPanel = std::clamp(_startingPanel, 0, count - 1);
    for (int i = 0; i < count; ++i)
        OnCellAdded(LookPager::Append<SocialTopLookCell>(*_container, *_cellTemplate, *_toggleTemplate), outfits[i], i);
    // Set once all panels exist. The exchange puts the field back to 0, so a remembered panel is
    // used for one build only.
    _container->SetStartingPanel(std::exchange(_startingPanel, 0));
}

void SocialMenuView::OnCellAdded(SocialTopLookCell& cell, const std::shared_ptr<CommunityTopOutfitData>& data,
                                 int index)
{
    cell.InitializeAndRegister(this, data);
    // The index must be set before OnPanelSelected, which measures the distance from it. With
    // starting panel 2, the cells 1, 2 and 3 begin loading now, and the others wait for the
    // signal.
    cell.SetPanelIndex(index);
    OnSendOutfitShownEventTriggered += {&cell, &SocialTopLookCell::OnPanelSelected};
    cell.OnPanelSelected(_startingPanel);
}

void SocialMenuView::OnSelectionChanged()
{
    OnSendOutfitShownEventTriggered(_container->GetCurrentPanelIndex());
}

} // namespace Quorvel::Game
