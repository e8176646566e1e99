#pragma once

#include "core/model/QuorBehaviour.h"
#include "host/base/Signal.h"

#include <optional>

namespace Quorvel::Game {

/// Where the host's calls enter the game. It sits on the root of the first scene, starts the loading, and from then on
/// only passes on frames, pauses and the quit.
class AppController final : public QuorBehaviour
{
public:
    static void Describe(Type<AppController>& type);
    /// Null before the first scene and after it.
    static AppController* Instance();

    /// Still the old value while GamePaused or GameResumed runs.
    bool IsPaused() const { return _isPaused; }
    /// Negative when the clock has gone back.
    double TimeSinceLastPause() const;

    /// For a platform that asks whether ads may track the player. An answer that is no number is passed on as -1.
    void OnAdTrackingPermissionAnswered(const std::string& answer);

    Signal<> GamePaused;
    Signal<> GameEnded;
    Signal<> GameResumed;
    Signal<int> TrackingPermissionAnswered;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPauseChanged(bool pause);
    void OnQuitting() { GameEnded(); }
    void OnDeepLinkActivated(const std::string& url);
    void OnLowMemory();

    std::optional<double> _lastPauseTime;
    bool _isPaused = false;
};

} // namespace Quorvel::Game
