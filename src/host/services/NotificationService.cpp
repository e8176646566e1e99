#include "host/services/NotificationService.h"

#include "host/base/Log.h"
#include "host/device/Device.h"
#include "host/device/FileWriter.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvel::Host {

namespace {

/// The desktop shows nothing while the game is closed. The schedule goes into a file, a reminder to a line, for whoever
/// wants to see it.
class DesktopNotifications final : public INotificationService
{
    void RegisterChannel(const Channel& channel) override { Log::Info("[Notifications] Channel " + channel.Name); }

    void Schedule(const std::vector<Reminder>& reminders) override
    {
        std::string lines;
        for (Reminder reminder : reminders) {
            std::ranges::replace(reminder.Text, '\n', ' ');
            lines += fmt::format("{:.0f}\t{}\t{}\n", reminder.FireTime, reminder.Title, reminder.Text);
        }
        FileWriter::Shared().Write(ScheduleFile(), std::move(lines), [](const std::system_error* failure) {
            if (failure)
                Log::Warning(failure->what());
        });
    }

    // After the schedule's own write, which would otherwise bring the reminders back.
    void CancelAll() override { FileWriter::Shared().Remove(ScheduleFile()); }

    std::optional<std::string> OpeningReminderText() const override { return std::nullopt; }

    static std::filesystem::path ScheduleFile() { return Device::DataFolder() / "reminders.txt"; }
};

} // namespace

std::unique_ptr<INotificationService> INotificationService::CreateForDesktop()
{
    return std::make_unique<DesktopNotifications>();
}

} // namespace Quorvel::Host
