/*
 * Gives career cards their shared cover, collection count and lock. Derived cards fill these in
 * through the protected Show methods, and the cover's image and mask are handed out for a panel to
 * grow from. The lock overlay's active state doubles as the lock state, so a tap consults it to
 * choose between opening and shaking.
 */
#include "game/duels/screens/CareerCard.h"

#include "content/assets/AsyncSprite.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "ui/widgets/controls/QuorButton.h"

namespace Quorvel::Game {

void CareerCard::Describe(Type<CareerCard>& type)
{
    type.Base<BaseGameMenuCell>()
        .Field("cellButton", &CareerCard::_cellButton)
        .Field("contentRoot", &CareerCard::_contentRoot)
        .Field("nameLabel", &CareerCard::_nameLabel)
        .Field("thumbnail", &CareerCard::_thumbnail)
        .Field("thumbnailMask", &CareerCard::_thumbnailMask)
        .Field("lockOverlay", &CareerCard::_lockOverlay)
        .Field("overlayComplete", &CareerCard::_overlayComplete)
        .Field("collectionProgressRoot", &CareerCard::_collectionProgressRoot)
        .Field("collectionProgressLabel", &CareerCard::_collectionProgressLabel)
        .Field("collectionProgressIcon", &CareerCard::_collectionProgressIcon)
        .Field("shakeDuration", &CareerCard::_shakeDuration)
        .Field("shakeStrength", &CareerCard::_shakeStrength)
        .Field("shakeVibrato", &CareerCard::_shakeVibrato)
        .Field("shakeRandomness", &CareerCard::_shakeRandomness)
        .Method("OnCellSelected", &CareerCard::OnCellSelected);
}

void CareerCard::OnCreate()
{
    BaseGameMenuCell::OnCreate();
    // The icon's original colour is remembered before any progress is shown, because
    // ShowCollectionProgress overwrites it and needs it again for an incomplete collection. The
    // icon is optional.
    if (_collectionProgressIcon)
        _collectionIncompleteColor = _collectionProgressIcon->GetColor();
}

void CareerCard::OnUnregistered()
{
    // The cover is released once the cell is no longer registered; ShowCover has to be called
    // again before the card shows one.
    _thumbnail->UnloadSprite();
}

std::shared_ptr<Sprite> CareerCard::Thumbnail() const
{
    return _thumbnail->GetImage()->GetSprite();
}

Node& CareerCard::OverlayableRect() const
{
    return _thumbnailMask->GetNode();
}

Vec4 CareerCard::OverlayableRadius() const
{
    return _thumbnailMask->Radius();
}

void CareerCard::ShowCover(const std::string& address)
{
    _thumbnail->FadeTo(address);
}

void CareerCard::ShowCollectionProgress(int owned, int total)
{
    SetLabel(_collectionProgressLabel, Format("{0}/{1}", owned, total));
    // A count of 3 out of 5 keeps the original colour, and 5 out of 5 takes the complete one. A
    // total of 0 counts as complete too.
    if (_collectionProgressIcon)
        _collectionProgressIcon->SetColor(owned >= total ? CareerColors::CollectionComplete
                                                         : _collectionIncompleteColor);
}

void CareerCard::ShowLocked(bool locked)
{
    // This must be called for the card to lock, since OnCellSelected reads the overlay and no
    // separate flag exists.
    _lockOverlay->SetActive(locked);
    if (_cellButton)
        _cellButton->SetupClickSound(true, locked, "ClickLocked");
}

void CareerCard::OnCellSelected()
{
    if (!_lockOverlay->ActiveSelf())
        OnChosen();
    else if (!_lockedShakeAnimation.IsActive())
        _lockedShakeAnimation =
            Tweens::ShakeRotation(*_contentRoot, _shakeDuration, {_shakeStrength, _shakeVibrato, _shakeRandomness});
}

} // namespace Quorvel::Game
