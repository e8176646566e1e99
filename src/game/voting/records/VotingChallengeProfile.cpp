/*
 * Loads and saves a voting theme and chooses how long its votes run. Encode and Decode both handle
 * the BaseProfile part first and then pass through the same field list. GetDuration combines the
 * profile with the player's VotingState, so its result can change once the challenge is finished.
 */
#include "game/voting/records/VotingChallengeProfile.h"

#include "content/assets/Address.h"
#include "core/codec/Codec.h"
#include "game/voting/records/VotingState.h"

#include <algorithm>

namespace Quorvel::Game {

std::string VotingChallengeProfile::CoverAddress() const
{
    return Address::ThemeCover(CoverId);
}

int VotingChallengeProfile::GetDuration(const VotingState& state) const
{
    // The first run is judged per challenge: finishing another one does not count. With
    // FirstDuration 60 and Duration 300, it gives 60 until this ProfileId is in the finished list,
    // then 300.
    const bool isFirst = std::ranges::count(state.FinishedVotingChallenges, ProfileId) == 0;
    return isFirst && FirstDuration > 0 ? FirstDuration : Duration;
}

void VotingChallengeProfile::ListFields(auto&& fields, auto& self)
{
    fields("description", self.Description);
    fields("closetDescription", self.ClosetDescription);
    fields("duration", self.Duration);
    fields("firstDuration", self.FirstDuration);
    fields.If(!self.Cost.IsEmpty(), "cost", self.Cost);
    fields.IfSet("runwayRewards", self.RunwayRewards);
    fields.If(!self.ApplyReward.IsEmpty(), "applyReward", self.ApplyReward);
    fields.IfSet("baseRequirements", self.BaseRequirements);
    fields("hint", self.Hint);
    fields.If(self.PresetResult >= 0, "presetResult", self.PresetResult, -1);
    // Here 0 is a real background and only a negative id means unset, unlike the cover below,
    // where 0 means none.
    fields.If(self.BackgroundId >= 0, "backgroundId", self.BackgroundId, -1);
    fields.IfSet("darkBackground", self.DarkBackground);
    fields.If(self.CoverId > 0, "coverId", self.CoverId);
    // The default is a new empty look, because SuggestedLook must not be null.
    fields("suggestedLook", self.SuggestedLook, std::make_shared<PlayerLook>());
    fields("styles", self.Styles);
    fields("scoreMultiplier", self.ScoreMultiplier);
    fields.IfSet("requirements", self.Requirements);
    fields.IfSet("customClosetSong", self.CustomClosetSong);
}

void VotingChallengeProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool VotingChallengeProfile::Decode(IDecoder& coder)
{
    BaseProfile::Decode(coder);
    ListFields(FieldReader(coder), *this);
    return true;
}

} // namespace Quorvel::Game
