#pragma once

#include "core/model/QuorBehaviour.h"
#include "host/base/Signal.h"

#include <string>

namespace Quorvel::Game {

/// Turns the calls of an animator into signals. Views read the int 0 as "opened" and 1 as "closed".
class AnimationEventListener final : public QuorBehaviour
{
public:
    static void Describe(Type<AnimationEventListener>& type);

    Signal<> OnEventTriggered;
    Signal<const std::string&> OnStringEventTriggered;
    Signal<int> OnIntEventTriggered;
    Signal<Node*> OnSceneObjectEventTriggered;
    Signal<float> OnFloatEventTriggered;

    void TriggerEvent() { OnEventTriggered(); }
    void TriggerStringEvent(const std::string& text) { OnStringEventTriggered(text); }
    void TriggerIntEvent(int code) { OnIntEventTriggered(code); }
    void TriggerSceneObjectEvent(Handle<Node> node) { OnSceneObjectEventTriggered(node); }
    void TriggerFloatEvent(float value) { OnFloatEventTriggered(value); }
};

} // namespace Quorvel::Game
