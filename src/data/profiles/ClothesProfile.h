#pragma once

#include "data/profiles/BaseProfile.h"
#include "data/progression/RequirementsCollection.h"

namespace Quorvel::Game {

/// Which of the character's default garments an item replaces.
enum class DefaultItemsHidden
{
    None,
    Top,
    Bottom,
    All
};
QUORVEL_ENUM(DefaultItemsHidden, None, Top, Bottom, All)

/// One item of the wardrobe: a garment, or a body part such as a hair style.
class ClothesProfile : public BaseProfile
{
public:
    /// Where an item is to be had.
    enum class ClothesSource
    {
        Shop,
        Duel,
        Voting,
        Gacha,
        Collections,
        Status,
        Level
    };

    std::string Category;
    /// The slots that it fills: two items that share one cannot be worn together.
    OrderedSet<std::string> ExclusionTypes;
    std::vector<std::string> PrimaryDuelTags;
    std::vector<std::string> SecondaryDuelTags;
    RequirementsCollection Cost;
    std::string Style;
    std::vector<std::string> Colors;
    /// Materials and patterns.
    std::vector<std::string> Descriptors;
    int Rating = 0;
    bool HideInShop = false;
    DefaultItemsHidden HiddenItems = DefaultItemsHidden::None;
    std::vector<std::string> Subcategories;
    std::string ImportGameVersion;

    /// How many of the tags are among its primary ones.
    int TagFitnessFor(const std::vector<std::string>& tags) const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    /// True when the category was found.
    static bool ListFields(auto&& fields, auto& self);
};

using ClothesList = std::vector<std::shared_ptr<ClothesProfile>>;

} // namespace Quorvel::Game
