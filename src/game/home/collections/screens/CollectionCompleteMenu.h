/*
 * Declares the popup and its view, which are joined by property and event names rather than by
 * pointers to each other.
 */
#pragma once

#include "data/player/ResourceCollection.h"
#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Host {
class Graphic;
}

namespace Quorvel::Game {

class AsyncSprite;
class HairColorProfile;

/// Announces a completed collection and its reward.
class CollectionCompleteMenu final : public BaseGameMenu
{
public:
    static void Describe(Type<CollectionCompleteMenu>& type);

    // Setup writes these three and the view reads them through its bindings. OnClose uses the
    // resource reward once more for the animation.
    QUORVEL_PROPERTY(ResourceCollection, ResourceReward, _resourceReward);
    QUORVEL_PROPERTY(std::shared_ptr<HairColorProfile>, HairColor, _hairColor);
    QUORVEL_PROPERTY(std::string, CollectionName, _collectionName);

    bool IsUnique() const override { return true; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }

    /// Pays here and now, even if the popup never shows, unless the collection has been paid for before.
    void Setup(const ResourceCollection& resourceReward, std::shared_ptr<HairColorProfile> hairColor, int collectionId);

private:
    void OnClose() override;
    // Needs to do nothing but close, as the payment was made in Setup and the animation belongs to
    // OnClose.
    void Continue() { Close(); }
};

// Draws what the menu's properties hold and pays nothing itself. The setters are private because
// they are reached through the names given in Describe.
class CollectionCompleteMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<CollectionCompleteMenuView>& type);

    Signal<> OnContinueTriggered;

private:
    void SetCollectionName(const std::string& name);
    void SetResourceReward(const ResourceCollection& reward);
    void SetHairColorReward(std::shared_ptr<HairColorProfile> color);
    void OnContinueClicked() { OnContinueTriggered(); }

    Handle<Label> _nameLabel;
    Handle<AsyncSprite> _rewardImage;
    Handle<AsyncSprite> _smallIcon;
    Handle<Label> _amountLabel;
    Handle<Node> _hairColorInfo;
    Handle<Graphic> _hairColorSwatch;
};

} // namespace Quorvel::Game
