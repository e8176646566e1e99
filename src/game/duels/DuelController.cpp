/*
 * Runs a duel from start to payout. StartNewDuel creates the active duel and obtains opponents,
 * the look and then the opponent are added, AddOutcomeToActiveDuel scores it, and
 * ApplyOutcomeForActiveDuel pays and clears it. The steps must keep this order, because each reads
 * what earlier ones left in the active duel. The prefs remember which items were unworn, so that
 * scoring again after a restart still grants their bonus. Begin loads and End saves a separate
 * file of subthemes for completed themes.
 */
#include "game/duels/DuelController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/codec/JSONDecoder.h"
#include "core/codec/JSONEncoder.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "core/prefs/GamePrefs.h"
#include "core/utility/CollectionUtility.h"
#include "core/utility/FileUtility.h"
#include "data/analytics/AnalyticsUtility.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "game/duels/DuelEvents.h"
#include "game/duels/QGSDuelNode.h"
#include "game/duels/records/DuelBotProfile.h"
#include "game/duels/records/DuelChallengeProfile.h"
#include "game/duels/records/DuelState.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/home/LevelController.h"
#include "host/base/Numbers.h"
#include "host/device/Device.h"
#include "host/device/FileWriter.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<DuelController>({0.5f, 0.8f, 0.4f});

// Loading and saving share this key; changing it would leave the data in existing files unread.
constexpr char SubthemesKey[] = "subthemesForCompletedThemes";

std::filesystem::path DuelDataPath()
{
    return Device::DataFolder() / "DuelData";
}

PrefsParameter WasUnwornKey(const Duel& duel)
{
    return GamePrefsParameter::WasUnwornForActiveDuel(duel.Challenge->ProfileId);
}

/// What was new when this duel was first scored, if a restart interrupted it.
std::vector<int> RecallUnworn(const Duel& duel)
{
    std::vector<int> ids;
    if (!GamePrefs::HasKey(WasUnwornKey(duel)))
        return ids;
    try {
        // The prefs hold a bare array such as [12,40]. It is wrapped in an object because the
        // decoder reads values by key.
        JSONDecoder("{\"ids\":" + GamePrefs::GetString(WasUnwornKey(duel)) + "}").Get("ids", ids);
    } catch (const std::exception& error) {
        Logger.W("The interrupted duel's unworn items cannot be read: {0}", error.what());
    }
    return ids;
}

void RememberUnworn(const Duel& duel, const InventoryState& inventory)
{
    std::vector<int> ids = duel.PlayerLook->Clothes.Items();
    std::erase_if(ids, [&](int id) { return inventory.IsWorn(id); });
    // An empty list is not stored, so a new key appears only when something in the look was
    // unworn.
    if (!ids.empty())
        GamePrefs::SetString(WasUnwornKey(duel), "[" + CollectionUtility::ListToString(ids, ",") + "]");
}

} // namespace

DuelController::DuelController(GameSystemProvider& systems)
    : _systems(systems), _qgsNode(std::make_unique<QGSDuelNode>(*this))
{
}

// Defined here because the unique_ptr needs the complete QGSDuelNode type to destroy it.
DuelController::~DuelController() = default;

void DuelController::Begin()
{
    // Cleared first, so no requirement from earlier profiles survives. Entries are keyed by their
    // text, so challenges with the same requirement text share one.
    _requirementCache.Clear();
    for (const auto& challenge : Profiles().GetAllProfiles<DuelChallengeProfile>())
        for (const std::string& text : challenge->Requirements)
            _requirementCache.SetValue(text, ChallengeRequirement(_systems, text));

    // Later steps use the duel's challenge, subtheme and theme without checking them, so a saved
    // duel that cannot be linked to its profiles must go before play begins.
    if (State().ActiveDuel && !State().ActiveDuel->UpdateProfiles(Profiles())) {
        Logger.W("The saved duel is dropped: its challenge, subtheme or theme is unknown.");
        ClearActiveDuel();
    }

    LoadDuelData();
    RefreshDuelsWon();
    _isValid = true;
}

void DuelController::End()
{
    _qgsNode->CancelTimeout();
    SaveDuelData();
    _isValid = false;
}

void DuelController::LoadDuelData()
{
    try {
        // Empty text leaves the map as it is. Unreadable text costs only this data, since the
        // error is logged and Begin carries on.
        if (const std::string text = FileUtility::LoadFile(DuelDataPath()); !text.empty())
            JSONDecoder(text).Get(SubthemesKey, _subthemesForCompletedThemes);
    } catch (const std::exception& error) {
        Logger.W("The duel data cannot be read: {0}", error.what());
    }
}

