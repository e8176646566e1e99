#pragma once

#include "core/model/QuorBehaviour.h"

namespace Quorvel::Host {
class CanvasGroup;
class Label;
} // namespace Quorvel::Host

namespace Quorvel::Game {

/// A badge with a number, which is not seen at 0.
class FilterCounter final : public QuorBehaviour
{
public:
    static void Describe(Type<FilterCounter>& type);

    void UpdateCounterLabel(int value);

private:
    Handle<Label> _counterLabel;
    /// Turns the fader transparent, so that the badge keeps its room, where it would deactivate its node.
    bool _justHideOnZero = true;
    Handle<CanvasGroup> _notificationFader;
};

} // namespace Quorvel::Game
