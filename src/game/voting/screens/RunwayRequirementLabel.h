#pragma once

#include "core/model/QuorBehaviour.h"

namespace Quorvel::Host {
class Label;
}

namespace Quorvel::Game {

class AsyncSprite;
class ChallengeRequirement;
class ClothesProfile;
class GameSystemProvider;

/// A requirement by name, with a swatch of the design that it asks for or a way to see the garment.
class RunwayRequirementLabel final : public QuorBehaviour
{
public:
    static void Describe(Type<RunwayRequirementLabel>& type);

    void Initialize(const ChallengeRequirement& requirement, GameSystemProvider& systems);

private:
    void OnInfoButtonClicked();

    Handle<Label> _label;
    Handle<AsyncSprite> _filterIcon;
    Handle<Node> _infoButton;
    GameSystemProvider* _systems = nullptr;
    std::shared_ptr<ClothesProfile> _item;
};

} // namespace Quorvel::Game
