/*
 * Declares the profile page's view, which receives its data through bound setters and reports
 * clicks through signals. The click handlers do no work of their own: each one only fires its
 * matching signal, leaving the reaction to whoever is connected.
 */
#pragma once

#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Host {
class Image;
class TextureImage;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class PlayerProfileData;
class ProfileMenuLookCell;
class QuorButton;
class QuorToggle;
class ScrollSnapContainer;

/// A card about the player, over her looks.
class ProfileMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<ProfileMenuView>& type);

    void ToggleOffSettings();

private:
    void OnBeforeInitialValuesPulled() override;
    void SetPlayerData(const std::shared_ptr<PlayerProfileData>& data);
    void SetPlayerName(const std::string& name);
    void SetBackButtonLabel(const std::string& text);
    void ApplyData();
    // Expects _data to be set and index to lie within its RankedLooks.
    void OnCellAdded(ProfileMenuLookCell& cell, int index);

    void OnEditClicked() { OnEditTriggered(); }
    void OnClosetClicked() { OnClosetTriggered(); }
    void OnSettingsClicked() { OnSettingsTriggered(); }
    void BackButtonClicked() { OnBackTriggered(); }

    Handle<Label> _nameLabel;
    Handle<Label> _statusLabel;
    Handle<Label> _levelLabel;
    Handle<Label> _backButtonLabel;
    Handle<TextureImage> _faceImage;
    Handle<Image> _levelFill;
    Handle<QuorToggle> _settingsToggle;
    Handle<ScrollSnapContainer> _container;
    Handle<Node> _cellTemplate;
    Handle<Node> _toggleTemplate;
    Handle<Node> _noOutfitsNotice;
    // Shown only on the player's own page. The next list is its opposite, so an element belongs in
    // one of the two at most.
    std::vector<Handle<Node>> _selfOnlyElements;
    std::vector<Handle<Node>> _othersOnlyElements;
    std::vector<Handle<QuorButton>> _closetButtons;
    // Shared with the look cells. Null until the first non-null SetPlayerData.
    std::shared_ptr<PlayerProfileData> _data;

    Signal<> OnEditTriggered;
    Signal<> OnClosetTriggered;
    Signal<> OnSettingsTriggered;
    Signal<> OnBackTriggered;
};

} // namespace Quorvel::Game
