#pragma once

#include "core/containers/OrderedDictionary.h"
#include "data/player/PlayerLook.h"
#include "data/player/ResourceCollection.h"
#include "data/profiles/BaseProfile.h"

namespace Quorvel::Game {

class VotingState;

/// A theme to dress for and be voted on: on the runway, or as a mini vote of the career.
class VotingChallengeProfile : public BaseProfile
{
public:
    std::string Description;
    std::string ClosetDescription;
    /// How long a submission is voted on, in seconds.
    int Duration = 0;
    /// The same for the player's first one, when above 0.
    int FirstDuration = 0;
    /// Clothes id to the score that wins it.
    OrderedDictionary<int, float> RunwayRewards;
    ResourceCollection Cost;
    /// Given for entering.
    ResourceCollection ApplyReward;
    /// The slots that the outfit must fill.
    std::vector<std::string> BaseRequirements;
    std::string Hint;
    /// When above 0, the share of the maximum that a first mini vote scores.
    double PresetResult = -1;
    int BackgroundId = -1;
    bool DarkBackground = false;
    int CoverId = 0;
    /// Never null.
    std::shared_ptr<PlayerLook> SuggestedLook = std::make_shared<PlayerLook>();
    /// Each is the text of a ChallengeRequirement.
    std::vector<std::string> Requirements;
    std::vector<std::string> Styles;
    /// From score to points shown; the tunables' default unless above 0.
    int ScoreMultiplier = 0;
    std::string CustomClosetSong;

    bool IsCoverDefined() const { return CoverId != 0; }
    std::string CoverAddress() const;
    int BackgroundOrDefault() const { return std::max(BackgroundId, 0); }
    bool HasCustomClosetSong() const { return !CustomClosetSong.empty(); }
    /// The voting time for this player.
    int GetDuration(const VotingState& state) const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
