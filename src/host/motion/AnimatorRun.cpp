/*
 * Plays one controller on one node: it keeps the parameters, the set triggers and, for each layer,
 * the current state and its progress. Start() binds the channels and poses each layer; Advance()
 * then lets conditions and triggers change states before it moves the layers on. A condition
 * starts a state only when armed, that is, once it has failed since it last took its turn. Calls
 * and property changes run outside code that may stop this very run, so a generation count tells
 * the loops when to give up.
 */
#include "host/motion/AnimatorRun.h"

#include "host/base/Log.h"

#include <algorithm>

namespace Quorvel::Host {
namespace {

// Ends a ring of states that take no time.
constexpr int MaxStatesPerFrame = 256;

} // namespace

AnimatorRun::AnimatorRun(Node& root, std::shared_ptr<const AnimatorController> controller)
    : _root(root), _controller(std::move(controller))
{
    Reset();
}

void AnimatorRun::Reset()
{
    _parameters = _controller->Defaults;
    _triggers.clear();
    _layers.assign(_controller->Layers.size(), {});
    _armed.clear();
    // One entry for each state, at the same index. Conditions that hold at the defaults start
    // unarmed, or their states would play on the first frame.
    for (const State& state : _controller->States)
        _armed.push_back(!state.Holds(_parameters));
}

void AnimatorRun::Start()
{
    // Parameters are not reset here, so those set before showing still count. The opening pose
    // follows the defaults, and the first Advance() acts on the difference.
    Bind();
    for (std::size_t layer = 0; layer < _layers.size(); ++layer)
        TakeOpeningPose(layer);
}

void AnimatorRun::Stop()
{
    // Raised first, so that a call further up the stack sees that its run has ended, even if it
    // has been started again since.
    ++_generation;
    // Tracks go to their last keys, but the calls still to come are not made.
    for (std::size_t layer = 0; layer < _layers.size(); ++layer)
        Land(layer, nullptr);
    Reset();
}

// Once, so that a node stays animated after code has moved it elsewhere.
void AnimatorRun::Bind()
{
    while (_properties.size() < _controller->Channels.size()) {
        const auto& channel = _controller->Channels[_properties.size()];
        // The empty slot goes in before the attempt, so a binding that fails keeps its index and
        // is not tried again.
        _properties.emplace_back();
        Guarded([&] { _properties.back() = AnimatedProperty(_root, channel); });
    }
}

void AnimatorRun::TakeOpeningPose(std::size_t layer)
{
    bool first = true;
    for (std::size_t index = 0; index < _controller->States.size(); ++index) {
        const State& state = _controller->States[index];
        if (state.Layer != layer)
            continue;
        const bool wasFirst = std::exchange(first, false);
        // Takes the first state without triggers whose conditions hold at the defaults. One
        // without conditions qualifies only as the very first of its layer.
        if (!state.Triggers.empty() || !(state.When.empty() ? wasFirst : state.Holds(_controller->Defaults)))
            continue;

        // A condition that holds from the outset has not just come true, so its state is shown as long over.
        const bool armed = _armed[index];
        Enter(index);
        // Enter() would disarm a state that holds now. If its parameter was changed and changed
        // back before showing, the state is armed and should still play.
        _armed[index] = armed;
        if (!state.When.empty() && !state.Loop) {
            // Skips the calls and goes straight to the last pose. The layer still counts as
            // playing, so the next Advance() moves on to the next state, if there is one.
            _layers[layer].NextCall = state.Calls.size();
            Pose(layer, state.Length);
        }
        return;
    }
}

void AnimatorRun::Advance(float seconds)
{
    // False means that a call stopped the run. The layers have been reset by then, so nothing more
    // may be done to them in this frame.
    if (!FollowConditions() || !FollowTriggers())
        return;
    for (std::size_t layer = 0; layer < _layers.size(); ++layer)
        if (!Play(layer, seconds))
            return;
}

int AnimatorRun::GetParameter(std::string_view name) const
{
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second;
}

void AnimatorRun::SetParameter(std::string_view name, int value)
{
    _parameters[std::string(name)] = value;
    // Now and not at the next frame: opening and closing within one frame must still play the close.
    for (std::size_t index = 0; index < _armed.size(); ++index)
        if (!_controller->States[index].Holds(_parameters))
            _armed[index] = true;
}

bool AnimatorRun::IsTriggerSet(std::string_view name) const
{
    return std::ranges::count(_triggers, name) > 0;
}

void AnimatorRun::SetTrigger(std::string_view name)
{
    // Triggers that no state takes are dropped, as they would stay set for good.
    if (_controller->HasTrigger(name) && !IsTriggerSet(name))
        _triggers.emplace_back(name);
}

void AnimatorRun::ResetTrigger(std::string_view name)
{
    std::erase(_triggers, name);
}

std::string_view AnimatorRun::CurrentState(std::string_view layer) const
{
    for (std::size_t index = 0; index < _layers.size(); ++index)
        if (_controller->Layers[index] == layer && _layers[index].Current)
            return _controller->States[*_layers[index].Current].Name;
    return {};
}

bool AnimatorRun::CanEnter(const State& state) const
{
    // A state that has played out remains current, so "from" still matches it.
    const auto& current = _layers[state.Layer].Current;
    return state.Holds(_parameters) &&
           (state.From.empty() || (current && std::ranges::count(state.From, *current) > 0));
}

bool AnimatorRun::FollowConditions()
{
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        // The first wins, and the others that came true with it have had their turn.
        std::optional<std::size_t> winner;
        for (std::size_t index = 0; index < _armed.size(); ++index) {
            const State& state = _controller->States[index];
            if (!_armed[index] || state.Layer != layer || !state.Triggers.empty() || !CanEnter(state))
                continue;
            // Losers are disarmed too and wait until their conditions fail and hold again. A state
            // kept out by "from" does not get here and stays armed.
            _armed[index] = false;
            winner = winner.value_or(index);
        }
        if (winner && !Interrupt(*winner))
            return false;
    }
    return true;
}

