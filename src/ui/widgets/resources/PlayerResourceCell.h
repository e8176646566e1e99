#pragma once

#include "core/model/QuorBehaviour.h"

namespace Quorvel::Host {
class Animator;
class CanvasGroup;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class AsyncSprite;
class BaseDelayedValueLabel;

/// A counter of the player's wallet. New amounts wait until a refresh, so that it can rise as a reward lands on it.
class PlayerResourceCell final : public QuorBehaviour
{
public:
    static void Describe(Type<PlayerResourceCell>& type);

    /// An immediate refresh shows this amount, and drops those that were waiting.
    void SetAmount(int value, bool refreshImmediately);
    void SetAmountDivided(int value1, int value2, bool refreshImmediately);
    /// To the oldest waiting amount or, when full, to the newest.
    void Refresh(bool animated, bool fullQueuedRefresh);
    /// The same with the animator's "Collect".
    void AnimateCellRefresh(bool fullQueuedRefresh);

    void SetIcon(const std::string& resourceType);
    void ToggleNew(bool showNew);

private:
    void SetText(std::string text, bool refreshImmediately);

    Handle<BaseDelayedValueLabel> _amountLabel;
    Handle<AsyncSprite> _icon;
    Handle<CanvasGroup> _newIndicator;
    Handle<Animator> _animator;
};

} // namespace Quorvel::Game
