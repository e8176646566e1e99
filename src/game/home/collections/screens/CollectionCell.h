/*
 * Declares the card for one collection, which reports a tap through a signal and leaves it to the
 * listener what to open.
 */
#pragma once

#include "host/base/Signal.h"
#include "ui/menus/BaseGameMenuCell.h"
#include "ui/widgets/panels/IExpandableCell.h"

namespace Quorvel::Host {
class Graphic;
class RoundedImage;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class AsyncSprite;
class CollectionProfile;
class ResourceCell;
struct OwnedClothesUpdated;

/// A collection's cover, with how much of it is owned and what it pays.
class CollectionCell final : public BaseGameMenuCell, public IOverlayableCell
{
public:
    static void Describe(Type<CollectionCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;
    // Needs an earlier Initialize, as it reads _collection.
    void RefreshCell();

    Node& OverlayableRect() const override { return GetNode(); }
    // OverlayableRect gives the cell's own node, while the radius comes from _contentImage, the
    // rounded part inside it.
    Vec4 OverlayableRadius() const override;

    Signal<const std::shared_ptr<CollectionProfile>&> OnCollectionSelectedTriggered;

private:
    void OnUnregistered() override;
    void ShowReward();
    void OnOwnedClothesUpdated(const OwnedClothesUpdated&) { RefreshCell(); }
    void OnClicked() { OnCollectionSelectedTriggered(_collection); }

    Handle<Label> _nameLabel;
    Handle<Node> _completedOverlay;
    Handle<Node> _ownedOverlay;
    Handle<Label> _ownedLabel;
    Handle<Node> _hairColorCell;
    Handle<Graphic> _hairColorSwatch;
    Handle<ResourceCell> _resourceCell;
    Handle<AsyncSprite> _cover;
    Handle<RoundedImage> _contentImage;
    // Null until Initialize, and replaced each time that runs. The signal sends this same shared
    // pointer, so a listener may keep the profile.
    std::shared_ptr<CollectionProfile> _collection;
};

} // namespace Quorvel::Game
