/*
 * Registers the five trigger methods under their names, so that they can be called by name; each
 * of them passes its argument straight on to the matching signal, and nothing is kept between
 * calls.
 */
#include "ui/widgets/motion/AnimationEventListener.h"

#include "host/base/Type.h"
#include "host/scene/Node.h"

namespace Quorvel::Game {

void AnimationEventListener::Describe(Type<AnimationEventListener>& type)
{
    type.Base<QuorBehaviour>()
        .Method("TriggerEvent", &AnimationEventListener::TriggerEvent)
        .Method("TriggerStringEvent", &AnimationEventListener::TriggerStringEvent)
        .Method("TriggerIntEvent", &AnimationEventListener::TriggerIntEvent)
        .Method("TriggerSceneObjectEvent", &AnimationEventListener::TriggerSceneObjectEvent)
        .Method("TriggerFloatEvent", &AnimationEventListener::TriggerFloatEvent);
}

} // namespace Quorvel::Game
