#pragma once

#include "host/motion/AnimatedProperty.h"

#include <memory>

namespace Quorvel::Host {

/// One animator's way through its controller: parameters, current states and the properties they drive. Any call it
/// makes may stop or restart it. Private to host/motion.
class AnimatorRun
{
public:
    AnimatorRun(Node& root, std::shared_ptr<const AnimatorController> controller);

    /// Takes the opening pose, without making any call.
    void Start();
    /// Lands what is playing and forgets everything.
    void Stop();
    void Advance(float seconds);

    int GetParameter(std::string_view name) const;
    void SetParameter(std::string_view name, int value);
    bool IsTriggerSet(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    std::string_view CurrentState(std::string_view layer) const;

private:
    using State = AnimatorController::State;

    struct TrackProgress
    {
        std::optional<AnimatorController::Numbers> Found;
        bool Done = false;
    };

    struct Layer
    {
        std::optional<std::size_t> Current;
        float Time = 0;
        bool Playing = false;
        std::vector<TrackProgress> Tracks;
        std::size_t NextCall = 0;
    };

    void Reset();
    void Bind();
    void TakeOpeningPose(std::size_t layer);

    bool CanEnter(const State& state) const;
    /// These return false when a call has stopped the run.
    bool FollowConditions();
    bool FollowTriggers();
    bool Interrupt(std::size_t nextState);
    bool Play(std::size_t layer, float seconds);
    bool MakeCall(const AnimatorController::Call& call);

    void Enter(std::size_t state);
    void Pose(std::size_t layer, float time);
    void Land(std::size_t layer, const State* successor);

    Node& _root;
    std::shared_ptr<const AnimatorController> _controller;
    /// One for each channel.
    std::vector<AnimatedProperty> _properties;
    AnimatorController::Parameters _parameters;
    std::vector<std::string> _triggers;
    /// For each state: its condition has been false since it was last entered.
    std::vector<bool> _armed;
    std::vector<Layer> _layers;
    /// Counts the stops, so that code running across one can tell.
    unsigned _generation = 0;
};

} // namespace Quorvel::Host
