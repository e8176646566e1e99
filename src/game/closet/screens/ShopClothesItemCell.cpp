/*
 * Shows one piece of clothing in the shop or closet, with its price, badges, lock, tags and
 * thumbnail, and turns taps into signals for selecting, buying and resetting. Initialize binds the
 * cell to an item and subscribes to the item's selection manager, whose calls lead through
 * SelectionUpdate to UpdateState. UpdateState works out badges, lock and buttons anew from the
 * game state, and it reads the selection fader, which therefore has to be set first. Thumbnails
 * are merely requested at binding and loaded later from OnUpdate, in turns shared between the
 * cells.
 */
#include "game/closet/screens/ShopClothesItemCell.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/assets/AsyncSprite.h"
#include "content/localization/LocalizationManager.h"
#include "data/player/GameResource.h"
#include "data/player/InventoryController.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileUtility.h"
#include "data/tunables/ParametersData.h"
#include "game/closet/records/ClothesItemCellData.h"
#include "game/closet/screens/TagElement.h"
#include "game/duels/records/DuelState.h"
#include "host/base/Clock.h"
#include "host/base/Global.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "ui/widgets/resources/ResourceLabel.h"

namespace Quorvel::Game {

namespace {

constexpr float FadeDuration = 0.25f;

/// Reading a thumbnail takes half a frame and so does first drawing it, so the cells take turns of two frames.
struct ThumbnailTurns
{
    // Grants a turn and blocks the next frame: a turn taken in frame 10 sets NextFrame to 12, so
    // frame 11 is refused and frame 12 is free again. Later calls in frame 10 are refused too.
    bool Take()
    {
        if (Clock::FrameCount() < NextFrame)
            return false;
        NextFrame = Clock::FrameCount() + 2;
        return true;
    }

