#pragma once

#include "game/tutorial/records/HelpOverlayData.h"
#include "game/tutorial/steps/TutorialStep.h"

namespace Quorvel::Game {

/// Shows nothing while the game, or the player, gets on with something.
class WaitingTutorialStep final : public TutorialStep
{
public:
    bool BlockTouch = false;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

/// Plays the slides of "UI.Tutorial.Animations.<Animation>".
class AnimationSlideshowTutorialStep final : public TutorialStep
{
public:
    std::string Animation;
    int AnimationStepCount = 0;
    std::vector<std::string> Titles;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);

    void Execute() override;
    void Restore() override;
};

enum class VotingTierLocationType
{
    First,
    Last,
    Index,
    ProfileId
};
QUORVEL_ENUM(VotingTierLocationType, First, Last, Index, ProfileId)

/// Turns the home page to one of the runway's ongoing tiers, and is done at once.
class GoToVotingTierTutorialStep final : public TutorialStep
{
public:
    VotingTierLocationType TierLocationType = VotingTierLocationType::First;
    int ProfileId = 0;
    int Index = -1;
    bool BlockTouchThroughFocus = false;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    void Execute() override;
    /// 0 for none.
    int FindTierId() const;
};

/// Opens a help page. Without an exit event it is done at once.
class OpenHelpOverlayStep final : public TutorialStep
{
public:
    HelpTopic Topic = HelpTopic::ThemeRewards;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);

    void Execute() override;
};

} // namespace Quorvel::Game
