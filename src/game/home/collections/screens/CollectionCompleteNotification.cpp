/*
 * Opens and closes the card through one animator flag. A collection fills the card and raises the
 * flag, while empty data or a tap lowers it. The node stays active until the closing animation
 * reports its end.
 */
#include "game/home/collections/screens/CollectionCompleteNotification.h"

#include "content/assets/AsyncSprite.h"
#include "game/home/records/CollectionProfile.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/ui/Label.h"
#include "ui/widgets/motion/AnimationEventListener.h"

namespace Quorvel::Game {

namespace {

constexpr char IsOpen[] = "IsOpen";
constexpr int ClosedEvent = 1;

} // namespace

void CollectionCompleteNotification::Describe(Type<CollectionCompleteNotification>& type)
{
    using Self = CollectionCompleteNotification;
    type.Base<BaseGameMenuCell>()
        .Field("title", &Self::_title)
        .Field("thumbnail", &Self::_thumbnail)
        .Field("animator", &Self::_animator)
        .Field("animationEventListener", &Self::_animationEventListener)
        .Method("OnClicked", &Self::OnClicked)
        .Event("OnCollectionCompleteNotificatorSelectedTriggered",
               &Self::OnCollectionCompleteNotificatorSelectedTriggered);
}

void CollectionCompleteNotification::Initialize(BaseMenuView* view, const CellData& data)
{
    // Comes before the return for empty data, because closing relies on OnAnimationEvent to switch
    // the node off.
    _animationEventListener->OnIntEventTriggered.AddOnce({this, &CollectionCompleteNotification::OnAnimationEvent});
    BaseGameMenuCell::Initialize(view, data);
    if (data.IsEmpty()) {
        // With the node already off there is nothing to close.
        if (GetNode().ActiveSelf())
            _animator->SetBool(IsOpen, false);
        return;
    }
    _collection = data.As<std::shared_ptr<CollectionProfile>>();
    _thumbnail->Show(_collection->CoverAddress());
    SetLabel(_title, _collection->Name);
    _animator->SetBool(IsOpen, true);
    GetNode().SetActive(true);
}

void CollectionCompleteNotification::OnUnregistered()
{
    _thumbnail->UnloadSprite();
}

void CollectionCompleteNotification::OnAnimationEvent(int code)
{
    // If another collection reopens the card while it is closing, a late closing event finds the
    // flag raised and must not hide it.
    if (code == ClosedEvent && !_animator->GetBool(IsOpen))
        GetNode().SetActive(false);
}

void CollectionCompleteNotification::OnClicked()
{
    // The flag falls with the first tap, so further taps during the closing animation send no
    // second signal.
    if (!GetNode().ActiveSelf() || !_animator->GetBool(IsOpen))
        return;
    OnCollectionCompleteNotificatorSelectedTriggered(_collection);
    _animator->SetBool(IsOpen, false);
}

} // namespace Quorvel::Game