bool AnimatorRun::FollowTriggers()
{
    // Over a copy, since taking a trigger and making calls both change the list. One trigger can
    // move several layers, as the search goes on after the first taker.
    for (const std::string& trigger : std::vector(_triggers))
        for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
            const auto& states = _controller->States;
            const auto taker = std::ranges::find_if(states, [&](const State& state) {
                return state.Layer == layer && std::ranges::count(state.Triggers, trigger) > 0 && CanEnter(state);
            });
            if (taker == states.end())
                continue;
            // Before the interruption, so that a call which sets the same trigger again is not
            // undone.
            ResetTrigger(trigger);
            if (!Interrupt(taker - states.begin()))
                return false;
        }
    return true;
}

bool AnimatorRun::Interrupt(std::size_t nextState)
{
    const State& next = _controller->States[nextState];
    if (_layers[next.Layer].Playing) {
        // The game waits on these calls, so they come early and are never lost.
        const State& state = _controller->States[*_layers[next.Layer].Current];
        // Properties that the next state drives stay where they are, so it can carry on from
        // there.
        Land(next.Layer, &next);
        // The calls left in a loop are dropped. The index moves on before the call, which keeps a
        // call from being made twice.
        while (!state.Loop && _layers[next.Layer].NextCall < state.Calls.size())
            if (const auto& call = state.Calls[_layers[next.Layer].NextCall++]; !call.Optional && !MakeCall(call))
                return false;
    }
    Enter(nextState);
    return true;
}

