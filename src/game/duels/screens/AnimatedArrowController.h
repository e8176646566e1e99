#pragma once

#include "core/model/QuorBehaviour.h"

namespace Quorvel::Host {
class Animator;
}

namespace Quorvel::Game {

/// An arrow that turns over when a button calls Toggle. Its node has an animator such as Motion.Arrow.
class AnimatedArrowController final : public QuorBehaviour
{
public:
    static void Describe(Type<AnimatedArrowController>& type);

    void Toggle();

private:
    void OnCreate() override;

    Handle<Animator> _animator;
};

} // namespace Quorvel::Game
