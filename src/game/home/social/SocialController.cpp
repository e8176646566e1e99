/*
 * Serves the community's top outfits from a list kept in the preferences, and asks the server for
 * a new one when that list is outdated. A request goes from GetSocialCommunityData through
 * FetchFreshData to the nested node, and the answer comes back through UpdateCache, which stores
 * the list before it calls back. Begin starts a refresh and, while the tab is still locked,
 * watches the player's level so that UnlockSocialTabEvent can be raised.
 */
#include "game/home/social/SocialController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "core/prefs/GamePrefs.h"
#include "core/time/GameTime.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "game/home/social/records/SocialEvents.h"
#include "game/voting/VotingController.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "net/QGSNode.h"
#include "ui/menus/BindingEngine.h"

namespace Quorvel::Game {

namespace {

CommunityTopOutfitCache LoadCache()
{
    try {
        if (const auto stored = GamePrefs::GetObject<CommunityTopOutfitCache>(GamePrefsParameter::SocialListCache))
            return *stored;
    } catch (const FormatError& error) {
        // Damaged preferences are only logged. The empty cache returned below counts as outdated,
        // so the first request goes to the server.
        GameLog::WarningFormat("The cached top outfits are damaged: {0}", error.what());
    }
    return {};
}

} // namespace

/// Asks the server for top outfits.
class SocialController::QGSSocialNode final : public QGSNode
{
public:
    /// A refusal calls back with an empty list.
    void GetSocialCommunityData(const std::vector<int>& events, const OutfitsCallback& callback)
    {
        // With no challenge to ask about, nothing is sent and the callback is not called.
        if (events.empty())
            return;
        const auto onAnswer = [callback](const WorkerResponse& response) {
            callback(OnSocialCommunityDataReceived(response));
        };
        EventQueue::CallEvent(SocialCommunityDataRequest(this, events, {this, onAnswer}));
    }

private:
    static TopOutfits OnSocialCommunityDataReceived(const WorkerResponse& response)
    {
        TopOutfits outfits;
        if (response.Status() != StatusType::OK)
            return outfits;
        for (const PayloadValue& entry : response.Data.GetOrDefault<PayloadList>("communityData")) {
            // Entries that are not maps are skipped, so the list can be shorter than the answer's.
            if (const auto* fields = entry.TryAs<PayloadMap>()) {
                const auto& outfit = outfits.emplace_back(std::make_shared<CommunityTopOutfitData>(*fields));
                outfit->ChangeAvatarLookIfNull(outfit->OutfitLook);
            }
        }
        return outfits;
    }
};

void SocialController::Describe(Type<SocialController>& type)
{
    type.Base<Object>().BindTo("InfluencerLevel", &SocialController::SetRunwayUnlockFeatureTrigger,
                               PLAYER_STATE_SOURCE_ID);
}

SocialController::SocialController(GameSystemProvider& systems)
    : _systems(systems), _node(std::make_unique<QGSSocialNode>()), _cache(LoadCache())
{
}

// Defined here because the header only declares the node and the binding engine, and unique_ptr
// needs the complete types to delete them.
SocialController::~SocialController() = default;

void SocialController::Begin()
{
    RefreshCache();
    _isValid = true;
    _unlockWatch.reset();
    if (!IsUnlocked())
        _unlockWatch =
            BindingEngine::InitializeGeneric(*this, _systems.GetGameState().Player(), PLAYER_STATE_SOURCE_ID);
}

bool SocialController::IsUnlocked() const
{
    return _systems.GetParametersData().SocialRequirementsCollection.IsSatisfied(_systems);
}

// The new level itself is ignored: the requirements are checked again, and the watch stays bound
// until they are met.
void SocialController::SetRunwayUnlockFeatureTrigger(int)
{
    if (!IsUnlocked())
        return;
    EventQueue::CallEvent(UnlockSocialTabEvent(this));
    _unlockWatch->Unbind();
}

void SocialController::GetSocialCommunityData(OutfitsCallback callback)
{
    if (_cache.IsOutdated(_systems.GetParametersData().RefreshTimeForSocialCache))
        FetchFreshData(std::move(callback));
    else
        callback(_cache.Outfits);
}

std::vector<int> SocialController::GetRelevantSocialEvents() const
{
    // This is a copy, so sorting it leaves the manager's list alone. The returned ids follow this
    // tier order.
    auto tiers = _systems.GetProfileManager().GetAllProfiles<VotingTierProfile>();
    std::ranges::stable_sort(tiers, [](const auto& first, const auto& second) {
        return VotingController::TierOrderComparer(*first, *second) < 0;
    });

    const double now = GameTime::Current();
    std::vector<int> events;
    for (const auto& tier : tiers) {
        RecurringDateInterval interval;
        if (!tier->IsIntervalActive(now, interval))
            interval = tier->ClosestIntervalByEndTime();
        // With an interval that ends at 1000 and a period of 200, the tier counts while the time
        // is below 1200 and drops out at 1200 itself.
        const auto shownUntil = interval.EndTime() + _systems.GetParametersData().TierDeactivationPeriod;

        VotingController::Challenge challenge;
        int start = 0;
        if (_systems.GetVotingController().GetDisplayableLeaderboardChallengeForTier(tier.get(), challenge, start) &&
            now < static_cast<double>(shownUntil))
            events.push_back(challenge->ProfileId);
    }
    return events;
}

void SocialController::FetchFreshData(OutfitsCallback callback)
{
    _node->GetSocialCommunityData(GetRelevantSocialEvents(),
                                  {this, [this, callback](const TopOutfits& list) { UpdateCache(list, callback); }});
}

void SocialController::UpdateCache(const TopOutfits& outfits, const OutfitsCallback& callback)
{
    // A refusal arrives as an empty list, which replaces the old one and counts as outdated, so
    // the next request asks again.
    _cache.Update(ToInt(GameTime::Current()), outfits);
    GamePrefs::SetObject(GamePrefsParameter::SocialListCache, _cache);
    // The callback receives a reference to the kept list, whose contents the next update replaces.
    callback(_cache.Outfits);
}

} // namespace Quorvel::Game
