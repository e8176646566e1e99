/*
 * Shows the popup's values in its widgets. The bound setters each handle one value and switch the
 * parts that depend on it alone. What depends on several values is settled in OnPostInitialize,
 * from the flags that the setters stored and the blocks they left active, so it has to run after
 * them. The setters themselves do not touch the button, the overlay, the hint or the separator.
 */
#include "game/closet/screens/ClothingPopupView.h"

#include "content/assets/AsyncSprite.h"
#include "content/localization/LocalizationManager.h"
#include "game/closet/screens/ClothingPopup.h"
#include "game/closet/screens/TagElement.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/scroll/CellContainer.h"
#include "ui/widgets/progress/FillableStar.h"

namespace Quorvel::Game {

void ClothingPopupView::Describe(Type<ClothingPopupView>& type)
{
    using Self = ClothingPopupView;
    type.Base<BaseMenuView>()
        .Field("titleLabel", &Self::_titleLabel)
        .Field("picture", &Self::_picture)
        .Field("collectedBadge", &Self::_collectedBadge)
        .Field("tagContainer", &Self::_tagContainer)
        .Field("descriptionLabel", &Self::_descriptionLabel)
        .Field("scoreBlock", &Self::_scoreBlock)
        .Field("stars", &Self::_stars)
        .Field("separator", &Self::_separator)
        .Field("findInBlock", &Self::_findInBlock)
        .Field("findInCollectionLabel", &Self::_findInCollectionLabel)
        .Field("findInLabel", &Self::_findInLabel)
        .Field("findLock", &Self::_findLock)
        .Field("goButton", &Self::_goButton)
        .Field("lockedOverlay", &Self::_lockedOverlay)
        .Field("shopHint", &Self::_shopHint)
        .BindTo("Title", &Self::SetTitle)
        .BindTo("SpriteAddress", &Self::SetSpriteAddress)
        .BindTo("IsCollected", &Self::SetIsCollected)
        .BindTo("PrimaryDuelTags", &Self::SetPrimaryDuelTags)
        .BindTo("Description", &Self::SetDescription)
        .BindTo("Stars", &Self::SetStars)
        .BindTo("PartOfCollection", &Self::SetPartOfCollection)
        .BindTo("ClothesLocation", &Self::SetClothesLocation)
        .BindTo("ViewedFromCollections", &Self::SetViewedFromCollections)
        .BindTo("IsAvailable", &Self::SetIsAvailable)
        .Method("OnGoClicked", &Self::OnGoClicked)
        .Event("OnGoTriggered", &Self::OnGoTriggered);
}

void ClothingPopupView::OnBeforeInitialValuesPulled()
{
    // The container has to be ready before the first values arrive, because SetPrimaryDuelTags
    // fills it.
    _tagContainer->InitializeWithoutView();
}

void ClothingPopupView::OnPostInitialize()
{
    // Seen from the collections, an available garment gets the button, one with a source that is
    // still closed gets the overlay, and one without a source gets the shop hint. Seen from
    // elsewhere, none of the three is shown.
    _goButton->SetActive(_viewedFromCollections && _isAvailable);
    // A piece of a collection that is won nowhere is bought.
    const bool isWon = _findInBlock->ActiveSelf();
    _lockedOverlay->SetActive(_viewedFromCollections && !_isAvailable && isWon);
    _shopHint->SetActive(_viewedFromCollections && !isWon);
    // Each active block adds 1: tags and stars make 2 and show the separator, while tags alone
    // make 1 and hide it.
    const int blocks = _tagContainer->GetNode().ActiveSelf() + _scoreBlock->ActiveSelf() + _findInBlock->ActiveSelf();
    _separator->SetActive(blocks > 1);
}

void ClothingPopupView::SetSpriteAddress(const std::string& address)
{
    _picture->Show(address);
}

void ClothingPopupView::SetIsCollected(bool isCollected)
{
    _collectedBadge->SetActive(isCollected);
}

void ClothingPopupView::SetPrimaryDuelTags(const std::vector<std::string>& tags)
{
    _tagContainer->GetNode().SetActive(!tags.empty());
    // The list is handed over even when it is empty and the container hidden.
    SetList(_tagContainer, TagElement::DataFor(tags, *GetLocalizationManager()));
}

void ClothingPopupView::SetDescription(const std::string& description)
{
    _descriptionLabel->GetNode().SetActive(!description.empty());
    _descriptionLabel->SetText(description);
}

void ClothingPopupView::SetStars(float stars)
{
    // The score must lie above the limit: 0.1 hides the block and 0.5 shows it. The stars are left
    // alone while their block is hidden.
    _scoreBlock->SetActive(stars > ClothingPopup::NoScore);
    if (_scoreBlock->ActiveSelf())
        _stars->SetProgress(stars);
}

void ClothingPopupView::SetPartOfCollection(bool isPart)
{
    // OnPostInitialize reads this block's state back to learn whether the garment has a source.
    _findInBlock->SetActive(isPart);
}

void ClothingPopupView::SetViewedFromCollections(bool fromCollections)
{
    // Kept for OnPostInitialize, while the heading can be chosen at once.
    _viewedFromCollections = fromCollections;
    _findInCollectionLabel->SetText(GetLocalizationManager()->GetStringForKey(
        fromCollections ? "ClothingPopup.FindIn" : "ClothingPopup.ChallengeViewText"));
}

void ClothingPopupView::SetIsAvailable(bool isAvailable)
{
    // The lock follows this value alone, but the button and the overlay also need to know where
    // the popup was opened from, so the flag is kept for OnPostInitialize.
    _isAvailable = isAvailable;
    _findLock->SetActive(!isAvailable);
}

} // namespace Quorvel::Game
