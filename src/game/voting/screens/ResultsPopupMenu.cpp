/*
 * Shows how a submitted look scored and what it won. Setup collects the reward and sets the
 * properties, whose names match the bindings of the view below, so the values reach its setters.
 * The collect button then only starts an animation: the view raises a signal, the menu answers in
 * Collect by handing over the HUD, and the view closes itself when the animation ends. OnClose
 * reports the acknowledgement and opens whatever comes next.
 */
#include "game/voting/screens/ResultsPopupMenu.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "content/assets/Address.h"
#include "content/assets/AsyncSprite.h"
#include "core/events/EventQueue.h"
#include "data/profiles/ProfileUtility.h"
#include "game/closet/character/CharacterCache.h"
#include "game/duels/DuelController.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/home/LevelController.h"
#include "game/home/records/MainMenuState.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingEvents.h"
#include "game/voting/records/VotingState.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "ui/menus/MenuManager.h"
#include "ui/widgets/progress/FillableStar.h"
#include "ui/widgets/rewards/QuorResourceAnimator.h"
#include "ui/widgets/rewards/RewardsLayout.h"
#include "ui/widgets/rewards/RewardsUtility.h"

namespace Quorvel::Game {

namespace {

constexpr double MaxStars = 5;
// The first sound plays after 0.25 s and the others follow 0.06 s apart, so five stars ring at
// 0.25, 0.31, 0.37, 0.43 and 0.49 s.
constexpr float FirstStarSoundDelay = 0.25f;
constexpr float StarSoundStep = 0.06f;

std::string ScoreText(double score)
{
    // Two decimals behind a fixed plus sign: 3.5 becomes +3.50 and 0 becomes +0.00.
    return Format("+{0:F2}", score);
}

} // namespace

void ResultsPopupMenu::Describe(Type<ResultsPopupMenu>& type)
{
    using Self = ResultsPopupMenu;
    type.Base<BaseGameMenu>()
        .Property("ThemeName", &Self::ThemeName)
        .Property("UnwornBonus", &Self::UnwornBonus)
        .Property("SeasonBonus", &Self::SeasonBonus)
        .Property("VotingResults", &Self::VotingResults)
        .Property("TotalResults", &Self::TotalResults)
        .Property("BackgroundAddress", &Self::BackgroundAddress)
        .Property("Rewards", &Self::Rewards)
        .Property("AddTrophy", &Self::AddTrophy)
        .Method("Collect", &Self::Collect);
}

void ResultsPopupMenu::Setup(const VotingChallengeProfile& challenge)
{
    VotingController& voting = Systems().GetVotingController();
    DuelController& career = Systems().GetDuelController();
    // Collecting erases the submission from the save.
    const std::shared_ptr<VotingEventState> state =
        voting.GetVotingState().VotingSubmissions.GetValue(challenge.ProfileId);
    // The shared pointer taken above keeps the submission alive through the collecting. It is
    // dereferenced unchecked, so the challenge must still have its submission when Setup is
    // called.
    Show(*state, voting.CollectVotingReward(challenge));
    SetBackgroundAddress(Address::Background(challenge.BackgroundOrDefault()));
    SetThemeName(challenge.Name);

    std::shared_ptr<DuelSubthemeProfile> subtheme;
    std::shared_ptr<DuelThemeProfile> theme;
    // Fills in the subtheme and the theme when it returns true. In that case the subtheme's name
    // replaces the challenge name set above, and the ids kept here let OnClose lead back to the
    // theme.
    if (ProfileUtility::IsMiniVoting(Systems().GetProfileLinker(), challenge.ProfileId, subtheme, theme)) {
        const std::shared_ptr<ThemeSetProfile> set = career.GetContainingSet(*theme);
        // A theme may belong to no set. The set id is then 0 while the theme id is still filled,
        // so OnClose tests the theme id.
        _setId = set ? set->ProfileId : 0;
        _themeId = theme->ProfileId;
        _subthemeId = subtheme->ProfileId;
        SetThemeName(subtheme->Name);
        // Asked before VotingEnded reports this challenge, so the answer describes the theme as it
        // stood until now.
        SetAddTrophy(!career.IsThemeCompleted(*theme));
    }
    career.VotingEnded(challenge);
}

void ResultsPopupMenu::Show(const VotingEventState& state, ResourceCollection reward)
{
    _challengeId = state.ChallengeId;
    _look = state.Look;
    // Takes the followers out of the local copy and leaves 0 behind. A reward of 50 coins and 120
    // followers puts 120 in _followers and hands only the coins to Rewards; OnClose announces the
    // followers.
    _followers = std::exchange(reward.Followers, 0);
    SetUnwornBonus(state.UnwornBonus);
    SetSeasonBonus(state.RecommendedBonus);
    SetVotingResults(state.VotingScore);
    SetTotalResults(state.TotalScore());
    SetRewards(reward);
}

void ResultsPopupMenu::OnViewLoaded()
{
    BaseGameMenu::OnViewLoaded();
    // The render is requested here because its receiver is the view, which Setup cannot count on
    // having yet. Without a look the avatar is left alone.
    if (_look)
        Systems().GetCharacterCache().GetRenderedLook(
            _look, CharacterRenderScope::BodySmall,
            {static_cast<ResultsPopupMenuView*>(View()), &ResultsPopupMenuView::ShowAvatar});
}

void ResultsPopupMenu::Collect()
{
    // Pays nothing, as Setup has collected the reward already. It passes the HUD to the view,
    // which has no reference of its own.
    static_cast<ResultsPopupMenuView*>(View())->AnimateRewards(Menus().HUD());
}

void ResultsPopupMenu::OnClose()
{
    EventQueue::CallEvent(VotingChallengeResultsAcknowledged(this, _themeId, _challengeId));
    // The notice is queued rather than shown at once, and no followers means no notice.
    if (_followers > 0)
        Systems().GetLevelController().TryOpenFollowersNotice(_followers, MenuDisplayMode::Queued, true);
    // A theme id of 0 means there is no theme to return to.
    if (_themeId != 0)
        Systems().GetGameState().GetUIState().MainMenu->OpenThemeDetails(_setId, _themeId, _subthemeId);
}

void ResultsPopupMenuView::Describe(Type<ResultsPopupMenuView>& type)
{
    using Self = ResultsPopupMenuView;
    type.Base<BaseMenuView>()
        .Field("themeNameLabel", &Self::_themeNameLabel)
        .Field("unwornBonusLabel", &Self::_unwornBonusLabel)
        .Field("seasonBonusLabel", &Self::_seasonBonusLabel)
        .Field("votingResultsLabel", &Self::_votingResultsLabel)
        .Field("totalResultsLabel", &Self::_totalResultsLabel)
        .Field("stars", &Self::_stars)
        .Field("rewardsLayout", &Self::_rewardsLayout)
        .Field("avatar", &Self::_avatar)
        .Field("background", &Self::_background)
        .Field("resourceAnimator", &Self::_resourceAnimator)
        .BindTo("ThemeName", &Self::SetThemeName)
        .BindTo("UnwornBonus", &Self::SetUnwornBonus)
        .BindTo("SeasonBonus", &Self::SetSeasonBonus)
        .BindTo("VotingResults", &Self::SetVotingResults)
        .BindTo("TotalResults", &Self::SetTotalResults)
        .BindTo("BackgroundAddress", &Self::SetBackgroundAddress)
        .BindTo("Rewards", &Self::SetRewards)
        .BindTo("AddTrophy", &Self::SetAddTrophy)
        .Method("OnCollectClicked", &Self::OnCollectClicked)
        .Event("OnCollectTriggered", &Self::OnCollectTriggered);
}

void ResultsPopupMenuView::SetUnwornBonus(double score)
{
    SetLabel(_unwornBonusLabel, ScoreText(score));
}

void ResultsPopupMenuView::SetSeasonBonus(double score)
{
    SetLabel(_seasonBonusLabel, ScoreText(score));
}

void ResultsPopupMenuView::SetVotingResults(double score)
{
    SetLabel(_votingResultsLabel, ScoreText(score));
}

void ResultsPopupMenuView::SetTotalResults(double score)
{
    SetLabel(_totalResultsLabel, ScoreText(score));
    // The stars receive the score as it is, while the sounds below are capped at five.
    _stars->SetProgress(static_cast<float>(score));
    float delay = FirstStarSoundDelay;
    // A star begun counts as a whole one: 3.1 gives four sounds, the last at 0.43 s, and 6.3 is
    // cut to 5 first.
    for (const std::string& sound : SoundParameters::StarRewardSounds(CeilToInt(std::min(score, MaxStars)))) {
        SoundManager::Create().PlayEffect(sound, 1, delay);
        delay += StarSoundStep;
    }
}

void ResultsPopupMenuView::SetBackgroundAddress(const std::string& address)
{
    if (!address.empty())
        _background->Show(address);
}

void ResultsPopupMenuView::SetRewards(const ResourceCollection& rewards)
{
    _rewardsLayout->Initialize(this, RewardsUtility::GetPopupAnimationCellData(rewards));
}

void ResultsPopupMenuView::SetAddTrophy(bool addTrophy)
{
    // Adds to the layout that SetRewards initializes. A false value does not take a trophy away
    // again.
    if (addTrophy)
        _rewardsLayout->AddTrophy();
}

void ResultsPopupMenuView::ShowAvatar(CharacterRenderController& render)
{
    // The fade starts only if the render could be put into the image; otherwise the avatar keeps
    // its present alpha.
    if (render.TryDisplayIn(_avatar))
        Tweens::Fade(*_avatar, 1, 0.2f);
}

void ResultsPopupMenuView::OnCollectClicked()
{
    // The flag is set by the first click and not cleared, so further clicks cannot start the
    // animation twice.
    if (!std::exchange(_isCollecting, true))
        OnCollectTriggered();
}

void ResultsPopupMenuView::AnimateRewards(HUDController& hud)
{
    // Closing hangs on the end of the animation, and the menu's OnClose follows from there.
    _resourceAnimator->Animate(hud, {this, &BaseMenuView::Close});
}

} // namespace Quorvel::Game
