/*
 * Draws a theme's card from its profile and the player's state. RefreshCell fills in the texts and
 * the cover, then the mini vote, the progress and the completion, and ends with the lock, which
 * has to come last because it hides things that the earlier steps show. Two voting events bring
 * the card up to date, and a countdown ticks while a submission waits for its score. Nodes that go
 * through Show and SetBottom may be missing from the card.
 */
#include "game/duels/screens/DuelThemeCell.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/time/GameTime.h"
#include "core/utility/StringUtility.h"
#include "data/profiles/ProfileManager.h"
#include "game/duels/DuelController.h"
#include "game/duels/DuelEvents.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingEvents.h"
#include "game/voting/records/VotingState.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"
#include "ui/widgets/progress/ChunkProgressBar.h"

namespace Quorvel::Game {

namespace {

constexpr Color TrophyGrey{0.66f, 0.67f, 0.69f, 1};

void Show(Node* optional, bool shown)
{
    if (optional)
        optional->SetActive(shown);
}

// Moves the lower edge alone; the left one is read back and kept.
void SetBottom(Node* optional, float y)
{
    if (optional)
        optional->SetOffsetMin({optional->OffsetMin().x, y});
}

} // namespace

void DuelThemeCell::Describe(Type<DuelThemeCell>& type)
{
    type.Base<CareerCard>()
        .Field("descriptionLabel", &DuelThemeCell::_descriptionLabel)
        .Field("voteCooldownFlag", &DuelThemeCell::_voteCooldownFlag)
        .Field("voteCooldownLabel", &DuelThemeCell::_voteCooldownLabel)
        .Field("badgeVotingComplete", &DuelThemeCell::_badgeVotingComplete)
        .Field("badgeNew", &DuelThemeCell::_badgeNew)
        .Field("progressInfo", &DuelThemeCell::_progressInfo)
        .Field("subthemeProgress", &DuelThemeCell::_subthemeProgress)
        .Field("subthemeProgressFader", &DuelThemeCell::_subthemeProgressFader)
        .Field("trophyImage", &DuelThemeCell::_trophyImage)
        .Field("showCollectionInfoOnComplete", &DuelThemeCell::_showCollectionInfoOnComplete)
        .Field("hideProgressInfoIfLocked", &DuelThemeCell::_hideProgressInfoIfLocked)
        .Field("hideNewBadgeIfLocked", &DuelThemeCell::_hideNewBadgeIfLocked)
        .Field("offsetNameLabelPositionWhileLocked", &DuelThemeCell::_offsetNameLabelPositionWhileLocked)
        .Field("unlockedNameLabelPositionY", &DuelThemeCell::_unlockedNameLabelPositionY)
        .Field("lockedNameLabelPositionY", &DuelThemeCell::_lockedNameLabelPositionY)
        .Event("OnDuelThemeSelectedTriggered", &DuelThemeCell::OnDuelThemeSelectedTriggered);
}

void DuelThemeCell::RefreshAll(const ICellProvider& cards)
{
    for (int index = 0; index < cards.Count(); ++index)
        if (auto* card = cards.GetCellAt<DuelThemeCell>(index))
            card->RefreshCell();
}

void DuelThemeCell::Initialize(BaseMenuView* view, const CellData& data)
{
    CareerCard::Initialize(view, data);
    // Data of another kind gives a null profile, and the card then stays as the base class set it
    // up.
    _profile = data.TryAs<std::shared_ptr<DuelThemeProfile>>().value_or(nullptr);
    if (!_profile)
        return;
    GetNode().SetName(_profile->ToString());
    // Old subscriptions go first, so that initializing the same card again doesn't have it handle
    // an event twice.
    UnsubscribeFromAllGameEvents();
    SubscribeToGameEvent(&DuelThemeCell::OnScoreReceived);
    SubscribeToGameEvent(&DuelThemeCell::OnResultsAcknowledged);
    RefreshCell();
}

void DuelThemeCell::OnUnregistered()
{
    CareerCard::OnUnregistered();
    // Stops the countdown, which would otherwise go on ticking for a card that is no longer in
    // use.
    CancelInvoke();
}

void DuelThemeCell::RefreshCell()
{
    if (!_profile)
        return;
    SetLabel(_nameLabel, _profile->Name);
    SetLabel(_descriptionLabel, _profile->Description);
    ShowCover(_profile->CoverAddress());
    SetupMiniVote();
    SetupProgress();
    MarkComplete(Systems().GetDuelController().IsThemeCompleted(*_profile));
    Lock(!_profile->Requirements.IsSatisfied(Systems()));
}

void DuelThemeCell::SetupProgress()
{
    const DuelController& career = Systems().GetDuelController();
    const float fraction = career.GetThemeProgressNormalized(_profile->ProfileId);
    if (_subthemeProgress) {
        _subthemeProgress->ResizeChunks(static_cast<int>(_profile->Subthemes.size()));
        _subthemeProgress->SetProgressNormalized(fraction);
        // The bar hides at the same fraction at which the trophy takes its winning colour.
        _subthemeProgress->GetNode().SetActive(fraction < 1);
    }
    if (_trophyImage)
        _trophyImage->SetColor(fraction >= 1 ? CareerColors::TrophyWon : TrophyGrey);
    ShowCollectionProgress(career.GetNumberOfOwnedItemsInThemeCollection(*_profile),
                           career.GetNumberOfItemsInThemeCollection(*_profile));
}

void DuelThemeCell::MarkComplete(bool isCompleted)
{
    Show(_overlayComplete, isCompleted);
    Show(_progressInfo, !isCompleted);
    // Follows the card's own setting, whether or not the theme is complete. Lock may still hide it
    // afterwards.
    Show(_collectionProgressRoot, _showCollectionInfoOnComplete);
    if (_subthemeProgressFader)
        _subthemeProgressFader->SetAlpha(isCompleted ? 0 : 1);
}

void DuelThemeCell::Lock(bool isLocked)
{
    DuelController& career = Systems().GetDuelController();
    // A theme that is in no set, or in one whose own requirements aren't met, is left out of the
    // unlock check.
    if (const auto set = career.GetContainingSet(*_profile); set && set->Requirements.IsSatisfied(Systems()))
        career.CheckIfThemeGotUnlocked(*_profile, isLocked, *set);

    ShowLocked(isLocked);
    // This step can hide but never show, so an unlocked card keeps what MarkComplete decided.
    if (isLocked && _hideProgressInfoIfLocked) {
        Show(_progressInfo, false);
        Show(_collectionProgressRoot, false);
    }
    // The badge goes only when the card is both locked and told to hide it.
    Show(_badgeNew, !isLocked || !_hideNewBadgeIfLocked);
    if (_offsetNameLabelPositionWhileLocked)
        MoveNameLabel(isLocked ? _lockedNameLabelPositionY : _unlockedNameLabelPositionY);
    // The lock outranks a waiting vote. The flag disappears, but the countdown started by
    // UpdateVotingFlags keeps running unseen.
    if (isLocked)
        Show(_voteCooldownFlag, false);
}

void DuelThemeCell::MoveNameLabel(float y)
{
    if (_nameLabel) {
        Node& name = _nameLabel->GetNode();
        // Shifts the whole label by the gap between the wanted bottom and the present one, which
        // keeps its size. From 70 to 15 the shift is -55, and asking for 15 again shifts it by 0.
        name.SetAnchoredPosition(name.AnchoredPosition() + Vec2{0, y - name.OffsetMin().y});
    }
    SetBottom(_voteCooldownFlag, y);
    SetBottom(_badgeVotingComplete, y);
}

void DuelThemeCell::SetupMiniVote()
{
    const ProfileManager& profiles = Systems().GetProfileManager();
    const std::vector<int>& subthemes = _profile->Subthemes;
    // A mini vote counts only as the theme's last subtheme. The empty check must come first, since
    // back() on an empty vector is undefined.
    const auto last = subthemes.empty() ? nullptr : profiles.GetProfile<DuelSubthemeProfile>(subthemes.back());
    _miniVote = last && last->IsMinivoteSubtheme()
                    ? profiles.GetProfile<VotingChallengeProfile>(last->VotingChallengeId)
                    : nullptr;
    UpdateVotingFlags();
}

void DuelThemeCell::UpdateVotingFlags()
{
    const VotingState& voting = Systems().GetGameState().Voting();
    const auto submission = _miniVote ? voting.VotingSubmissions.GetOrDefault(_miniVote->ProfileId) : nullptr;
    // Without a submission neither flag shows; with one, exactly one of the two does.
    const bool scored = submission && Systems().GetVotingController().IsScoreReady(*_miniVote);
    const bool waiting = submission && !scored;
    Show(_voteCooldownFlag, waiting);
    Show(_badgeVotingComplete, scored);

    // Any earlier timer goes first. Otherwise each refresh of a waiting card would add another,
    // and one would outlive the score it was waiting for.
    CancelInvoke();
    if (waiting) {
        _votingEndTime = submission->StartTime + _miniVote->GetDuration(voting);
        InvokeRepeating({this, &DuelThemeCell::Countdown}, 1, 1);
        // The first repeat is a second away, so the label is filled in now. This has to follow
        // InvokeRepeating: if the time is already up, Countdown cancels the timer that was just
        // started.
        Countdown();
    }
}

void DuelThemeCell::Countdown()
{
    // With an end at 1000 and the clock at 970, 30 remain. From 1000 on the label stays at 0:00
    // and the timer stops, but the flag remains until UpdateVotingFlags finds the score ready.
    const std::int64_t remaining = _votingEndTime - ToInt64(GameTime::Current());
    SetLabel(_voteCooldownLabel, remaining > 0 ? StringUtility::ToTimeString(remaining, true) : "0:00");
    if (remaining <= 0)
        CancelInvoke();
}

void DuelThemeCell::OnScoreReceived(const VotingScoreReceivedEvent& event)
{
    if (_miniVote && event.ProfileId == _miniVote->ProfileId)
        UpdateVotingFlags();
}

void DuelThemeCell::OnResultsAcknowledged(const VotingChallengeResultsAcknowledged& event)
{
    // Redraws the whole card and not just the flags, so progress, completion and the lock are
    // worked out anew as well.
    if (_miniVote && event.ChallengeId == _miniVote->ProfileId)
        RefreshCell();
}

void DuelThemeCell::OnChosen()
{
    // The career position is taken before the signal's listeners run.
    EventQueue::CallEvent(ThemeStartedEvent(this, CareerPosition::Of(Systems(), *_profile)));
    OnDuelThemeSelectedTriggered(_profile);
}

} // namespace Quorvel::Game
