#pragma once

#include "host/scene/Node.h"

namespace Quorvel::Host {
class Label;
}

namespace Quorvel::Game {

/// Writes into a label the number that a clip drives through "counterValue".
class CounterAnimationHelper final : public Component
{
public:
    static void Describe(Type<CounterAnimationHelper>& type);

private:
    void OnCreate() override { ShowValue(); }
    void OnLateUpdate() override;
    void ShowValue();

    Handle<Label> _label;
    float _counterValue = 0;
    std::string _numberFormat;
    float _oldCounterValue = 0;
};

} // namespace Quorvel::Game
