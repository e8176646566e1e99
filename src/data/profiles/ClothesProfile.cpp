#include "data/profiles/ClothesProfile.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

int ClothesProfile::TagFitnessFor(const std::vector<std::string>& tags) const
{
    return static_cast<int>(std::ranges::count_if(
        tags, [this](const std::string& tag) { return std::ranges::count(PrimaryDuelTags, tag) > 0; }));
}

void ClothesProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    coder.Add("category", Category);
    coder.AddIfSet("exclusionTypes", ExclusionTypes);
    coder.AddIfSet("primaryDuelTags", PrimaryDuelTags);
    coder.AddIfSet("secondaryDuelTags", SecondaryDuelTags);
    if (!Cost.IsEmpty())
        coder.Add("cost", Cost);
    coder.AddIfSet("style", Style);
    coder.AddIfSet("colors", Colors);
    coder.AddIfSet("rating", Rating);
    coder.AddIfSet("hideInShop", HideInShop);
    coder.AddIfSet("hiddenItems", HiddenItems);
    coder.AddIfSet("descriptors", Descriptors);
    coder.AddIfSet("subcategories", Subcategories);
    coder.AddIfSet("importGameVersion", ImportGameVersion);
}

bool ClothesProfile::Decode(IDecoder& coder)
{
    const bool hasId = BaseProfile::Decode(coder);
    const bool hasCategory = coder.Get("category", Category);
    coder.Get("exclusionTypes", ExclusionTypes);
    coder.Get("primaryDuelTags", PrimaryDuelTags);
    coder.Get("secondaryDuelTags", SecondaryDuelTags);
    coder.Get("cost", Cost);
    coder.Get("style", Style);
    coder.Get("colors", Colors);
    coder.Get("descriptors", Descriptors);
    coder.Get("rating", Rating);
    coder.Get("hideInShop", HideInShop);
    coder.Get("hiddenItems", HiddenItems, DefaultItemsHidden::None);
    coder.Get("subcategories", Subcategories);
    coder.Get("importGameVersion", ImportGameVersion);
    return hasId && hasCategory;
}

} // namespace Quorvel::Game
