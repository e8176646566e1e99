/*
 * Shows the popup's list and the details of the selected entry, and blocks input while that entry
 * is loading. Property changes arrive through the bound setters, and taps, status names and look
 * renders go back to the popup through signals and delegates. Two things feed the lock: the
 * fetching flag and a count of renders not yet delivered. Each new selection drops the callbacks
 * of the previous one and starts the count again.
 */
#include "game/voting/screens/RunwayLeaderboardPopupView.h"
#include "game/voting/VotingLog.h"

#include "content/assets/Address.h"
#include "content/assets/AsyncSprite.h"
#include "content/localization/LocalizationManager.h"
#include "game/closet/character/CharacterRenderController.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/screens/RunwayLeaderboardPlacementCell.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "host/ui/Layout.h"
#include "host/ui/ScrollView.h"
#include "ui/scroll/CellContainer.h"
#include "ui/widgets/layout/BackgroundFader.h"

namespace Quorvel::Game {

namespace {

constexpr float FadeDuration = 0.5f;

} // namespace

void RunwayLeaderboardPopupView::Describe(Type<RunwayLeaderboardPopupView>& type)
{
    using Self = RunwayLeaderboardPopupView;
    type.Base<BaseMenuView>()
        .Field("challengeNameLabel", &Self::_challengeNameLabel)
        .Field("cover", &Self::_cover)
        .Field("scrollView", &Self::_scrollView)
        .Field("container", &Self::_container)
        .Field("playersGroup", &Self::_playersGroup)
        .Field("emptyNotice", &Self::_emptyNotice)
        .Field("details", &Self::_details)
        .Field("bodyImage", &Self::_bodyImage)
        .Field("faceImage", &Self::_faceImage)
        .Field("rankLabel", &Self::_rankLabel)
        .Field("nameLabel", &Self::_nameLabel)
        .Field("statusLabel", &Self::_statusLabel)
        .Field("levelLabel", &Self::_levelLabel)
        .Field("particles", &Self::_particles)
        .Field("spinner", &Self::_spinner)
        .Field("visitButton", &Self::_visitButton)
        .BindTo("Challenge", &Self::SetChallenge)
        .BindTo("PlayerName", &Self::_playerName)
        .BindTo("PlayerList", &Self::SetPlayerList)
        .BindTo("SelectedPlayerData", &Self::SetSelectedPlayerData)
        .BindTo("IsFetching", &Self::SetIsFetching)
        .Method("OnVisitClicked", &Self::OnVisitClicked)
        .Method("OnCloseClicked", &Self::OnCloseClicked)
        .Event("OnVisitPlayerTriggered", &Self::OnVisitPlayerTriggered)
        .Event("OnTapCloseTriggered", &Self::OnTapCloseTriggered)
        .Event("MR_GetStatusName", &Self::MR_GetStatusName)
        .Event("MR_GetLookRender", &Self::MR_GetLookRender);
}

void RunwayLeaderboardPopupView::OnBeforeInitialValuesPulled()
{
    // The listener has to be in place before the initial values are pulled, since the first list
    // creates cells that need OnCellAdded.
    _container->OnCellAdded += {this, &RunwayLeaderboardPopupView::OnCellAdded};
    _container->Initialize(this);
}

void RunwayLeaderboardPopupView::OnOpen()
{
    // A tap on the background takes the same path as the close button, so the popup's TapClose
    // handles both.
    _backgroundFader->SetCloseCallback({this, &RunwayLeaderboardPopupView::OnCloseClicked});
    ScrollToSelection();
}

void RunwayLeaderboardPopupView::SetChallenge(const std::shared_ptr<VotingChallengeProfile>& challenge)
{
    if (!challenge)
        return;
    _challengeNameLabel->SetText(challenge->Name);
    _cover->Show(Address::Background(challenge->BackgroundOrDefault()));
}

void RunwayLeaderboardPopupView::SetPlayerList(const Leaderboard& entries)
{
    // The copy is kept for ScrollToSelection, which needs the position of the selected entry.
    _entries = entries;
    _emptyNotice->SetActive(entries.empty());
    SetListIndexed(_container, entries);
}

void RunwayLeaderboardPopupView::OnCellAdded(int, BaseMenuCell& cell)
{
    // A row added after the selection was made gets it here instead of waiting for the next
    // change. The cast relies on this container holding no other type of cell.
    static_cast<RunwayLeaderboardPlacementCell&>(cell).SetSelectedPlayerData(_selected);
}

// All lines are equally tall, so the same share of the way down always has the line in view.
void RunwayLeaderboardPopupView::ScrollToSelection()
{
    const auto index = static_cast<float>(std::ranges::find(_entries, _selected) - _entries.begin());
    // The scroll position is a share of the content's height, so the layout must be up to date
    // before it is set.
    Layout::Update();
    // Position 1 is the top and 0 the bottom. With 12 entries the range runs from index 1 to 10:
    // index 1 gives 1, index 4 gives 1 - 3/9, about 0.67, and index 10 gives 0.
    _scrollView->SetVerticalNormalizedPosition(1 - InverseLerp(1, static_cast<float>(_entries.size()) - 2, index));
}

void RunwayLeaderboardPopupView::SetSelectedPlayerData(const std::shared_ptr<LeaderboardData>& entry)
{
    _selected = entry;
    _details->SetActive(entry != nullptr);
    if (!entry)
        return;

    const LocalizationManager& texts = *GetLocalizationManager();
    _rankLabel->SetText(texts.GetFormattedStringForKey("RunwayLeaderboardPopup.Place", entry->Rank));
    _nameLabel->SetLiteralText(entry->PlayerName);
    // Status and level belong to the data that is fetched later, so both stay blank until the
    // entry is complete.
    _statusLabel->SetText(entry->IsComplete() ? MR_GetStatusName(entry->Status) : "");
    _levelLabel->SetText(entry->IsComplete()
                             ? texts.GetFormattedStringForKey("RunwayLeaderboardPopup.Level", entry->InfluencerLevel)
                             : "");
    // The player can't visit herself. The comparison needs _playerName, which the popup's Setup
    // sets before anything is selected.
    _visitButton->GetNode().SetActive(entry->Name != _playerName);
    VotingLog.D("visit button for player: {0} is active: {1}", entry->Name, _visitButton->GetNode().ActiveSelf());
    // An entry without clothes on shows no one at all.
    const bool isDressed = entry->PlayerLook && !entry->PlayerLook->Clothes.empty();
    Tweens::Fade(*_particles, isDressed && entry->IsTopThree() ? 1 : 0, FadeDuration);

    // Replacing the owner drops the old callbacks, which then never lower the count, so the count
    // must restart at zero with it. Both steps come before the ShowLook calls, which register the
    // new callbacks and raise the count.
    _renderRequests = std::make_unique<Object>();
    _pendingRenders = 0;
    ShowLook(*_bodyImage, isDressed ? entry->PlayerLook : nullptr, CharacterRenderScope::BodySmall);
    ShowLook(*_faceImage, isDressed ? entry->AvatarLook : nullptr, CharacterRenderScope::FaceSmall);
    // Without any look to render no callback would refresh the lock, so it is done here as well.
    UpdateLock();
}

void RunwayLeaderboardPopupView::ShowLook(TextureImage& image, const std::shared_ptr<PlayerLook>& look,
                                          CharacterRenderScope scope)
{
    // A missing look fades the old picture out and isn't counted, so it can't hold the lock.
    if (!look) {
        Tweens::Fade(image, 0, FadeDuration);
        return;
    }
    const auto show = [this, &image](CharacterRenderController& render) {
        render.DisplayIn(&image);
        Tweens::Fade(image, 1, FadeDuration);
        --_pendingRenders;
        UpdateLock();
    };
    // Counting before the request keeps the number right even if the callback runs at once. With
    // both looks present the count goes to 2, and each delivery takes one off until the lock can
    // open at 0.
    ++_pendingRenders;
    MR_GetLookRender(look, scope, {_renderRequests.get(), show});
}

void RunwayLeaderboardPopupView::SetIsFetching(bool isFetching)
{
    _isFetching = isFetching;
    _spinner->SetActive(isFetching);
    UpdateLock();
}

void RunwayLeaderboardPopupView::UpdateLock()
{
    // Both conditions are needed: the fetch may end while pictures are still being rendered, and
    // the other way round.
    const bool isReady = !_isFetching && _pendingRenders == 0;
    _playersGroup->SetInteractable(isReady);
    _visitButton->SetInteractable(isReady);
}

} // namespace Quorvel::Game
