/*
 * Draws one tier of the vote and reacts to its buttons. Setup asks the voting controller for the
 * tier's current challenge, stores it with its end times, and then refreshes buttons, texts and
 * clocks. What is shown follows from a stage worked out from the requirements, the player's
 * submission, the score and the time. Events and a repeating tick bring the cell up to date, and
 * choices leave it through signals. Most helpers read the stored challenge without a test, so it
 * must be set before they run.
 */
#include "game/voting/screens/VotingTierCell.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/assets/AsyncSprite.h"
#include "content/localization/LocalizationManager.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "core/time/GameTime.h"
#include "core/utility/StringUtility.h"
#include "data/analytics/AnalyticsUtility.h"
#include "game/home/records/LevelEvents.h"
#include "game/home/records/MainMenuState.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingEventState.h"
#include "game/voting/records/VotingEvents.h"
#include "game/voting/records/VotingRequests.h"
#include "game/voting/records/VotingState.h"
#include "game/voting/screens/RunwayChallengeDetailsPopup.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"
#include "ui/widgets/controls/QuorButton.h"
#include "ui/widgets/rewards/RewardsUtility.h"

namespace Quorvel::Game {
namespace {

constexpr float FirstTickDelay = 0.7f;
constexpr int Minute = 60;

std::string EndText(const LocalizationManager& texts, int seconds)
{
    // Zero already counts as finished, so no negative time reaches the formatter.
    if (seconds <= 0)
        return StringUtility::ToUpper(texts.GetStringForKey("VotingTiers.EventFinished"));
    const std::string time = VotingTierCell::TimeLeftText(texts, seconds);
    return texts.GetFormattedStringForKey("VotingTiers.EventEndsIn", FormatPrestyle::Upper, time);
}

// Shows the largest whole unit, rounded down: 3599 seconds give 59 minutes, and 45 go to the
// lettered format. An overdue vote shows as zero, not as a negative time.
std::string VotingTimeText(const LocalizationManager& texts, int seconds)
{
    if (seconds >= GameTime::HOUR)
        return texts.GetFormattedStringForKey("TimeFormat.VotingEventTime.Hours", seconds / GameTime::HOUR);
    if (seconds >= Minute)
        return texts.GetFormattedStringForKey("TimeFormat.VotingEventTime.Minutes", seconds / Minute);
    return texts.ToLetteredTimeString(std::max(seconds, 0), true);
}

} // namespace

std::string VotingTierCell::TimeLeftText(const LocalizationManager& texts, int seconds)
{
    // The remainder is taken before the second division: 90000 seconds are 1 day, and the 3600
    // left over are 1 hour.
    return seconds < GameTime::DAY
               ? texts.ToLetteredTimeString(seconds, true)
               : texts.GetFormattedStringForKey("TimeFormat.VotingEventEndTime", seconds / GameTime::DAY,
                                                seconds % GameTime::DAY / GameTime::HOUR);
}

void VotingTierCell::Describe(Type<VotingTierCell>& type)
{
    using Self = VotingTierCell;
    type.Base<BaseGameMenuCell>()
        .Field("infoTierLabel", &Self::_infoTierLabel)
        .Field("nameLabel", &Self::_nameLabel)
        .Field("infoTicketCostLabel", &Self::_infoTicketCostLabel)
        .Field("cost", &Self::_cost)
        .Field("infoEndTimeLabel", &Self::_infoEndTimeLabel)
        .Field("voteCooldownLabel", &Self::_voteCooldownLabel)
        .Field("thumbnail", &Self::_thumbnail)
        .Field("applyButton", &Self::_applyButton)
        .Field("applyButtonLabel", &Self::_applyButtonLabel)
        .Field("votingButton", &Self::_votingButton)
        .Field("votingCompleteBadge", &Self::_votingCompleteBadge)
        .Field("applyGradient", &Self::_applyGradient)
        .Field("resultGradient", &Self::_resultGradient)
        .Field("leaderboardButtonGO", &Self::_leaderboardButtonGO)
        .Field("rewardCounter", &Self::_rewardCounter)
        .Field("rewardCounterLabel", &Self::_rewardCounterLabel)
        .Field("requirements", &Self::_requirements)
        .Field("requirementsLabel", &Self::_requirementsLabel)
        .Field("lockIcon", &Self::_lockIcon)
        .Field("lockOverlay", &Self::_lockOverlay)
        .Field("highlightOutlineGO", &Self::_highlightOutlineGO)
        .Field("seasonalNotificator", &Self::_seasonalNotificator)
        .Field("seasonalShine", &Self::_seasonalShine)
        .Method("OnApply", &Self::OnApply)
        .Method("RewardClicked", &Self::RewardClicked)
        .Method("LeaderboardClicked", &Self::LeaderboardClicked)
        .Event("OnVotingSubmissionSelectedTriggered", &Self::OnVotingSubmissionSelectedTriggered)
        .Event("OnOpenRunwayRewardsTriggered", &Self::OnOpenRunwayRewardsTriggered)
        .Event("OnOpenRunwayLeaderboardTriggered", &Self::OnOpenRunwayLeaderboardTriggered);
}

// Null when the cell's data is not a tier profile. The pointer is fetched anew at each call, so it
// follows the data.
std::shared_ptr<VotingTierProfile> VotingTierCell::Profile() const
{
    return BaseData().TryAs<std::shared_ptr<VotingTierProfile>>().value_or(nullptr);
}

void VotingTierCell::Initialize(BaseMenuView* view, const CellData& data)
{
    BaseGameMenuCell::Initialize(view, data);
    // Initialize may run again on the same cell. Without this, each run would add another set of
    // handlers, and one event would refresh the cell several times. It comes before the null test
    // so that a cell without a tier listens to nothing.
    UnsubscribeFromAllGameEvents();
    const auto tier = Profile();
    if (!tier)
        return;
    GetNode().SetName(tier->Name);

    // These two events can change what is drawn for the current challenge but not which challenge
    // it is, so a refresh is enough. Acknowledged results go through Setup instead, which may take
    // up another one.
    const auto update = [this](const auto&) { UpdateButtonsAndLabels(); };
    SubscribeToGameEvent(EventSubscription::To<VotingAllLeaderboardsUpdatedEvent>({this, update}));
    SubscribeToGameEvent(EventSubscription::To<StatusUpRewardCollected>({this, update}));
    SubscribeToGameEvent(&VotingTierCell::OnResultsAcknowledged);
    Setup();
}

void VotingTierCell::OnUnregistered()
{
    // The tick calls into this cell, so it must not go on after the cell is unregistered.
    CancelInvoke();
}

void VotingTierCell::Setup()
{
    const auto tier = Profile();
    if (!tier)
        return;
    // A tier that is not ongoing hides its cell and stops the clock. A later Setup can bring it
    // back, since the last step there activates the node again.
    if (!Systems().GetVotingController().IsTierOngoing(*tier)) {
        CancelInvoke();
        GetNode().SetActive(false);
        return;
    }
    VotingController::Challenge challenge;
    double slotStart = 0;
    Systems().GetVotingController().GetDisplayableChallengeForTier(*tier, challenge, slotStart);
    // Fields and labels stay as they were, so _challenge can still be null after Setup. That is
    // why the refresh, the event handler and OnApply test it.
    if (!challenge) {
        GameLog::WarningFormat("No displayable challenge for {0}", tier->ProfileId);
        return;
    }
    _challenge = std::move(challenge);
    // A slot lasts for the tier's duration: one that began at 1000 with a duration of 600 ends at
    // 1600.
    _challengeEndTime = slotStart + tier->Duration;
    _tierEndTime = static_cast<double>(tier->ActiveOrClosestInterval().EndTime());

    _infoTierLabel->SetText(tier->Name);
    _seasonalNotificator->SetActive(tier->IsSeasonal());
    _seasonalShine->SetActive(tier->IsSeasonal());
    // Set directly, because SetHighlighted would also clear the home page's selected tier.
    _highlightOutlineGO->SetActive(false);
    // This must come before UpdateChallengeData, whose clocks read the _stage set here.
    UpdateButtonsAndLabels();
    UpdateChallengeData();
    GetNode().SetActive(true);
}

// Needs _challenge. Returns null when the player has no entry. The pointer refers into the game
// state and is looked up again for each use instead of being kept.
const VotingEventState* VotingTierCell::Submission() const
{
    const auto* submission = Systems().GetGameState().Voting().VotingSubmissions.Find(_challenge->ProfileId);
    return submission ? submission->get() : nullptr;
}

// Zero without a submission, which looks the same as a vote that ends right now, so callers test
// for the submission first. Once the vote is over the result turns negative: start 1000, duration
// 600 and now 1700 give -100.
double VotingTierCell::RemainingVotingTime() const
{
    const VotingEventState* submission = Submission();
    if (!submission)
        return 0;
    const int duration = _challenge->GetDuration(Systems().GetGameState().Voting());
    return static_cast<double>(submission->StartTime + duration) - GameTime::Current();
}

VotingTierCell::Stage VotingTierCell::CurrentStage() const
{
    // The requirements come first, so a tier that fails them shows as locked even if there is an
    // entry.
    if (!Profile()->Requirements.IsSatisfied(Systems()))
        return Stage::Locked;
    if (!Submission())
        return Stage::Open;
    // Either condition is enough. Results can therefore mean that the time is up while the score
    // has not arrived, a case that OnApply handles apart.
    const bool done = Systems().GetVotingController().IsScoreReady(*_challenge) || RemainingVotingTime() <= 0;
    return done ? Stage::Results : Stage::Voting;
}

void VotingTierCell::UpdateButtonsAndLabels()
{
    const auto tier = Profile();
    // A subscribed event can arrive before Setup has found a challenge.
    if (!tier || !_challenge)
        return;
    _stage = CurrentStage();
    const bool results = _stage == Stage::Results;
    const bool locked = _stage == Stage::Locked;

    _applyButton->GetNode().SetActive(_stage == Stage::Open || results);
    _applyButtonLabel->SetText(
        GetLocalizationManager()->GetStringForKey(results ? "Common.ResultsButton" : "Common.ApplyButton"));
    _applyGradient->SetActive(!results);
    _resultGradient->SetActive(results);
    _votingCompleteBadge->SetActive(results);
    _votingButton->SetActive(_stage == Stage::Voting);
    // The overlay also covers the Voting and Results stages, while the lock icon and the
    // requirements belong to Locked alone.
    _lockOverlay->SetActive(_stage != Stage::Open);
    // This depends on the entry and not on the stage, so a locked tier without an entry still
    // shows its price.
    _cost->SetActive(!Submission());
    _leaderboardButtonGO->SetActive(Systems().GetVotingController().AreThereLeaderboardsForTier(tier->ProfileId));
    UpdateRewardCounter();

    _requirements->SetActive(locked);
    _lockIcon->SetActive(locked);
    if (locked)
        _requirementsLabel->SetText(tier->Requirements.ToString(Systems()));
}

void VotingTierCell::UpdateRewardCounter()
{
    const auto& rewards = _challenge->RunwayRewards;
    // Rewards are counted only once the player has entered. With 2 of 5 collected the label reads
    // 2/5.
    const bool shown = Submission() && rewards.Count() > 0;
    _rewardCounter->SetActive(shown);
    if (!shown)
        return;
    const auto cells = RewardsUtility::GetRunwayRewardsCellData(_challenge->ProfileId, rewards, Systems());
    const auto won = std::ranges::count_if(cells, &RunwayRewardCellData::Collected);
    _rewardCounterLabel->SetText(Format("{0}/{1}", won, rewards.Count()));
}

void VotingTierCell::UpdateChallengeData()
{
    _nameLabel->SetText(_challenge->Name);
    SetLabel(_infoTicketCostLabel, _challenge->Cost.Tickets);
    // Setup runs on every refresh of the cell. Comparing addresses keeps the sprite in place when
    // the challenge has the same cover as before.
    if (_thumbnail->Address() != _challenge->CoverAddress()) {
        _thumbnail->UnloadSprite();
        _thumbnail->Initialize(_challenge->CoverAddress());
    }
    _thumbnail->LoadSpriteAdv();

    // Called directly because the first tick comes only after FirstTickDelay, and old times would
    // show until then.
    UpdateClocks();
    // Setup can come here many times, and each time would otherwise leave one more tick running.
    CancelInvoke();
    InvokeRepeating({this, &VotingTierCell::Tick}, FirstTickDelay, 1);
}

void VotingTierCell::Tick()
{
    // A vote can end by the clock alone, with no event to tell of it. The full refresh stores the
    // new stage, so it does not repeat on the next tick.
    if (_stage == Stage::Voting && CurrentStage() != _stage)
        UpdateButtonsAndLabels();
    UpdateClocks();
}

void VotingTierCell::UpdateClocks()
{
    const LocalizationManager& texts = *GetLocalizationManager();
    // The earlier end counts: with the tier ending at 5000, the challenge at 4600 and the time at
    // 4000, 600 seconds remain.
    const double remaining = std::min(_tierEndTime, _challengeEndTime) - GameTime::Current();
    _infoEndTimeLabel->SetText(EndText(texts, ToInt(remaining)));
    if (_stage == Stage::Voting)
        _voteCooldownLabel->SetText(VotingTimeText(texts, ToInt(RemainingVotingTime())));
}

void VotingTierCell::OnResultsAcknowledged(const VotingChallengeResultsAcknowledged& event)
{
    // Other tiers' results arrive here too and are ignored. For its own challenge the cell asks
    // the controller again, since the tier may now offer a different one.
    if (_challenge && event.ChallengeId == _challenge->ProfileId)
        Setup();
}

void VotingTierCell::SetHighlighted(bool highlighted)
{
    _highlightOutlineGO->SetActive(highlighted);
    Systems().GetGameState().GetUIState().MainMenu->DeselectVotingTier(false);
}

void VotingTierCell::OnApply()
{
    SetHighlighted(false);
    if (!_challenge)
        return;
    VotingController& voting = Systems().GetVotingController();
    // Tests the score and not _stage, because the Results stage also covers an overdue entry that
    // has no score to show.
    if (voting.IsScoreReady(*_challenge)) {
        OnVotingSubmissionSelectedTriggered(_challenge);
    } else if (!Submission()) {
        // The challenge is captured by value. A Setup while the popup is open may replace
        // _challenge, and the popup must still report the one it was opened for.
        const auto select = [this, challenge = _challenge] { OnVotingSubmissionSelectedTriggered(challenge); };
        Systems().GetUI().GetMenuManager().OpenMenu<RunwayChallengeDetailsPopup>()->Setup(_challenge, {this, select});
        // Only opening the details is reported as a tap, not viewing results or asking for an
        // overdue score.
        EventQueue::CallEvent(
            VotingChallengeTapped(this, AnalyticsUtility::GetVotingChallengeTappedData(*_challenge, Systems())));
    } else if (RemainingVotingTime() <= 0) {
        // The score is overdue, so its request has failed and nothing else would repeat it.
        voting.RefreshSubmissions();
    }
}

void VotingTierCell::RewardClicked()
{
    SetHighlighted(false);
    OnOpenRunwayRewardsTriggered(Profile());
}

void VotingTierCell::LeaderboardClicked()
{
    SetHighlighted(false);
    OnOpenRunwayLeaderboardTriggered(Profile());
}

} // namespace Quorvel::Game
