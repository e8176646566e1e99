#pragma once

#include "app/IGameSystem.h"
#include "game/home/social/records/CommunityTopOutfitData.h"
#include "host/base/Delegate.h"

namespace Quorvel::Game {

class BindingEngine;
class GameSystemProvider;

/// Keeps the community's top outfits for the social page, and raises UnlockSocialTabEvent when a new level opens it.
class SocialController final : public Object, public IGameSystem
{
public:
    using OutfitsCallback = Action<const TopOutfits&>;

    static void Describe(Type<SocialController>& type);

    explicit SocialController(GameSystemProvider& systems);
    ~SocialController() override;

    void Begin() override;
    void End() override { _isValid = false; }
    bool IsValid() const override { return _isValid; }
    bool IsUnlocked() const override;

    /// Calls back at once while the cached list is fresh, and otherwise when the server answers. Offline, or with no
    /// finished challenge to ask about, that is never.
    void GetSocialCommunityData(OutfitsCallback callback);
    void RefreshCache() { GetSocialCommunityData({}); }

private:
    class QGSSocialNode;

    static constexpr int PLAYER_STATE_SOURCE_ID = 1;

    void SetRunwayUnlockFeatureTrigger(int);
    /// The last finished challenge of each tier that is open, or has only just closed.
    std::vector<int> GetRelevantSocialEvents() const;
    void FetchFreshData(OutfitsCallback callback);
    void UpdateCache(const TopOutfits& outfits, const OutfitsCallback& callback);

    GameSystemProvider& _systems;
    const std::unique_ptr<QGSSocialNode> _node;
    CommunityTopOutfitCache _cache;
    std::unique_ptr<BindingEngine> _unlockWatch;
    bool _isValid = false;
};

} // namespace Quorvel::Game
