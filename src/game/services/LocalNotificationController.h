#pragma once

#include "app/IGameSystem.h"

#include <string>
#include <vector>

namespace Quorvel::Game {

class GameSystemProvider;
class LocalNotificationParameters;

/// Leaves reminders on the device whenever the game goes to the background, and takes them back when it returns.
class LocalNotificationController final : public IGameSystem
{
public:
    explicit LocalNotificationController(GameSystemProvider& systems) : _systems(systems) {}

    /// Nothing reaches the device before this, because it may ask the player for permission.
    void Initialize();

    void Begin() override { SendNotificationEvents(); }
    void Pause() override;
    void Resume() override;

    /// The instant itself or, when it falls in the quiet hours of the device's clock, the end of those.
    static double AdjustForQuietTime(double time, const LocalNotificationParameters& parameters);

private:
    struct Notification
    {
        double Time;
        std::string Text;
    };
    using Notifications = std::vector<Notification>;

    void SendNotificationEvents();
    void CancelAllNotifications() const;
    void ScheduleAllNotifications() const;

    void AddVotingResultNotification(Notifications& all) const;
    void AddStaminaFullNotification(Notifications& all) const;
    void AddRetentionNotification(Notifications& all) const;
    void AddDailyRewardsNotifications(Notifications& all) const;
    void AddSeasonalOfferNotifications(Notifications& all) const;

    const LocalNotificationParameters& Tunables() const;

    GameSystemProvider& _systems;
    bool _initialized = false;
    bool _eventsWaiting = false;
};

} // namespace Quorvel::Game
