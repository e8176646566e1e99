#pragma once

#include "host/services/Service.h"

#include <optional>
#include <string>
#include <vector>

namespace Quorvel::Host {

/// Shows reminders on the device while the game is not running.
class INotificationService
{
public:
    /// A quiet channel: no badge, light or vibration, and private on the lock screen.
    struct Channel
    {
        std::string Id;
        std::string Name;
        std::string Description;
    };
    struct Reminder
    {
        std::string ChannelId;
        std::string Title;
        /// Shown in full.
        std::string Text;
        /// In Unix seconds.
        double FireTime = 0;
    };

    static std::unique_ptr<INotificationService> CreateForDesktop();
    virtual ~INotificationService() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    /// The whole schedule, after `CancelAll`.
    virtual void Schedule(const std::vector<Reminder>& reminders) = 0;
    /// Both those that show and those still to come.
    virtual void CancelAll() = 0;
    /// The text of the reminder with which the player opened the game.
    virtual std::optional<std::string> OpeningReminderText() const = 0;
};

} // namespace Quorvel::Host
