/*
 * Declares the widget side of a popup about one piece of clothing. Single-value setters take in
 * what is to be shown, the handles name the labels, pictures and nodes of the layout, and a click
 * leaves through a signal, so the view itself decides nothing about where the click leads.
 */
#pragma once

#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class AsyncSprite;
class CellContainer;
class FillableStarSet;

class ClothingPopupView final : public BaseMenuView
{
public:
    static void Describe(Type<ClothingPopupView>& type);

private:
    void OnBeforeInitialValuesPulled() override;
    void OnPostInitialize() override;

    void SetTitle(const std::string& title) { SetLabel(_titleLabel, title); }
    void SetSpriteAddress(const std::string& address);
    void SetIsCollected(bool isCollected);
    void SetPrimaryDuelTags(const std::vector<std::string>& tags);
    void SetDescription(const std::string& description);
    void SetStars(float stars);
    void SetPartOfCollection(bool isPart);
    void SetClothesLocation(const std::string& location) { SetLabel(_findInLabel, location); }
    void SetViewedFromCollections(bool fromCollections);
    void SetIsAvailable(bool isAvailable);
    // Passes the click on as it is, without looking at the flags below.
    void OnGoClicked() { OnGoTriggered(); }

    Handle<Label> _titleLabel;
    Handle<AsyncSprite> _picture;
    Handle<Node> _collectedBadge;
    Handle<CellContainer> _tagContainer;
    Handle<Label> _descriptionLabel;
    Handle<Node> _scoreBlock;
    Handle<FillableStarSet> _stars;
    Handle<Node> _separator;
    Handle<Node> _findInBlock;
    Handle<Label> _findInCollectionLabel;
    Handle<Label> _findInLabel;
    Handle<Node> _findLock;
    Handle<Node> _goButton;
    Handle<Node> _lockedOverlay;
    Handle<Node> _shopHint;
    // Both flags start false, so code that reads them before a setter has run sees false.
    bool _viewedFromCollections = false;
    bool _isAvailable = false;
    Signal<> OnGoTriggered;
};

} // namespace Quorvel::Game
