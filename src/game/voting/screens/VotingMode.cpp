/*
 * Runs the closet while a player dresses for a vote, from loading the challenge to submitting the
 * look. OnInitialize takes the controller's OngoingSubmission, and the later methods read the
 * requirements, the scores and the background from that one challenge. TrySubmit hands the worn
 * look to the controller, and on success ShowSubmission moves on to the next page and the popup
 * with the reward. The mini voting flag is fixed at the start and steers the scoring, the rewards
 * and the submission alike.
 */
#include "game/voting/screens/VotingMode.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "content/localization/LocalizationManager.h"
#include "core/events/EventQueue.h"
#include "core/prefs/GamePrefs.h"
#include "core/time/GameTime.h"
#include "core/utility/StringUtility.h"
#include "data/profiles/ProfileUtility.h"
#include "game/home/daily/screens/RewardsPageMenu.h"
#include "game/home/records/MainMenuState.h"
#include "game/voting/VotingAnalytics.h"
#include "game/voting/VotingController.h"
#include "game/voting/VotingLog.h"
#include "game/voting/VotingScoring.h"
#include "game/voting/records/VotingState.h"
#include "game/voting/screens/SubmittedVotingLookMenu.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

namespace {

void CrossFadeTo(SoundManager& audio, const std::string& music)
{
    audio.PlayMusicClip(music, true, true, true, 1, true, 1);
}

} // namespace

void ShopMenu::VotingMode::OnInitialize()
{
    // This mode keeps its own share of the challenge, so OnClose can still read it after
    // ShowSubmission has cleared the controller's pointer.
    _challenge = Systems().GetVotingController().OngoingSubmission;
    if (!_challenge)
        throw std::logic_error("The closet's voting mode needs an ongoing submission.");
    // Needs _challenge, because ChallengeId reads the profile id from it.
    _isMiniVoting = ProfileUtility::IsMiniVoting(Systems().GetProfileLinker(), ChallengeId());

    _menu->SetClothesStyles(_challenge->Styles);
    // For a mini vote the menu is given no apply reward at all, rather than an empty one.
    _menu->SetApplyRewards(_isMiniVoting ? std::nullopt : std::optional(_challenge->ApplyReward));
    _menu->SetRewards(_challenge->RunwayRewards);
    if (_challenge->HasCustomClosetSong())
        CrossFadeTo(Systems().GetAudio(), _challenge->CustomClosetSong);
}

void ShopMenu::VotingMode::OnViewLoaded()
{
    _menu->SetChallengeName(_challenge->Name);
    _menu->SetDescriptionLabel(_challenge->ClosetDescription);
    _menu->SetSubmitCost(EntryCost{&GameResource::Tickets, _challenge->Cost.Tickets});
}

void ShopMenu::VotingMode::LoadLayerBackground()
{
    LoadBackground(_challenge->BackgroundOrDefault());
    _menu->SetIsBackgroundDark(_challenge->DarkBackground);
}

void ShopMenu::VotingMode::OnClose()
{
    ChallengeMode::OnClose();
    // The main music comes back only if OnInitialize replaced it; otherwise it is left alone.
    if (_challenge->HasCustomClosetSong())
        CrossFadeTo(Systems().GetAudio(), SoundParameters::MainMusicClip());
}

int ShopMenu::VotingMode::ChallengeId() const
{
    return _challenge->ProfileId;
}

ShopMenu::StateInfo ShopMenu::VotingMode::AdditionalStateInfo() const
{
    StateInfo info{{"challenge", std::to_string(ChallengeId())}, {"isMiniVoting", _isMiniVoting ? "true" : "false"}};
    DescribeRequirements(info, _challenge->Requirements);
    return info;
}

int ShopMenu::VotingMode::SortComparer(const ClothesProfile& a, const ClothesProfile& b) const
{
    return _menu->SortClothesByRecommendedAndPrioritizedStyles(a, b);
}

ShopMenu::Strings ShopMenu::VotingMode::ChallengeBaseRequirements() const
{
    return _challenge->BaseRequirements;
}

void ShopMenu::VotingMode::UpdateRequirements()
{
    const VotingController& voting = Systems().GetVotingController();
    RequirementList met;
    // Called for the list it fills in: met then tells CreateRequirements which of the challenge's
    // requirements the worn look fulfils.
    voting.AreRequirementsSatisfiedForChallenge(*_challenge, _menu->WornLook().get(), met);
    _menu->SetRequirements(CreateRequirements(voting.GetRequirementDataForChallenge(_challenge.get()), met));
}

