#pragma once

#include "host/base/Namespaces.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvel::Game {

class ClothesProfile;
class GameSystemProvider;

enum class ChallengeRequirementType
{
    Error = -1,
    SpecificItem,
    Filter,
    Category
};

/// One part of a requirement.
struct RequirementCategoryData
{
    std::string Value;
    std::string LocalizedValue;
    std::string AnalyticsCategory;
    ChallengeRequirementType Type = ChallengeRequirementType::Error;
    /// Of a specific item.
    int ParsedId = 0;

    bool HasAnalyticsCategory() const { return !AnalyticsCategory.empty(); }
    bool IsMetBy(const ClothesProfile& item) const;
    const std::string& ToString() const { return Value; }
};

/// Something that an outfit must include: a clothes id, or categories and filters as in "red-dresses". A value, which
/// compares by its text.
class ChallengeRequirement
{
public:
    using List = std::vector<ChallengeRequirement>;

    ChallengeRequirement(const GameSystemProvider& systems, std::string requirementString);
    static List ParseAll(const GameSystemProvider& systems, const std::vector<std::string>& texts);

    const std::string& DisplayName() const { return _displayName; }
    const std::vector<RequirementCategoryData>& Categories() const { return _categories; }
    std::vector<std::string> AnalyticsCategories() const;
    bool IsSingleRequirement() const { return _categories.size() == 1; }
    bool IsSingleId() const;

    /// One item must meet all the parts.
    bool IsMetBy(const ClothesProfile& item) const;
    /// Those that any of the items meets, each once.
    static List MetBy(const List& requirements, const std::vector<std::shared_ptr<ClothesProfile>>& items);

    const std::string& ToString() const { return _text; }
    const std::string& CellKey() const { return _text; }
    bool operator==(const ChallengeRequirement& other) const { return _text == other._text; }

private:
    std::string _text;
    std::vector<RequirementCategoryData> _categories;
    std::string _displayName;
};

} // namespace Quorvel::Game
