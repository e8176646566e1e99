#pragma once

#include "core/containers/OrderedDictionary.h"
#include "data/player/ResourceCollection.h"

#include <memory>

namespace Quorvel::Core {
enum class UserCategory;
}

namespace Quorvel::Game {

class GameSystemProvider;
struct PageStateInfo;

/// The conditions under which something is unlocked. One that is zero, false or empty takes no part, so an empty
/// collection holds. The inherited amounts are a price, where there is one, and never a condition.
class RequirementsCollection : public ResourceCollection
{
public:
    int InfluencerLevel = 0;
    int DuelStars = 0;
    /// Counts subthemes.
    int DuelsWon = 0;
    int MiniVotesDone = 0;
    int DaysPlaying = 0;
    std::shared_ptr<PageStateInfo> CurrentPageState;
    /// Ladder id to level.
    OrderedDictionary<int, int> StatusLevel;
    bool NotWearingUnowned = false;
    std::vector<std::string> ClothesCategoriesWorn;
    /// Matched against the items' exclusion types, not their duel tags.
    std::vector<std::string> ClothesTagsWorn;
    std::vector<int> SpecialOffersNotBought;
    std::vector<int> GenericOffersNotBoughtInActiveInterval;
    std::vector<int> SpecialOffersBoughtOrExpired;
    std::vector<int> SpecialOffersNotExpired;
    OrderedSet<int> TutorialsComplete;
    /// Start and end as "dd-MM-yyyy", in UTC. Either may be empty.
    std::pair<std::string, std::string> TimePeriod;
    int MiniVotingSubmissions = 0;
    int RunwaySubmissions = 0;
    /// A collection's id.
    int CollectionComplete = 0;
    Core::UserCategory UserCategory{};
    float LTV = 0;

    bool IsSatisfied(const GameSystemProvider& systems) const;
    /// The status that the player still lacks, as a lock shows it; else empty.
    std::string ToString(const GameSystemProvider& systems) const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;
};

} // namespace Quorvel::Game
