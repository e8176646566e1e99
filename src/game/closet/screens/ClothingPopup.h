#pragma once

#include "ui/menus/BaseGameMenu.h"

namespace Quorvel::Game {

class ClothesProfile;

/// A close look at a garment or another reward, and the way to where it is won.
class ClothingPopup final : public BaseGameMenu
{
public:
    /// A score up to this is none.
    static constexpr float NoScore = 0.1f;

    static void Describe(Type<ClothingPopup>& type);

    /// A garment, with where to find it.
    void Setup(const ClothesProfile& clothes, bool viewedFromCollections);
    /// A resource that a challenge pays.
    void Setup(const std::string& name, std::string spriteAddress, bool isMinivoting);
    /// The same two as prizes for a runway score.
    void Setup(const ClothesProfile& clothes, float score, bool isCollected);
    void Setup(const std::string& name, std::string spriteAddress, float score);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }
    bool IsUnique() const override { return true; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }

    QUORVEL_PROPERTY(std::string, Title, _title);
    QUORVEL_PROPERTY(std::string, Description, _description);
    QUORVEL_PROPERTY(std::string, SpriteAddress, _spriteAddress);
    QUORVEL_PROPERTY(std::vector<std::string>, PrimaryDuelTags, _primaryDuelTags);
    QUORVEL_PROPERTY(bool, IsCollected, _isCollected);
    QUORVEL_PROPERTY(bool, PartOfCollection, _partOfCollection);
    QUORVEL_PROPERTY(std::string, ClothesLocation, _clothesLocation);
    QUORVEL_PROPERTY(bool, ViewedFromCollections, _viewedFromCollections);
    QUORVEL_PROPERTY(bool, IsAvailable, _isAvailable);
    QUORVEL_PROPERTY(float, Stars, _stars);

private:
    void ShowClothes(const ClothesProfile& clothes);
    void ShowResource(std::string spriteAddress);
    void FindSource(int clothesId);
    void FindCollection(int clothesId);
    void Go();

    int _setId = 0;
    int _themeId = 0;
    int _subthemeId = 0;
    int _tierId = 0;
};

} // namespace Quorvel::Game
