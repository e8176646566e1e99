#pragma once

#include "core/containers/SharedValue.h"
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

    /// Items share equal lists, which are replaced whole and never changed in place.
    using Texts = SharedValue<std::vector<std::string>>;

    std::string Category;
    /// The slots that it fills: two items that share one cannot be worn together.
    SharedValue<OrderedSet<std::string>> ExclusionTypes;
    Texts PrimaryDuelTags;
    Texts SecondaryDuelTags;
    /// Never null. Prices of amounts alone are shared by the items that have them, since a collection that could also
    /// hold conditions is large.
    std::shared_ptr<const RequirementsCollection> Cost = NoCost();
    std::string Style;
    Texts Colors;
    /// Materials and patterns.
    Texts Descriptors;
    int Rating = 0;
    bool HideInShop = false;
    DefaultItemsHidden HiddenItems = DefaultItemsHidden::None;
    Texts Subcategories;
    std::string ImportGameVersion;

    static const std::shared_ptr<const RequirementsCollection>& NoCost();

    /// How many of the tags are among its primary ones.
    int TagFitnessFor(const std::vector<std::string>& tags) const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    /// True when the category was found. The cost is read on its own.
    static bool ListFields(auto&& fields, auto& self);
    void ReadCost(IDecoder& coder);
};

using ClothesList = std::vector<std::shared_ptr<ClothesProfile>>;

} // namespace Quorvel::Game