void DuelController::SaveDuelData() const
{
    JSONEncoder encoder(false);
    encoder.Add(SubthemesKey, _subthemesForCompletedThemes);
    try {
        // Failures can arrive in two ways, as an argument to the callback or as an exception from
        // the call itself. The callback captures nothing, so it does not depend on this controller
        // still existing.
        FileWriter::Shared().Write(DuelDataPath(), encoder.GetStoredString(false),
                                   [](const std::system_error* failure) {
                                       if (failure)
                                           Logger.W("The duel data cannot be written: {0}", failure->what());
                                   });
    } catch (const std::exception& error) {
        Logger.W("The duel data cannot be written: {0}", error.what());
    }
}

void DuelController::StartNewDuel(std::shared_ptr<DuelThemeProfile> theme,
                                  std::shared_ptr<DuelSubthemeProfile> subtheme,
                                  std::shared_ptr<DuelChallengeProfile> challenge)
{
    if (challenge->PrimaryTags.empty() && challenge->SecondaryTags.empty())
        Logger.W("Challenge {0} has no tags, so only bonuses and luck decide it.", challenge->ProfileId);

    State().ActiveDuel = std::make_shared<Duel>(theme, subtheme, challenge);
    // A challenge for bots only gets its bot at once, until its subtheme is completed; replays
    // after that request opponents like any other challenge.
    if (!challenge->OnlyBots || IsSubthemeCompleted(*subtheme))
        _qgsNode->RequestOpponents(*challenge);
    else
        DuelsReceived(challenge->ProfileId, true);
    _subthemesForCompletedThemes.Remove(theme->ProfileId);
}

void DuelController::DuelsReceived(int challengeId, bool loadBots)
{
    const auto& duel = State().ActiveDuel;
    // Opponents may arrive after the duel was cleared or replaced, so a reply for another
    // challenge is ignored.
    if (!duel || !duel->Challenge || duel->Challenge->ProfileId != challengeId)
        return;
    if (loadBots)
        LoadBotForChallenge(challengeId);
    EventQueue::CallEvent(AvailableDuelsUpdated(this, {challengeId}));
}

void DuelController::LoadBotForChallenge(int challengeId)
{
    auto bots = Profiles().GetProfiles<DuelBotProfile>(
        [&](const DuelBotProfile& bot) { return bot.Look && std::ranges::count(bot.Challenges, challengeId) > 0; });
    if (bots.empty()) {
        // The player may have paid already, so somebody has to turn up.
        Logger.W("No bot with a look lists challenge {0}.", challengeId);
        bots = Profiles().GetProfiles<DuelBotProfile>([](const DuelBotProfile& bot) { return bot.Look != nullptr; });
    }

    const auto bot = CollectionUtility::RandomElement(bots);
    // If there is no bot with a look at all, an opponent with an empty name and an empty look is
    // added, so the duel can still go on.
    const std::string name = bot ? bot->Name : "";
    State().AddOpponentForChallenge(
        challengeId, std::make_shared<DuelOpponentState>(name, name, bot ? bot->Look : std::make_shared<PlayerLook>()));
}

void DuelController::AddLookToActiveDuel(std::shared_ptr<PlayerLook> look)
{
    // The pointer is copied here and moved on the next line, so the duel and the player state
    // share one look.
    ActiveDuel().PlayerLook = look;
    _systems.GetGameState().Player().SetLastSubmittedPlayerLook(std::move(look));
}

std::shared_ptr<DuelOpponentState>
DuelController::GetNextOpponentForChallenge(const DuelChallengeProfile& challenge) const
{
    return State().GetOpponentForChallenge(challenge.ProfileId);
}

void DuelController::AddOpponentToActiveDuel(std::shared_ptr<DuelOpponentState> opponent)
{
    Duel& duel = ActiveDuel();
    duel.Opponent = std::move(opponent);
    // Needs the player's look, so AddLookToActiveDuel must have run. It also has to come before
    // scoring, which marks these items as worn.
    duel.UnwornItemsCount = AnalyticsUtility::CountUnwornItems(duel.PlayerLook->Clothes.Items(), _systems);
    _qgsNode->StartDuel(duel);
    // From here on, OnDuelLoopStart keeps the duel instead of dropping it.
    duel.IsLocked = true;
}

