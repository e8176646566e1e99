#pragma once

#include "core/model/QuorBehaviour.h"

namespace Quorvel::Host {
class Label;
}

namespace Quorvel::Game {

class AsyncSprite;
class GameResource;

/// The offer of a rewarded video, with what it pays. Its file is UI.Store.AdBanner.
class AdBanner final : public QuorBehaviour
{
public:
    static void Describe(Type<AdBanner>& type);

    void SetResource(const GameResource& kind);
    void SetAmount(int amount);

private:
    Handle<AsyncSprite> _icon;
    Handle<Label> _amountLabel;
};

} // namespace Quorvel::Game
