#pragma once

#include "game/closet/screens/ShopMenu.h"

namespace Quorvel::Game {

/// What a visit to the closet is for. The page calls it at fixed points, and it fills the page's properties.
class ShopMenu::ShopMenuMode : public Object
{
public:
    void Initialize(ShopMenu& menu);

    virtual void OnViewLoaded() {}
    /// The page has its layer; the look is loaded next.
    virtual void LoadLayerBackground() {}
    /// The look to start from: the one that was last left unsubmitted.
    virtual std::shared_ptr<PlayerLook> Look() const;
    /// The character has gone, but the page's WornLook still answers.
    virtual void OnClose() {}

    virtual ShopMode GetShopMode() const { return ShopMode::Closet; }
    virtual int ChallengeId() const { return -1; }
    virtual StateInfo AdditionalStateInfo() const { return {}; }

    virtual bool IsClothesItemSeasonal(const ClothesProfile& /*item*/) const { return false; }
    /// Negative when `a` comes first.
    virtual int SortComparer(const ClothesProfile& a, const ClothesProfile& b) const = 0;

    /// Lists of slots, of which the outfit must fill any one.
    virtual std::vector<Strings> GetBaseRequirements() const;
    /// Sets the page's Requirements. Until the character has loaded, its WornLook is null.
    virtual void UpdateRequirements() {}
    /// Shows the clothes that meet one of the page's Requirements, or the first that is unmet.
    virtual void OpenFilteredShop(int /*index*/) {}
    virtual void ReturnToFilteredShop() {}

    /// Sets the page's bonus scores, and says which of them to show.
    virtual ShownBonuses UpdateLookBonusScore(const PlayerLook& /*look*/) { return {}; }
    virtual void OnWornClothesLookUpdated() {}
    /// The outfit is complete and paid for. The mode and its page outlive the call, even if it opens another page.
    virtual void TrySubmit() {}

protected:
    virtual void OnInitialize() {}

    GameSystemProvider& Systems() const { return _menu->Systems(); }
    MenuManager& Menus() const { return _menu->Menus(); }
    void LoadBackground(int backgroundId) const;

    Handle<ShopMenu> _menu;
};

/// Dressing for the player's own profile.
class ShopMenu::ClosetMode final : public ShopMenuMode
{
public:
    void OnViewLoaded() override;
    void LoadLayerBackground() override;
    std::shared_ptr<PlayerLook> Look() const override;
    int SortComparer(const ClothesProfile& a, const ClothesProfile& b) const override;
    void TrySubmit() override;
};

/// What dressing for a duel and for a vote share: the outfit is kept until it is submitted, and each requirement
/// leads to the clothes that meet it.
class ShopMenu::ChallengeMode : public ShopMenuMode
{
public:
    ChallengeMode();

    void OnClose() override;
    bool IsClothesItemSeasonal(const ClothesProfile& item) const override;
    std::vector<Strings> GetBaseRequirements() const override;
    void OpenFilteredShop(int index) override;
    void ReturnToFilteredShop() override;
    void OnWornClothesLookUpdated() override;

protected:
    /// The challenge's own alternative to the usual slots; may be empty.
    virtual Strings ChallengeBaseRequirements() const = 0;
    /// Where OpenFilteredShop goes for a requirement that names only a colour, pattern or material: the dresses.
    virtual void OpenShopForDesign();

    /// In seconds, to two decimals.
    double TimeInCloset() const;
    /// Adds "hasRequirements" and, if there are any, "requirements".
    static void DescribeRequirements(StateInfo& info, const Strings& requirements);

    /// TrySubmit sets it before it leaves the page.
    bool _isSubmitted = false;

private:
    void SelectCategory(const std::string& category, ClothesTabSection section = ClothesTabSection::Shop) const;
    bool SelectCategoryFor(const ChallengeRequirement& requirement, bool narrowest) const;
    void FilterBy(const ChallengeRequirement& requirement) const;

    double _timeEntered;
};

} // namespace Quorvel::Game
