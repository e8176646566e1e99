#pragma once

#include "ui/frame/HUDSectionView.h"

namespace Quorvel::Host {
class CanvasGroup;
class Label;
class TextureImage;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class BindingEngine;
class PlayerLook;
class QuorToggle;
struct PageChanged;

/// The navigation bar: a tab for each home page, the last of which shows the player's face and level.
class BottomHUDView final : public GameHUDSectionView
{
public:
    enum class PageType
    {
        Invalid = -1,
        MainMenu,
        Collections,
        Rewards,
        Social,
        Profile
    };

    static void Describe(Type<BottomHUDView>& type);

    BottomHUDView();
    ~BottomHUDView() override;

    /// Notices stay above the bar while it is open.
    void Open() override;
    void Close() override;

    void GoToPage(PageType pageType);
    /// Marks the tab, and opens nothing.
    void SetActiveTabToggle(PageType pageType);
    /// Off shows the tab as locked.
    void ToggleTabToggle(PageType pageType, bool state);
    void ToggleNewDailyBonusIndicator(bool value);
    void ToggleNewCollectionsIndicator(bool value);

private:
    void RegisterInteractiveElements() override;
    void OnInitialized() override;
    void CheckCollections();
    void ShowNewCollectionsOnce();
    void CheckDailyRewards();
    void RefreshInboxIndicator();
    void OnPageChanged(const PageChanged& event);
    template <class Event>
    void SetTabInteractionOn(bool enabled);
    void SetTabInteraction(bool enabled);
    void CloseSettings();
    void SetNoticesOffset(float offset);
    void SetProfileLook(std::shared_ptr<PlayerLook> look);
    void SetInfluencerLevel(int level);

    void OnHomeButton() { GoToPage(PageType::MainMenu); }
    void OnCollectionButton();
    void OnGiftButton() { GoToPage(PageType::Rewards); }
    void OnSocialButton() { GoToPage(PageType::Social); }
    void OnProfileButton() { GoToPage(PageType::Profile); }

    /// Both by page type.
    std::vector<Handle<QuorToggle>> _tabToggles;
    std::vector<Handle<Node>> _disabledOverlays;
    Handle<CanvasGroup> _tabInteraction;
    Handle<Node> _newDailyBonusIndicator;
    Handle<Node> _newCollectionsIndicator;
    Handle<Node> _socialTab;
    Handle<TextureImage> _profileImage;
    Handle<Label> _levelLabel;
    std::unique_ptr<BindingEngine> _binder;
    std::shared_ptr<PlayerLook> _profileLook;
};

} // namespace Quorvel::Game
