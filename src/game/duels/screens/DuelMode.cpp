/*
 * Fits the closet to the duel in progress: it shows the challenge's tags, cost and background,
 * rates the look being worn, and submits it. The active duel is fetched once in OnInitialize and
 * shared by the other methods, which use it without checking. TrySubmit takes the stamina, stores
 * the look in the duel and then opens the page that plays it.
 */
#include "game/duels/screens/DuelMode.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "core/events/EventQueue.h"
#include "core/prefs/GamePrefs.h"
#include "data/player/PlayerState.h"
#include "data/tunables/ParametersData.h"
#include "game/duels/DuelController.h"
#include "game/duels/DuelEvents.h"
#include "game/duels/records/DuelChallengeProfile.h"
#include "game/duels/records/DuelState.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/screens/DuelMenu.h"
#include "game/home/screens/TopHUDView.h"
#include "host/base/Numbers.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

namespace {

constexpr float MusicFadeOut = 1.1f;
constexpr float MusicDelay = 0.2f;

} // namespace

void ShopMenu::DuelMode::OnInitialize()
{
    _activeDuel = Systems().GetGameState().Duel().ActiveDuel;
    // Failing here lets the rest of the class dereference _activeDuel freely.
    if (!_activeDuel)
        throw std::logic_error("The closet was opened for a duel, but none is in progress.");
    _menu->SetApplyRewards({});
    _menu->SetRewards({});
}

void ShopMenu::DuelMode::OnViewLoaded()
{
    const DuelChallengeProfile& challenge = *_activeDuel->Challenge;
    _menu->SetPrimaryTags(challenge.PrimaryTags);
    _menu->SetSecondaryTags(challenge.SecondaryTags);
    _menu->SetChallengeName(_activeDuel->Subtheme->Name);
    _menu->SetDescriptionLabel(challenge.ClosetDescription);
    // The cost on display is the same challenge value that TrySubmit takes, so the two have to
    // change together.
    _menu->SetSubmitCost(EntryCost{&GameResource::Stamina, challenge.Stamina});
}

void ShopMenu::DuelMode::LoadLayerBackground()
{
    LoadBackground(_activeDuel->BackgroundId());
    _menu->SetIsBackgroundDark(_activeDuel->IsBackgroundDark());
}

int ShopMenu::DuelMode::ChallengeId() const
{
    return _activeDuel->Challenge->ProfileId;
}

ShopMenu::StateInfo ShopMenu::DuelMode::AdditionalStateInfo() const
{
    StateInfo info{{"theme", std::to_string(_activeDuel->Theme->ProfileId)},
                   {"subtheme", std::to_string(_activeDuel->Subtheme->ProfileId)},
                   {"challenge", std::to_string(ChallengeId())}};
    // Adds the challenge's requirements to the three ids already in the map.
    DescribeRequirements(info, _activeDuel->Challenge->Requirements);
    return info;
}

int ShopMenu::DuelMode::SortComparer(const ClothesProfile& a, const ClothesProfile& b) const
{
    return _menu->SortClothesByTagFitness(a, b);
}

ShopMenu::Strings ShopMenu::DuelMode::ChallengeBaseRequirements() const
{
    return _activeDuel->Challenge->BaseRequirements;
}

void ShopMenu::DuelMode::UpdateRequirements()
{
    const DuelController& duels = Systems().GetDuelController();
    const DuelChallengeProfile& challenge = *_activeDuel->Challenge;
    // The list starts empty and the call fills it with the requirements the worn look meets. They
    // are then set against the challenge's full list, so unmet ones can be shown too.
    RequirementList met;
    duels.AreRequirementsSatisfiedForChallenge(challenge, _menu->WornLook().get(), met);
    _menu->SetRequirements(CreateRequirements(duels.GetRequirementDataForChallenge(&challenge), met));
}

ShopMenu::ShownBonuses ShopMenu::DuelMode::UpdateLookBonusScore(const PlayerLook& look)
{
    const DuelController& duels = Systems().GetDuelController();
    const std::vector<ScoringStruct> rounds = duels.CalculatePointsForLook(look, *_activeDuel->Challenge).Values();
    // Base points are added up over the rounds as doubles and converted once at the end, so
    // fractions count: three rounds of 10.4 reach ToInt as 31.2.
    double base = 0;
    for (const ScoringStruct& round : rounds)
        base += round.Base;

    const ParametersData& parameters = Systems().GetParametersData();
    _menu->SetBaseBonusScore({duels.GetBaseScoreFromPoints(ToInt(base)), parameters.DuelMaxBaseScore});
    // Unworn points are read from the first round and not summed, so there must be at least one
    // round. If the rounds hold 5 unworn points each, 5 go into the score.
    _menu->SetUnwornBonusScore(
        {duels.GetUnwornScoreFromPoints(ToInt(rounds.front().Unworn)), parameters.DuelUnwornMaxScore});
    return {.Panel = true, .Recommended = false};
}

void ShopMenu::DuelMode::TrySubmit()
{
    // Keeps a second tap from paying twice. The flag takes the result of the payment, so a player
    // short of stamina can try again later.
    if (_isSubmitted)
        return;
    const Duel& duel = *_activeDuel;
    _isSubmitted = Systems().GetGameState().Player().Take(ResourceCollection({.Stamina = duel.Challenge->Stamina}));
    if (!_isSubmitted)
        return EventQueue::CallEvent(PVPNoStaminaEvent(this, Systems(), duel));

    // The duel cannot be left by going back, so the closet's back action is dropped once the
    // stamina is paid. The top section may be absent from the HUD.
    if (auto* top = Menus().HUD().TryGetSection<TopHUDView>())
        top->ResetBackCallback();
    Menus().HUD().AnimateResourceRefresh(GameResource::Stamina.Name);

    // The look has to be in the duel before the page that plays it opens.
    Systems().GetDuelController().AddLookToActiveDuel(_menu->WornLook());
    // Stored per theme: playing subtheme 12 of theme 3 writes 12 under theme 3's key, replacing
    // the one before.
    GamePrefs::SetInt(GamePrefsParameter::LastPlayedSubthemeForTheme(duel.Theme->ProfileId), duel.Subtheme->ProfileId);
    Menus().OpenPage<DuelMenu>();
    // The clip loops as the single music track, with a fade-in of zero length, the fade-out above
    // and a short delay.
    Systems().GetAudio().PlayMusicClip(SoundParameters::DuelMusicClip, true, true, true, 0, true, MusicFadeOut,
                                       MusicDelay);
    EventQueue::CallEvent(DuelSubmitOutfitEvent(this, Systems(), duel, TimeInCloset()));
}

} // namespace Quorvel::Game
