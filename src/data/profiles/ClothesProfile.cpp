#include "data/profiles/ClothesProfile.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

int ClothesProfile::TagFitnessFor(const std::vector<std::string>& tags) const
{
    return static_cast<int>(std::ranges::count_if(
        tags, [this](const std::string& tag) { return std::ranges::count(PrimaryDuelTags, tag) > 0; }));
}

bool ClothesProfile::ListFields(auto&& fields, auto& self)
{
    const bool hasCategory = fields("category", self.Category);
    fields.IfSet("exclusionTypes", self.ExclusionTypes);
    fields.IfSet("primaryDuelTags", self.PrimaryDuelTags);
    fields.IfSet("secondaryDuelTags", self.SecondaryDuelTags);
    fields.If(!self.Cost.IsEmpty(), "cost", self.Cost);
    fields.IfSet("style", self.Style);
    fields.IfSet("colors", self.Colors);
    fields.IfSet("rating", self.Rating);
    fields.IfSet("hideInShop", self.HideInShop);
    fields.IfSet("hiddenItems", self.HiddenItems, DefaultItemsHidden::None);
    fields.IfSet("descriptors", self.Descriptors);
    fields.IfSet("subcategories", self.Subcategories);
    fields.IfSet("importGameVersion", self.ImportGameVersion);
    return hasCategory;
}

void ClothesProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool ClothesProfile::Decode(IDecoder& coder)
{
    const bool hasId = BaseProfile::Decode(coder);
    const bool hasCategory = ListFields(FieldReader(coder), *this);
    return hasId && hasCategory;
}

} // namespace Quorvel::Game
