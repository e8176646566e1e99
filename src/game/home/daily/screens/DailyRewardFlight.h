#pragma once

#include "host/motion/Tween.h"
#include "host/scene/Node.h"

namespace Quorvel::Host {
class Label;
}

namespace Quorvel::Game {

class AsyncSprite;
class GameSystemProvider;
class ResourceCollection;

/// One collected reward, which is shown off and then flies into the HUD. It is destroyed when it has landed, after its
/// counter has risen and the callback has run.
class DailyRewardFlight final : public Component
{
public:
    static void Describe(Type<DailyRewardFlight>& type);

    /// Shown where it is.
    void AnimateCollectThumb(const ResourceCollection& reward, GameSystemProvider& systems, Action<> onLanded);
    /// Shown in the middle of the page.
    void AnimateTickets(int amount, GameSystemProvider& systems, Action<> onLanded);

private:
    void Show(const ResourceCollection& reward);
    Tween AnimateCollectLabel(float scale, float stay) const;
    void Land(const Sequence& flight, const ResourceCollection& reward, GameSystemProvider& systems, Action<> onLanded);

    Handle<AsyncSprite> _picture;
    Handle<Label> _amountLabel;
    Handle<Node> _effects;
};

} // namespace Quorvel::Game
