/*
 * Declares the settings menu and its view, which meet only through property names and signals. The
 * menu owns the values and is the side that talks to the audio system and the support service,
 * while the view turns values into labels and switch positions. The menu's opener may leave a
 * callback that runs on closing, or close the menu without it.
 */
#pragma once

#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class ToggleKnob;

/// The sound switches, the way to the help desk, and what the help desk will ask for.
class SettingsMenu final : public BaseGameMenu
{
public:
    static void Describe(Type<SettingsMenu>& type);

    // Call this before the menu closes, since OnClose is where the callback runs. A second call
    // replaces the first callback.
    void Setup(Action<> onSettingsClosed) { _onSettingsClosed = std::move(onSettingsClosed); }
    void CloseWithoutCallback();

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }
    bool IsUnique() const override { return true; }
    bool AutoClose() const override { return true; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    HUDSection HUDSectionsToShow() const override { return HUDSection::Both; }

    QUORVEL_PROPERTY(bool, MusicEnabled, _musicEnabled);
    QUORVEL_PROPERTY(bool, SoundsEnabled, _soundsEnabled);
    QUORVEL_PROPERTY(std::string, Username, _username);
    QUORVEL_PROPERTY(std::string, GameVersion, _gameVersion);
    // Zero means that there is no number to show.
    QUORVEL_PROPERTY(int, BuildNumber, _buildNumber);

private:
    void OnInitialized() override;
    void OnClose() override;
    void OpenHelpAndSupport();
    void ToggleMusic(bool isOn);
    void ToggleSounds(bool isOn);
    // Receives name updates from the bridge. Going through the setter lets the bound label follow.
    void UpdateUsername(const std::string& newUsername) { SetUsername(newUsername); }

    Action<> _onSettingsClosed;
};

class SettingsMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<SettingsMenuView>& type);

private:
    void SetMusicEnabled(bool isOn);
    void SetSoundsEnabled(bool isOn);
    void SetUsername(const std::string& name);
    void SetGameVersion(const std::string& version);
    void SetBuildNumber(int number);
    // Only passes the press on; the switch is set from the menu's property through
    // SetMusicEnabled.
    void OnMusicToggled(bool isOn) { OnToggleMusicTriggered(isOn); }
    void OnSoundsToggled(bool isOn) { OnToggleSoundsTriggered(isOn); }
    void OnHelpClicked() { OnOpenHelpAndSupportTriggered(); }

    Handle<ToggleKnob> _musicToggle;
    Handle<ToggleKnob> _soundsToggle;
    Handle<Label> _usernameLabel;
    Handle<Label> _versionLabel;
    Handle<Label> _buildLabel;
    Signal<bool> OnToggleMusicTriggered;
    Signal<bool> OnToggleSoundsTriggered;
    Signal<> OnOpenHelpAndSupportTriggered;
};

} // namespace Quorvel::Game