DuelController::Rounds DuelController::AddOutcomeToActiveDuel()
{
    Duel& duel = ActiveDuel();
    InventoryState& inventory = _systems.GetGameState().Inventory();
    // If an earlier scoring of this duel was interrupted, its new items are already marked as
    // worn. Unmarking them first lets them earn the unworn bonus again.
    inventory.UnmarkWorn(RecallUnworn(duel));

    duel.Outcome = GetFullOutcome(*duel.PlayerLook, *duel.Opponent->OpponentLook(), *duel.Challenge);
    duel.UserScore = {.Base = GetBaseScoreFromPoints(duel.UserBasePoints()),
                      .Unworn = GetUnwornScoreFromPoints(duel.UserUnwornPoints())};
    Logger.I("Duel outcome: BASE: {0:n2}, UNWORN: {1:n2}, RECOMMENDED: {2:n2}", duel.UserScore.Base,
             duel.UserScore.Unworn, duel.UserScore.Recommended);

    // Must come before SetAsWorn; afterwards each item would count as worn and there would be
    // nothing left to remember.
    RememberUnworn(duel, inventory);
    inventory.SetAsWorn(*duel.PlayerLook);
    SendDuelRoundEvent(duel);
    return duel.Outcome;
}

void DuelController::SendDuelRoundEvent(const Duel& duel) const
{
    EventQueue::CallEvent(DuelRoundPlayedEvent(this, _systems, duel));
}

ResourceCollection DuelController::ApplyOutcomeForActiveDuel()
{
    const Duel& duel = ActiveDuel();
    const ScoringStruct& parts = duel.UserScore;
    // The parts are summed before rounding: 2.4 and 1.3 make 3.7 and give 4, while rounding each
    // would give 3.
    const int score = RoundToInt(static_cast<float>(parts.Base + parts.Recommended + parts.Unworn));
    const bool didWin = duel.IsWon();

    // Before the progress: the duel that completes a subtheme is not a replay of it.
    const ResourceCollection rewards = GetResourcesForScore(score, didWin);
    if (didWin)
        ActiveDuelWon();
    State().UpdateRecentDuels(didWin, Tunables().SavedDuelOutcomes);
    State().RemoveOpponentForChallenge(duel.Challenge->ProfileId);

    _systems.GetGameState().Give(rewards);
    _systems.GetLevelController().TryOpenFollowersNotice(rewards.Followers, MenuDisplayMode::Queued, true);
    _qgsNode->EndDuel(duel, didWin, rewards);

    // The key is built from the duel's challenge, so it is deleted before the duel is cleared.
    // Otherwise the next duel on this challenge would unmark items that have been worn since.
    GamePrefs::Delete(WasUnwornKey(duel));
    ClearActiveDuel();
    return rewards;
}

void DuelController::OnDuelLoopStart()
{
    // A duel without an opponent is not locked yet and is dropped here, while a locked one is kept
    // so that it can be finished.
    if (State().ActiveDuel && !State().ActiveDuel->IsLocked)
        ClearActiveDuel();
}

void DuelController::ClearActiveDuel()
{
    State().ActiveDuel = nullptr;
}

const ChallengeRequirement* DuelController::TryGetChallengeRequirement(const std::string& text) const
{
    return _requirementCache.Find(text);
}

ChallengeRequirement::List DuelController::GetRequirementDataForChallenge(const DuelChallengeProfile* challenge) const
{
    return challenge ? ChallengeRequirement::ParseAll(_systems, challenge->Requirements) : ChallengeRequirement::List();
}

bool DuelController::AreRequirementsSatisfiedForChallenge(const DuelChallengeProfile& challenge, const PlayerLook* look,
                                                          ChallengeRequirement::List& met) const
{
    const ChallengeRequirement::List all = GetRequirementDataForChallenge(&challenge);
    // The caller's list is replaced, not extended. A missing look is tested as one without
    // clothes, and a challenge without requirements is satisfied, because all_of is true for an
    // empty list.
    met =
        ChallengeRequirement::MetBy(all, look ? Profiles().GetProfiles<ClothesProfile>(look->Clothes) : ClothesList());
    return std::ranges::all_of(all, [&](const auto& each) { return std::ranges::count(met, each) > 0; });
}

DuelState& DuelController::State() const
{
    return _systems.GetGameState().Duel();
}

const ProfileManager& DuelController::Profiles() const
{
    return _systems.GetProfileManager();
}

const ParametersData& DuelController::Tunables() const
{
    return _systems.GetParametersData();
}

Duel& DuelController::ActiveDuel() const
{
    // Callers get an exception instead of a null to check. Do not keep the returned reference past
    // ClearActiveDuel or StartNewDuel, which let go of the duel it refers to.
    if (!State().ActiveDuel)
        throw std::logic_error("No duel is in progress.");
    return *State().ActiveDuel;
}

} // namespace Quorvel::Game
