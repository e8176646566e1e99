/*
 * Fills the settings screen from stored preferences, the device, the build and the audio system,
 * and writes switch changes back to the audio system. The menu keeps the values as properties, and
 * the view binds to them by name and shows them. Presses travel the other way, through the view's
 * signals to the menu's methods. The username can also change from outside while the menu is open,
 * so the menu listens for it from OnInitialized until OnClose.
 */
#include "game/home/screens/SettingsMenu.h"

#include "app/GameSystemProvider.h"
#include "app/audio/SoundManager.h"
#include "content/localization/LocalizationManager.h"
#include "core/config/BuildInfo.h"
#include "core/events/EventQueue.h"
#include "core/prefs/GamePrefs.h"
#include "game/services/platform/SupportController.h"
#include "game/services/records/ServiceEvents.h"
#include "host/base/Type.h"
#include "host/device/Device.h"
#include "host/ui/Label.h"
#include "net/GameBridge.h"
#include "net/QGSPrefsParameter.h"
#include "ui/widgets/controls/ToggleKnob.h"

namespace Quorvel::Game {

namespace {

constexpr const char* INFO_FALLBACK = "N/A";
constexpr const char* BUILDNO_TEMPLATE = "[{0}]";

} // namespace

void SettingsMenu::Describe(Type<SettingsMenu>& type)
{
    using Self = SettingsMenu;
    type.Base<BaseGameMenu>()
        .Property("MusicEnabled", &Self::MusicEnabled)
        .Property("SoundsEnabled", &Self::SoundsEnabled)
        .Property("Username", &Self::Username)
        .Property("GameVersion", &Self::GameVersion)
        .Property("BuildNumber", &Self::BuildNumber)
        .Method("ToggleMusic", &Self::ToggleMusic)
        .Method("ToggleSounds", &Self::ToggleSounds)
        .Method("OpenHelpAndSupport", &Self::OpenHelpAndSupport);
}

void SettingsMenu::OnInitialized()
{
    GameBridge::UsernameUpdated() += {this, &SettingsMenu::UpdateUsername};
    // The last stored name serves until an update arrives, with the fallback text passed as the
    // default. Subscribing first means that an update from here on is not missed.
    SetUsername(GamePrefs::GetString(QGSPrefsParameter::LastUsernameReceived, INFO_FALLBACK));
    SetGameVersion(Device::Version());
    SetBuildNumber(BuildInfoExtras::BuildNumber);
    SetMusicEnabled(Systems().GetAudio().IsBgmOn());
    SetSoundsEnabled(Systems().GetAudio().IsSfxOn());
}

void SettingsMenu::OnClose()
{
    // This must name the same object and method as the subscription in OnInitialized, or a later
    // update would still be sent to a closed menu.
    GameBridge::UsernameUpdated() -= {this, &SettingsMenu::UpdateUsername};
    _onSettingsClosed();
}

void SettingsMenu::CloseWithoutCallback()
{
    // The callback is dropped before Close, so that it is already gone when OnClose gets to it.
    _onSettingsClosed = nullptr;
    Close();
}

void SettingsMenu::OpenHelpAndSupport()
{
    EventQueue::CallEvent(SupportButtonClicked(this));
    SupportController::ShowFAQ();
}

void SettingsMenu::ToggleMusic(bool isOn)
{
    Systems().GetAudio().SetIsBgmOn(isOn);
    // Setting the property as well keeps the bound switch in step with the audio system.
    SetMusicEnabled(isOn);
}

void SettingsMenu::ToggleSounds(bool isOn)
{
    Systems().GetAudio().SetIsSfxOn(isOn);
    SetSoundsEnabled(isOn);
}

void SettingsMenuView::Describe(Type<SettingsMenuView>& type)
{
    using Self = SettingsMenuView;
    type.Base<BaseMenuView>()
        .Field("musicToggle", &Self::_musicToggle)
        .Field("soundsToggle", &Self::_soundsToggle)
        .Field("usernameLabel", &Self::_usernameLabel)
        .Field("versionLabel", &Self::_versionLabel)
        .Field("buildLabel", &Self::_buildLabel)
        .BindTo("MusicEnabled", &Self::SetMusicEnabled)
        .BindTo("SoundsEnabled", &Self::SetSoundsEnabled)
        .BindTo("Username", &Self::SetUsername)
        .BindTo("GameVersion", &Self::SetGameVersion)
        .BindTo("BuildNumber", &Self::SetBuildNumber)
        .Method("OnMusicToggled", &Self::OnMusicToggled)
        .Method("OnSoundsToggled", &Self::OnSoundsToggled)
        .Method("OnHelpClicked", &Self::OnHelpClicked)
        .Event("OnToggleMusicTriggered", &Self::OnToggleMusicTriggered)
        .Event("OnToggleSoundsTriggered", &Self::OnToggleSoundsTriggered)
        .Event("OnOpenHelpAndSupportTriggered", &Self::OnOpenHelpAndSupportTriggered);
}

void SettingsMenuView::SetMusicEnabled(bool isOn)
{
    // The value comes from the menu here. A notifying set would report it back as if the player
    // had moved the switch, and it would go through ToggleMusic a second time.
    _musicToggle->SetIsOnWithoutNotify(isOn);
}

void SettingsMenuView::SetSoundsEnabled(bool isOn)
{
    _soundsToggle->SetIsOnWithoutNotify(isOn);
}

void SettingsMenuView::SetUsername(const std::string& name)
{
    _usernameLabel->SetLiteralText(GetLocalizationManager()->GetFormattedStringForKey("SettingsMenu.Username", name));
}

void SettingsMenuView::SetGameVersion(const std::string& version)
{
    SetLabel(_versionLabel, GetLocalizationManager()->GetFormattedStringForKey("SettingsMenu.GameVersion", version));
}

void SettingsMenuView::SetBuildNumber(int number)
{
    // Zero stands for no build number and empties the label, while 1234 is shown as "[1234]".
    SetLabel(_buildLabel, number != 0 ? Format(BUILDNO_TEMPLATE, number) : std::string());
}

} // namespace Quorvel::Game
