/*
 * Fills the store's package cells from InAppProfile records. FillShelf spreads the packages of one
 * kind over a fixed row of cells, Initialize writes what the cell types have in common, and Show
 * adds the amount or price in the manner of each type. LookOf ties a kind to its resource and
 * picture names, and a click sends the cell's package out through OnBuyTriggered.
 */
#include "game/store/screens/PackageCells.h"

#include "app/GameSystemProvider.h"
#include "content/assets/AsyncSprite.h"
#include "content/localization/LocalizationManager.h"
#include "core/utility/StringUtility.h"
#include "game/store/InAppPurchaseManager.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

namespace {

// Takes channels from 0 to 255 as floats, so the division keeps its fraction: 208 becomes about
// 0.82.
constexpr Color Rgb(float red, float green, float blue)
{
    return {red / 255, green / 255, blue / 255, 1};
}

/// How the packages of one kind look.
struct PackageLook
{
    // Refers to one of the static GameResource objects, so a look can be returned by value.
    const GameResource& Resource;
    /// In the addresses of its pictures.
    const char* Art;

    // The art "Gems" with the variant "bg" gives "Icons.InApp.Gems_bg".
    std::string Picture(const FormatArg& variant) const
    {
        return Format("Icons.InApp.{0}_{1}", Art, variant.ToString());
    }
};

PackageLook LookOf(InAppType kind)
{
    switch (kind) {
    case InAppType::Gems:
        return {GameResource::Gems, "Gems"};
    case InAppType::Stamina:
        return {GameResource::Stamina, "Stamina"};
    case InAppType::Tickets:
        return {GameResource::Tickets, "Tickets"};
    case InAppType::Gacha:
        return {GameResource::GachaCoins, "Gacha_Coin"};
    // Takes in coins and also each kind without a case of its own.
    default:
        return {GameResource::Coins, "Coins"};
    }
}

} // namespace

void PackageCell::Describe(Type<PackageCell>& type)
{
    type.Base<BaseGameMenuCell>()
        .Field("nameLabel", &PackageCell::_nameLabel)
        .Field("valueLabel", &PackageCell::_valueLabel)
        .Field("bonusLabel", &PackageCell::_bonusLabel)
        .Field("priceLabel", &PackageCell::_priceLabel)
        .Field("badgeLabel", &PackageCell::_badgeLabel)
        .Field("badgeGroup", &PackageCell::_badgeGroup)
        .Field("rewardPicture", &PackageCell::_rewardPicture)
        .Method("OnBuyClicked", &PackageCell::OnBuyClicked)
        .Event("OnBuyTriggered", &PackageCell::OnBuyTriggered);
}

// MenuPosition is the index of the cell. With 3 cells and packages at 0, 2 and 3, the middle cell
// is hidden and the last package is dropped. Of two packages at the same position, the later one
// in the list wins.
void PackageCell::FillShelf(BaseMenuView& view, const std::vector<Handle<PackageCell>>& cells, const Packages& packages,
                            InAppType kind)
{
    Packages slots(cells.size());
    for (const auto& package : packages)
        if (package->Type == kind && package->MenuPosition >= 0 && package->MenuPosition < std::ssize(slots))
            slots[package->MenuPosition] = package;

    for (std::size_t index = 0; index < cells.size(); ++index) {
        PackageCell& cell = *cells[index];
        // A cell may still be registered from an earlier fill, so it is released before it is
        // hidden or filled again.
        cell.Unregister();
        cell.GetNode().SetActive(slots[index] != nullptr);
        if (slots[index])
            cell.InitializeAndRegister(&view, slots[index]);
    }
}

