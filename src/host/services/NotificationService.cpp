#include "host/services/NotificationService.h"

#include "host/base/Log.h"

#include <fmt/format.h>

namespace Quorvel::Host {

namespace {

class DesktopNotifications final : public INotificationService
{
    void RegisterChannel(const Channel& channel) override { Log::Info("[Notifications] Channel " + channel.Name); }
    void Schedule(const Reminder& reminder) override
    {
        Log::Info(fmt::format("[Notifications] \"{}\" at {:.0f}", reminder.Title, reminder.FireTime));
    }
    void CancelAll() override { Log::Info("[Notifications] All cancelled."); }
    std::optional<std::string> OpeningReminderText() const override { return std::nullopt; }
};

} // namespace

std::unique_ptr<INotificationService> INotificationService::CreateForDesktop()
{
    return std::make_unique<DesktopNotifications>();
}

} // namespace Quorvel::Host
