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
    const bool isFirst = std::ranges::count(state.FinishedVotingChallenges, ProfileId) == 0;
    return isFirst && FirstDuration > 0 ? FirstDuration : Duration;
}

void VotingChallengeProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    coder.Add("description", Description);
    coder.Add("closetDescription", ClosetDescription);
    coder.Add("duration", Duration);
    coder.Add("firstDuration", FirstDuration);
    coder.AddIf(!Cost.IsEmpty(), "cost", Cost);
    coder.AddIfSet("runwayRewards", RunwayRewards);
    coder.AddIf(!ApplyReward.IsEmpty(), "applyReward", ApplyReward);
    coder.AddIfSet("baseRequirements", BaseRequirements);
    coder.Add("hint", Hint);
    coder.AddIf(PresetResult >= 0, "presetResult", PresetResult);
    coder.AddIf(BackgroundId >= 0, "backgroundId", BackgroundId);
    coder.AddIfSet("darkBackground", DarkBackground);
    coder.AddIf(CoverId > 0, "coverId", CoverId);
    coder.Add("suggestedLook", SuggestedLook);
    coder.Add("styles", Styles);
    coder.Add("scoreMultiplier", ScoreMultiplier);
    coder.AddIfSet("requirements", Requirements);
    coder.AddIfSet("customClosetSong", CustomClosetSong);
}

bool VotingChallengeProfile::Decode(IDecoder& coder)
{
    BaseProfile::Decode(coder);
    coder.Get("description", Description);
    coder.Get("closetDescription", ClosetDescription);
    coder.Get("duration", Duration);
    coder.Get("firstDuration", FirstDuration);
    coder.Get("runwayRewards", RunwayRewards);
    coder.Get("cost", Cost);
    coder.Get("applyReward", ApplyReward);
    coder.Get("baseRequirements", BaseRequirements);
    coder.Get("hint", Hint);
    coder.Get("presetResult", PresetResult, -1);
    coder.Get("backgroundId", BackgroundId, -1);
    coder.Get("darkBackground", DarkBackground);
    coder.Get("coverId", CoverId);
    coder.Get("suggestedLook", SuggestedLook, std::make_shared<PlayerLook>());
    coder.Get("requirements", Requirements);
    coder.Get("styles", Styles);
    coder.Get("scoreMultiplier", ScoreMultiplier);
    coder.Get("customClosetSong", CustomClosetSong);
    return true;
}

} // namespace Quorvel::Game
