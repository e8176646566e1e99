#pragma once

#include "host/base/Signal.h"
#include "ui/menus/BaseGameMenuCell.h"

namespace Quorvel::Host {
class Animator;
}

namespace Quorvel::Game {

class AnimationEventListener;
class AsyncSprite;
class CollectionProfile;

/// The card on the home page for the collection last completed. Its data is that collection, or nothing to close it.
class CollectionCompleteNotification final : public BaseGameMenuCell
{
public:
    static void Describe(Type<CollectionCompleteNotification>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;

    Signal<const std::shared_ptr<CollectionProfile>&> OnCollectionCompleteNotificatorSelectedTriggered;

private:
    void OnUnregistered() override;
    void OnAnimationEvent(int code);
    void OnClicked();

    Handle<Label> _title;
    Handle<AsyncSprite> _thumbnail;
    Handle<Animator> _animator;
    Handle<AnimationEventListener> _animationEventListener;
    std::shared_ptr<CollectionProfile> _collection;
};

} // namespace Quorvel::Game