void ShopMenu::VotingMode::OpenFilteredShop(int index)
{
    // Ignores an index outside the list. With three requirements, 0 to 2 pass, while -1 and 3 do
    // nothing; std::ssize is signed, so the comparison has no trouble with negative numbers.
    if (index < 0 || index >= std::ssize(_menu->Requirements()))
        return;
    ChallengeMode::OpenFilteredShop(index);
    std::string title = StringUtility::Trim(Systems().GetLocalization().GetStringForKey("Common.Requirements"));
    // The shared text may end in a colon, which suits a label but not a title: "Requirements:"
    // becomes "Requirements".
    std::erase(title, ':');
    _menu->SetCurrentCategoryTitle(title);
    _menu->SetFilteringAvailable(false);
}

void ShopMenu::VotingMode::OpenShopForDesign()
{
    _menu->RequirementSelected();
}

ShopMenu::ShownBonuses ShopMenu::VotingMode::UpdateLookBonusScore(const PlayerLook& look)
{
    const VotingBonus bonus = Systems().GetVotingController().GetBonusScore(look, _isMiniVoting);
    const VotingScoring scoring = VotingScoring::For(Systems().GetParametersData(), _isMiniVoting);
    // The maximum is the sum of both parts: with 30 for recommended and 20 for unworn clothes, the
    // total is shown out of 50.
    _menu->SetBaseBonusScore({bonus.Total(), scoring.RecommendedMaxScore + scoring.UnwornMaxScore});
    _menu->SetRecommendedBonusScore({bonus.RecommendedScore, scoring.RecommendedMaxScore});
    _menu->SetUnwornBonusScore({bonus.UnwornScore, scoring.UnwornMaxScore});
    return {.Panel = true, .Recommended = true};
}

void ShopMenu::VotingMode::TrySubmit()
{
    // A mismatch is only logged. The submission still goes ahead with the flag that was fixed when
    // the closet opened.
    if (ProfileUtility::IsMiniVoting(Systems().GetProfileLinker(), ChallengeId()) != _isMiniVoting)
        VotingLog.W("Shop menu consistency issue! Minivoting shop becomes voting shop!");

    // When the controller refuses, nothing here closes the closet or changes the page; the player
    // stays, and the refusal is reported as a lack of tickets.
    _isSubmitted =
        Systems().GetVotingController().SubmitOutfit(_menu->WornLook(), _isMiniVoting, *_challenge, TimeInCloset());
    if (_isSubmitted)
        ShowSubmission();
    else
        EventQueue::CallEvent(VotingAnalytics::NotEnoughTickets(this, Systems(), *_challenge));
}

void ShopMenu::VotingMode::ShowSubmission()
{
    // Remembers the subtheme just played under its theme, and closes the theme details on the main
    // menu.
    if (_isMiniVoting) {
        Systems().GetGameState().GetUIState().MainMenu->CloseThemeDetails();
        const CareerPosition position = VotingAnalytics::PositionOf(Systems(), ChallengeId());
        GamePrefs::SetInt(GamePrefsParameter::LastPlayedSubthemeForTheme(position.ThemeId), position.SubthemeId);
    }
    Menus().HUD().AnimateResourceRefresh(GameResource::Tickets.Name, false);
    // The page behind is chosen first, and the popup is opened after it.
    RewardsPageMenu::OpenIfDueElseMainMenu(Systems());

    VotingController& voting = Systems().GetVotingController();
    const VotingState& state = voting.GetVotingState();
    // The controller records the submission, but the popup must open even if it did not.
    const auto submission = state.VotingSubmissions.GetOrDefault(ChallengeId());
    // The fallback drops the fraction of the current time: at 1000.9 the start is 1000, and a
    // duration of 600 makes the popup count down to 1600.
    const std::int64_t start = submission ? submission->StartTime : static_cast<std::int64_t>(GameTime::Current());
    Menus().OpenMenu<SubmittedVotingLookMenu>()->Setup(start, _challenge->GetDuration(state), _challenge->ApplyReward);
    // Cleared last, once the submission is done with. Another voting mode cannot start until a new
    // ongoing submission is set, as OnInitialize throws without one.
    voting.OngoingSubmission = nullptr;
}

} // namespace Quorvel::Game