    std::int64_t NextFrame = 0;
};

} // namespace

void ShopClothesItemCell::Fader::Describe(Type<Fader>& type)
{
    type.Field("group", &Fader::Group);
}

// Fades or switches a canvas group, and remembers the state asked for, not the alpha reached so
// far. IsShown is therefore already true at the start of a fade in.
void ShopClothesItemCell::Fader::Show(bool show, bool animated)
{
    // Repeating the same state with animation leaves a running fade alone. Without animation the
    // call goes through even then, so the alpha is forced to its end value.
    if (std::exchange(IsShown, show) == show && animated)
        return;
    CanvasGroup* group = Group;
    // A fade still running would go on changing the alpha set below.
    Tweens::Kill(*group);
    // During a fade the group takes no touches in either direction. A group fading in gets them
    // when the fade completes; without animation they are set at once.
    group->SetBlocksTouches(show && !animated);
    if (animated)
        Tweens::Fade(*group, show ? 1 : 0, FadeDuration).OnComplete({group, [group, show] {
                                                                         group->SetBlocksTouches(show);
                                                                     }});
    else
        group->SetAlpha(show ? 1 : 0);
}

void ShopClothesItemCell::Describe(Type<ShopClothesItemCell>& type)
{
    using Self = ShopClothesItemCell;
    type.Base<BaseGameMenuCell>()
        .Field("nameLabel", &Self::_nameLabel)
        .Field("thumbnail", &Self::_thumbnail)
        .Field("thumbnailMissing", &Self::_thumbnailMissing)
        .Field("tags", &Self::_tags)
        .Field("costLabel", &Self::_costLabel)
        .Field("buyCostLabel", &Self::_buyCostLabel)
        .Field("seasonalBadge", &Self::_seasonalBadge)
        .Field("unwornBadge", &Self::_unwornBadge)
        .Field("ownedBadge", &Self::_ownedBadge)
        .Field("lockOverlay", &Self::_lockOverlay)
        .Field("unlockLevelLabel", &Self::_unlockLevelLabel)
        .Field("resetUnwornText", &Self::_resetUnwornText)
        .Field("resetUnwornCostLabel", &Self::_resetUnwornCostLabel)
        .Field("coinsColor", &Self::_coinsColor)
        .Field("gemsColor", &Self::_gemsColor)
        .Field("selection", &Self::_selection)
        .Field("buyButton", &Self::_buyButton)
        .Field("resetUnwornButton", &Self::_resetUnwornButton)
        .Method("OnCellSelected", &Self::OnCellSelected)
        .Method("OnBuyClicked", &Self::OnBuyClicked)
        .Method("OnResetUnwornClicked", &Self::OnResetUnwornClicked)
        .Event("OnClothesItemCellSelectedTriggered", &Self::OnClothesItemCellSelectedTriggered)
        .Event("OnClothesItemToggleReviewTriggered", &Self::OnClothesItemToggleReviewTriggered)
        .Event("OnBuyClothesItemTriggered", &Self::OnBuyClothesItemTriggered)
        .Event("OnResetUnwornTriggered", &Self::OnResetUnwornTriggered)
        .Event("MR_GetShopMode", &Self::MR_GetShopMode);
}

void ShopClothesItemCell::Initialize(BaseMenuView* view, const CellData& data)
{
    BaseGameMenuCell::Initialize(view, data);
    if (data.IsEmpty())
        return;
    // Has to happen while _item is still the old item, because the subscription belongs to that
    // item's selection manager.
    Unsubscribe();
    _item = data.As<std::shared_ptr<ClothesItemCellData>>();
    const ClothesProfile& profile = *_item->Profile;
    _subscription =
        _item->SelectionManager->Subscribe(profile.ProfileId, {this, &ShopClothesItemCell::SelectionUpdate});

    GetNode().SetName("CELL [" + profile.Name + "]");
    _nameLabel->SetText(profile.Name);
    _nameLabel->GetNode().SetActive(profile.Category != "tan");
    // The multiplier applies to recommended items; others are multiplied by 1 and keep their cost.
    // Both price labels get this same price.
    const ResourceCollection price = *profile.Cost * (_item->IsRecommended ? _item->RecommendedPriceMultiplier : 1);
    _costLabel->Initialize(price, price.GetPrimaryResource() == GameResource::Gems ? _gemsColor : _coinsColor);
    _buyCostLabel->Initialize(price);
    RequestThumbnail();
    ShowTags();
    // Not animated, so that a reused cell does not fade from its previous item's selection to the
    // new one's.
    _selection.Show(_item->SelectionManager->IsSelected(profile.ProfileId), false);
    UpdateState(false);
}

void ShopClothesItemCell::OnUnregistered()
{
    BaseGameMenuCell::OnUnregistered();
    Unsubscribe();
}

void ShopClothesItemCell::OnHidden()
{
    BaseGameMenuCell::OnHidden();
    Unload();
}

void ShopClothesItemCell::Unsubscribe()
{
    // Before the first item is bound there is no manager to unsubscribe from.
    if (_item)
        _item->SelectionManager->Unsubscribe(_subscription);
}

// Clears the old picture and notes that a new one is wanted; OnUpdate does the loading. Nothing
// happens if the same address already has its sprite.
void ShopClothesItemCell::RequestThumbnail()
{
    const std::string address = Format(GameResource::Clothes.SpriteName, _item->Profile->ProfileId);
    Image& image = *_thumbnail->GetImage();
    // A list that is rebuilt with the same items must not blink.
    if (address == _thumbnail->Address() && image.GetSprite())
        return;
    _thumbnailMissing->SetActive(false);
    // Stops a fade in of the previous picture, which would otherwise make the image visible again
    // before the new one is there.
    Tweens::Kill(image);
    image.SetAlpha(0);
    _thumbnail->UnloadSprite();
    _thumbnail->Initialize(address);
    _wantsThumbnail = true;
}

void ShopClothesItemCell::OnUpdate()
{
    // The wish is tested first, so a cell that needs no thumbnail does not use up a turn.
    if (!_wantsThumbnail || !Global<ThumbnailTurns>().Take())
        return;
    // Cleared before loading, so a request is tried once and a failed load is not repeated on each
    // update.
    _wantsThumbnail = false;
    Image* image = _thumbnail->GetImage();
    _thumbnail->LoadSprite({image, [image](std::shared_ptr<Sprite>) { Tweens::Fade(*image, 1, FadeDuration); }},
                           {this, [this] { _thumbnailMissing->SetActive(true); }});
}

void ShopClothesItemCell::ShowTags()
{
    const ClothesProfile& profile = *_item->Profile;
    std::vector<TagElement::TagElementData> tags;
    // Tags are shown during an active duel and for garments with at least two primary tags.
    // Otherwise the list stays empty, and Fill still gets it, so that the tags of an earlier item
    // do not linger.
    if (!ProfileUtility::IsBodyPart(profile) && profile.PrimaryDuelTags.size() >= 2 &&
        Systems().GetGameState().Duel().ActiveDuel)
        tags = TagElement::DataFor(profile.PrimaryDuelTags, *GetLocalizationManager());
    // A tag that the item's requirements do not ask for is greyed by its flag: with "Boho"
    // required, a piece tagged "Boho" and "Chic" has "Chic" disabled.
    for (auto& tag : tags)
        tag.Disabled = std::ranges::count(_item->PrimaryTagRequirements, tag.Tag) == 0;
    TagElement::Fill(_tags, tags);
}

void ShopClothesItemCell::SelectionUpdate()
{
    _selection.Show(_item->SelectionManager->IsSelected(_item->Profile->ProfileId), true);
    UpdateState(true);
}

// Can be called at any time after an item is bound, as it derives everything from the current
// state. The animated flag reaches the buy button alone; the rest changes at once.
void ShopClothesItemCell::UpdateState(bool animated)
{
    const ClothesProfile& profile = *_item->Profile;
    const GameState& state = Systems().GetGameState();
    // The body part test is needed because IsForSale is false for body parts too, which would
    // otherwise pass as owned garments.
    const bool isOwnedGarment = !IsForSale() && !ProfileUtility::IsBodyPart(profile);
    const bool wasWorn = state.Inventory().IsWorn(profile.ProfileId);

    const int unlockLevel = UnlockLevel();
    // Reaching the level is enough: with an unlock level of 7, a player at 6 finds the piece
    // locked and one at 7 does not. OnCellSelected relies on this flag.
    _isLocked = state.Player().InfluencerLevel() < unlockLevel;
    _lockOverlay->SetActive(_isLocked);
    if (_isLocked)
        _unlockLevelLabel->SetText(
            GetLocalizationManager()->GetFormattedStringForKey("ShopClothesItemCell.UnlockLevel", unlockLevel));

    _seasonalBadge->SetActive(_item->IsSeasonal && !IsInMode(ShopMode::Duel));
    _unwornBadge->SetActive(isOwnedGarment && !wasWorn && !_isLocked);
    // Body parts count as not for sale, so they carry this badge as well, apart from the "tan"
    // category.
    _ownedBadge->SetActive(!IsForSale() && !_isLocked && profile.Category != "tan");
    _costLabel->GetNode().SetActive(IsForSale() && !_isLocked);
    _buyButton.Show(IsForSale() && _item->SelectionManager->IsBuyable(profile.ProfileId), animated);
    // Offered for a selected garment that is owned and has been worn, outside the closet mode. It
    // depends on the selection fader being up to date.
    _resetUnwornButton.Show(_selection.IsShown && isOwnedGarment && wasWorn && !IsInMode(ShopMode::Closet), false);
    // Any refresh takes back a reset that was awaiting confirmation. It comes after the button's
    // Show, since the text is set only if the button is shown.
    SetConfirmingReset(false);
}

// Finds the lowest level whose rewards contain the piece. If levels 8 and 3 both grant it, the
// result is 3, in whatever order they are visited. A piece that no level grants gets 0, as does
// any piece when level locks are ignored.
int ShopClothesItemCell::UnlockLevel() const
{
    const ParametersData& parameters = Systems().GetParametersData();
    if (parameters.IgnoreClothesLevelLock)
        return 0;
    std::optional<int> lowest;
    for (const auto& [level, reward] : parameters.InfluencerLevelRewards)
        if (reward.Clothes.Contains(_item->Profile->ProfileId))
            lowest = std::min(lowest.value_or(level), level);
    return lowest.value_or(0);
}

bool ShopClothesItemCell::IsForSale() const
{
    const ClothesProfile& profile = *_item->Profile;
    return !ProfileUtility::IsBodyPart(profile) &&
           !Systems().GetGameState().Inventory().IsClothItemOwned(profile.ProfileId);
}

// Switches the reset button between its first and its confirming step. The cost is looked up on
// entering the confirming step, so it is the one valid at that moment.
void ShopClothesItemCell::SetConfirmingReset(bool isConfirming)
{
    _isConfirmingReset = isConfirming;
    _resetUnwornCostLabel->GetNode().SetActive(isConfirming);
    if (isConfirming)
        _resetUnwornCostLabel->Initialize(GameResource::Coins,
                                          Systems().GetInventory().GetResetUnwornCost(*_item->Profile));
    if (_resetUnwornButton.IsShown)
        _resetUnwornText->SetText(GetLocalizationManager()->GetStringForKey(
            isConfirming ? "EnterNameMenu.ConfirmButton" : "ShopClothesItemCell.ResetUnworn"));
}

void ShopClothesItemCell::OnCellSelected()
{
    if (_isLocked)
        return;
    // The menu may hand this cell another item before it returns.
    const ShopMenu::Clothes profile = _item->Profile;
    // Read before the fader is changed below, as it decides both the new state and the value sent.
    const bool wasSelected = _selection.IsShown;
    if (wasSelected) {
        // Pieces of these categories cannot be taken off by tapping them again.
        if (std::ranges::count(Systems().GetParametersData().UnremovableCategories, profile->Category) > 0)
            return;
        // Something tried on earlier first offers itself for sale again.
        if (IsForSale() && !_item->SelectionManager->IsBuyable(profile->ProfileId))
            return _item->SelectionManager->UpdateBuyableItem(*profile);
        _buyButton.Show(false, true);
    }
    // The cell flips before anyone has answered. If the selection manager then reports the same
    // state, the fader ignores the repeat; if it reports another, the cell fades back.
    _selection.Show(!wasSelected, true);
    (_isReviewMode ? OnClothesItemToggleReviewTriggered : OnClothesItemCellSelectedTriggered)(profile, !wasSelected);
}

void ShopClothesItemCell::OnBuyClicked()
{
    OnBuyClothesItemTriggered(ShopMenu::Clothes(_item->Profile));
    // Checks ownership again after the handlers have returned, so a purchase completed there
    // replaces price and buy button right away.
    UpdateState(true);
}

void ShopClothesItemCell::OnResetUnwornClicked()
{
    // The first tap just asks for confirmation and shows the cost; the second one sends the
    // signal, and the refresh after it returns the button to its first step.
    if (!_isConfirmingReset)
        return SetConfirmingReset(true);
    OnResetUnwornTriggered(ShopMenu::Clothes(_item->Profile));
    UpdateState(true);
}

} // namespace Quorvel::Game