bool AnimatorRun::Play(std::size_t layer, float seconds)
{
    for (int count = 0; count < MaxStatesPerFrame && _layers[layer].Playing; ++count) {
        const std::size_t current = *_layers[layer].Current;
        const State& state = _controller->States[current];
        const float time = _layers[layer].Time + seconds;

        // Each call sees the pose of its own moment, however long the frame was.
        while (_layers[layer].NextCall < state.Calls.size() && state.Calls[_layers[layer].NextCall].Time <= time) {
            const auto& call = state.Calls[_layers[layer].NextCall++];
            Pose(layer, call.Time);
            if (!MakeCall(call))
                return false;
        }
        Pose(layer, time);
        if (time < state.Length)
            break;

        // Time left over goes to the next state: at 0.25 in a state of 0.2, the next one begins
        // with 0.05.
        seconds = time - state.Length;
        _layers[layer].Playing = false;
        if (state.Loop || state.Next)
            Enter(state.Next.value_or(current));
    }
    return true;
}

bool AnimatorRun::MakeCall(const AnimatorController::Call& call)
{
    // Stop() raises the count, so a difference afterwards means that the call ended this run, and
    // the caller must return at once.
    const unsigned generation = _generation;
    Guarded([&] { CallByName(_root, call); });
    return generation == _generation;
}

void AnimatorRun::Enter(std::size_t index)
{
    const State& state = _controller->States[index];
    // Entering uses up the condition. A state reached through "next" while its conditions fail
    // stays ready for when they hold.
    _armed[index] = !state.Holds(_parameters);
    _layers[state.Layer] = {index, 0, true, std::vector<TrackProgress>(state.Tracks.size()), 0};

    // A track that starts late waits at its first key, unless an earlier one has the property.
    for (const auto& track : state.Tracks) {
        // Tracks are in order of start, so the first with this channel is the earliest. If that is
        // not this track, setting its key now would disturb the one before it.
        const auto earliest = std::ranges::find(state.Tracks, track.Channel, &AnimatorController::Track::Channel);
        if (&*earliest == &track && track.Keys.size() > 1 && track.Keys.front().Value)
            _properties[track.Channel].Set(*track.Keys.front().Value);
    }
    Pose(state.Layer, 0);
}

void AnimatorRun::Pose(std::size_t layer, float time)
{
    // Kept to notice a change: the loop ends once the layer is no longer in this state.
    const auto current = _layers[layer].Current;
    if (!current)
        return;
    _layers[layer].Time = time;

    // Switching a node on or off runs hooks, which may reset this very layer.
    const auto& tracks = _controller->States[*current].Tracks;
    for (std::size_t i = 0; i < tracks.size() && tracks[i].Start <= time && _layers[layer].Current == current; ++i) {
        const auto& track = tracks[i];
        TrackProgress& progress = _layers[layer].Tracks[i];
        if (progress.Done)
            continue;
        AnimatedProperty& property = _properties[track.Channel];
        // Read when the track starts and not on entry, so it picks up what an earlier track has
        // left.
        if (!progress.Found)
            progress.Found = property.Get();
        // A track without length is done at once, which avoids a division by zero. The second test
        // finishes tracks whose start plus length rounds to just above the state's length.
        progress.Done = time >= track.Start + track.Length || time >= _controller->States[*current].Length;
        property.Set(track.Sample(progress.Done ? 1 : (time - track.Start) / track.Length, *progress.Found));
    }
}

// Nothing is left half way, except what the next state carries on from.
void AnimatorRun::Land(std::size_t layer, const State* successor)
{
    // Cleared before any property is set, so that a nested Stop() finds nothing left to land here.
    if (!std::exchange(_layers[layer].Playing, false))
        return;
    // A copy, because setting a property may run hooks that reset the layer.
    const std::vector<TrackProgress> progress = _layers[layer].Tracks;
    // Tracks that have not started land as well. Where two share a channel, the later one is set
    // last and wins.
    const auto& tracks = _controller->States[*_layers[layer].Current].Tracks;
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (!progress[i].Done && !(successor && successor->Drives(tracks[i].Channel)))
            _properties[tracks[i].Channel].Set(*tracks[i].Keys.back().Value);
}

} // namespace Quorvel::Host