void PackageCell::Initialize(BaseMenuView* view, const CellData& data)
{
    BaseGameMenuCell::Initialize(view, data);
    // Data of another type and a null package both end up as null here, and the cell's labels stay
    // untouched.
    const auto package = data.TryAs<std::shared_ptr<InAppProfile>>().value_or(nullptr);
    if (!package)
        return;
    SetLabel(_nameLabel, package->Name);
    // Without a bonus the text is emptied, which clears what an earlier package left in a reused
    // cell.
    SetLabel(_bonusLabel, package->BonusPercentage > 0 ? GetLocalizationManager()->GetFormattedStringForKey(
                                                             "InApp.BonusPercentValue", package->BonusPercentage)
                                                       : std::string());
    // The badge parts and the reward picture are optional in a layout, hence the checks on their
    // handles.
    const bool hasBadge = _badgeLabel && !package->PackageType.empty();
    if (_badgeGroup)
        _badgeGroup->SetActive(hasBadge);
    if (hasBadge)
        SetLabel(_badgeLabel, BadgeText(package->PackageType));
    if (_rewardPicture)
        _rewardPicture->Show(LookOf(package->Type).Picture(package->RewardSizeImage));
    Show(*package);
}

void PackageCell::OnBuyClicked()
{
    // The package is read back from the cell's data, so the click matches what Initialize was last
    // given.
    if (const auto package = BaseData().TryAs<std::shared_ptr<InAppProfile>>())
        OnBuyTriggered(*package);
}

void InAppMenuCell::Describe(Type<InAppMenuCell>& type)
{
    type.Base<PackageCell>()
        .Field("badgeGradient", &InAppMenuCell::_badgeGradient)
        .Field("background", &InAppMenuCell::_background)
        .Field("rewardIcon", &InAppMenuCell::_rewardIcon)
        .Field("gemPriceGroup", &InAppMenuCell::_gemPriceGroup)
        .Field("gemPriceLabel", &InAppMenuCell::_gemPriceLabel);
}

// The key is built in lower case: a type "Sale" looks up "InApp.PackageType.sale".
std::string InAppMenuCell::BadgeText(const std::string& packageType) const
{
    return GetLocalizationManager()->GetStringForKey("InApp.PackageType." + StringUtility::ToLower(packageType));
}

// Gems are sold for money, at the display price looked up by product id, and everything else for
// gems. Unlike the badge parts in Initialize, the handles used here are not checked, so the layout
// must assign them all.
void InAppMenuCell::Show(const InAppProfile& package)
{
    const bool isGems = package.Type == InAppType::Gems;
    const PackageLook look = LookOf(package.Type);
    SetLabel(_valueLabel, StringUtility::ToThousandsString(package.Reward.GetAmountForResource(look.Resource)));
    _badgeGradient->SetColor1(isGems ? Rgb(208, 57, 120) : Rgb(185, 115, 190));
    _badgeGradient->SetColor2(isGems ? Rgb(226, 104, 112) : Rgb(211, 138, 183));
    _background->Show(look.Picture("bg"));
    _rewardIcon->Show(look.Resource.SpriteName);

    // Both are set each time, because a reused cell may have shown the other kind before.
    _priceLabel->GetNode().SetActive(isGems);
    _gemPriceGroup->SetActive(!isGems);
    if (isGems)
        SetLabel(_priceLabel, Systems().GetInAppPurchaseManager().GetDisplayPriceForProductId(package.ProductId));
    else
        SetLabel(_gemPriceLabel, StringUtility::ToThousandsString(package.PriceInGems));
}

void InAppCell::Describe(Type<InAppCell>& type)
{
    type.Base<PackageCell>();
}

void InAppCell::Show(const InAppProfile& package)
{
    // Shows the profile's own dollar price with two decimals, so 5 reads "$5.00"; the purchase
    // manager is not asked.
    SetLabel(_priceLabel, Format("${0:F2}", package.PriceInDollars));
}

void ResourceStoreCell::Describe(Type<ResourceStoreCell>& type)
{
    type.Base<PackageCell>();
}

// Writes plain numbers, without the thousands format of InAppMenuCell, and takes the price in gems
// for every kind.
void ResourceStoreCell::Show(const InAppProfile& package)
{
    SetLabel(_valueLabel, package.Reward.GetAmountForResource(LookOf(package.Type).Resource));
    SetLabel(_priceLabel, package.PriceInGems);
}

} // namespace Quorvel::Game
