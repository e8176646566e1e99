/*
 * Runs the bottom bar: it opens pages from the tabs, lights the tab of the page shown, and keeps
 * badges, profile face and level current. OnInitialized reads the present state and subscribes to
 * what changes it later. Touches are off from the start of a page or menu change until an event
 * reports it done. Tab highlights follow page changes, not button presses, so pages opened from
 * elsewhere light the right tab too.
 */
#include "game/home/screens/BottomHUDView.h"

#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "core/prefs/GamePrefs.h"
#include "data/player/PlayerController.h"
#include "data/player/PlayerEvents.h"
#include "data/player/PlayerState.h"
#include "game/closet/character/CharacterCache.h"
#include "game/home/collections/CollectionController.h"
#include "game/home/collections/screens/CollectionsMenu.h"
#include "game/home/daily/DailyRewardsController.h"
#include "game/home/daily/screens/RewardsPageMenu.h"
#include "game/home/records/DailyRewardsEvents.h"
#include "game/home/screens/MainMenu.h"
#include "game/home/screens/SettingsMenu.h"
#include "game/home/social/SocialController.h"
#include "game/home/social/records/SocialEvents.h"
#include "game/home/social/screens/ProfileMenu.h"
#include "game/home/social/screens/SocialMenu.h"
#include "host/base/Type.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "ui/menus/MenuEvents.h"
#include "ui/menus/MenuManager.h"
#include "ui/widgets/controls/QuorToggle.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger("B.HUD", {0.11f, 0.4f, 0.61f});

constexpr float BarHeight = 180;

/// Null for a page type that has none.
template <class T>
T* OfPage(const std::vector<Handle<T>>& items, BottomHUDView::PageType pageType)
{
    // The lists are indexed by page type, so their order must follow that enum. A negative value
    // would wrap to a huge index and fail the range test, like one past the end.
    const auto index = static_cast<size_t>(pageType);
    return index < items.size() ? items[index].Get() : nullptr;
}

} // namespace

// The names given here tie the scene's objects and buttons to members. BindTo sends the player's
// last collected influencer reward to SetInfluencerLevel, once OnInitialized has created the
// binder.
void BottomHUDView::Describe(Type<BottomHUDView>& type)
{
    using Self = BottomHUDView;
    type.Base<GameHUDSectionView>()
        .Field("tabToggles", &Self::_tabToggles)
        .Field("disabledOverlays", &Self::_disabledOverlays)
        .Field("tabInteraction", &Self::_tabInteraction)
        .Field("newDailyBonusIndicator", &Self::_newDailyBonusIndicator)
        .Field("newCollectionsIndicator", &Self::_newCollectionsIndicator)
        .Field("socialTab", &Self::_socialTab)
        .Field("profileImage", &Self::_profileImage)
        .Field("levelLabel", &Self::_levelLabel)
        .BindTo("LastCollectedInfluencerReward", &Self::SetInfluencerLevel)
        .Method("OnHomeButton", &Self::OnHomeButton)
        .Method("OnCollectionButton", &Self::OnCollectionButton)
        .Method("OnGiftButton", &Self::OnGiftButton)
        .Method("OnSocialButton", &Self::OnSocialButton)
        .Method("OnProfileButton", &Self::OnProfileButton);
}

BottomHUDView::BottomHUDView() = default;

BottomHUDView::~BottomHUDView() = default;

void BottomHUDView::RegisterInteractiveElements()
{
    HUD().RegisterInteractiveElement("Profile", _profileImage->GetNode());
}

// The event type cannot be deduced and must be named by the caller. The event's content is
// ignored: its arrival alone sets the state captured here.
template <class Event>
void BottomHUDView::SetTabInteractionOn(bool enabled)
{
    EventQueue::Subscribe<Event>({this, [this, enabled](Event&) { SetTabInteraction(enabled); }});
}

void BottomHUDView::OnInitialized()
{
    GameHUDSectionView::OnInitialized();
    EventQueue::Subscribe(this, &BottomHUDView::OnPageChanged);
    // These pair with the locks: PageOpened ends the one set in OnPageChanged, and MenuOpened the
    // one set by OpenNewMenu. Without them the tabs would stay dead.
    SetTabInteractionOn<PageOpened>(true);
    SetTabInteractionOn<OpenNewMenu>(false);
    SetTabInteractionOn<MenuOpened>(true);
    // A popup may be closed before it has opened.
    SetTabInteractionOn<MenuStackClear>(true);
    EventQueue::Subscribe<ProfileLookChanged>({this, [this](auto& event) { SetProfileLook(event.Look); }});

    CheckCollections();
    CheckDailyRewards();
    EventQueue::Subscribe<UnlockDailyRewardsFeatureEvent>({this, [this](auto&) { CheckDailyRewards(); }});
    // Subscribing to the base event covers the free and the premium row.
    EventQueue::Subscribe<CollectDailyRewardEvent>({this, [this](auto&) { RefreshInboxIndicator(); }});
    EventQueue::Subscribe<PremiumDailyRewardsConfirmed>({this, [this](auto&) { RefreshInboxIndicator(); }});
    Systems().GetDailyRewardsController().DayChanged.AddOnce({this, &BottomHUDView::CheckDailyRewards});

    // The tab starts as the controller has it, and the event can only show it; nothing here hides
    // it again.
    _socialTab->SetActive(Systems().GetSocialController().IsUnlocked());
    EventQueue::Subscribe<UnlockSocialTabEvent>({this, [this](auto&) { _socialTab->SetActive(true); }});

    PlayerController& player = Systems().GetPlayerController();
    SetProfileLook(player.GetPlayerProfileLook());
    _binder = BindingEngine::InitializeGeneric(*this, player.Player());
    // Fills the level label now, instead of leaving it until the player's value next changes.
    _binder->PullInitialValues();
}

// Once the menu has been seen, the badge stays off and nothing is awaited. Unseen and unlocked
// shows it at once; unseen and locked hides it and waits for the unlock.
void BottomHUDView::CheckCollections()
{
    CollectionController& collections = Systems().GetCollections();
    const bool isSeen = GamePrefs::GetBool(GamePrefsParameter::CollectionsMenuSeenAfterUnlock);
    ToggleNewCollectionsIndicator(!isSeen && collections.IsUnlocked());
    if (!isSeen && !collections.IsUnlocked())
        collections.OnFeatureUnlocked.AddOnce({this, &BottomHUDView::ShowNewCollectionsOnce});
}

void BottomHUDView::ShowNewCollectionsOnce()
{
    // The handler takes itself off the signal, so a later unlock signal does not bring the badge
    // back.
    Systems().GetCollections().OnFeatureUnlocked -= {this, &BottomHUDView::ShowNewCollectionsOnce};
    ToggleNewCollectionsIndicator(true);
}

// Runs at start, on unlock and on a change of day, so the tab and its badge are both derived
// afresh from the controller.
void BottomHUDView::CheckDailyRewards()
{
    ToggleTabToggle(PageType::Rewards, Systems().GetDailyRewardsController().IsFeatureUnlocked());
    RefreshInboxIndicator();
}

void BottomHUDView::RefreshInboxIndicator()
{
    ToggleNewDailyBonusIndicator(Systems().GetDailyRewardsController().ShouldShowNewDailyRewardIndicator());
}

void BottomHUDView::Open()
{
    SetNoticesOffset(BarHeight);
    GameHUDSectionView::Open();
}

void BottomHUDView::Close()
{
    SetNoticesOffset(0);
    GameHUDSectionView::Close();
}

void BottomHUDView::SetNoticesOffset(float offset)
{
    // Moves only the bottom edge of the notices layer and keeps its x. With the bar open the edge
    // stands at 180, clear of the bar; closing returns it to 0.
    Node& notices = Menus().GetLayer(UILayer::Notices);
    notices.SetOffsetMin({notices.OffsetMin().x, offset});
}

void BottomHUDView::GoToPage(PageType pageType)
{
    // Settings close first, whatever the page. An invalid type is then only logged, and no page
    // opens.
    CloseSettings();
    if (pageType == PageType::Invalid)
        Logger.ER("Invalid page!");
    if (pageType == PageType::MainMenu)
        Menus().OpenPage<MainMenu>();
    if (pageType == PageType::Collections)
        Menus().OpenPage<CollectionsMenu>();
    if (pageType == PageType::Rewards)
        Menus().OpenPage<RewardsPageMenu>();
    if (pageType == PageType::Social)
        Menus().OpenPage<SocialMenu>();
    if (pageType == PageType::Profile)
        Menus().OpenPage<ProfileMenu>();
}

void BottomHUDView::OnCollectionButton()
{
    // Hides the badge only; the preference that CheckCollections reads is not written here.
    ToggleNewCollectionsIndicator(false);
    GoToPage(PageType::Collections);
}

void BottomHUDView::OnPageChanged(const PageChanged& event)
{
    SetTabInteraction(false);
    // Pages can also change without GoToPage, so settings are closed here as well.
    CloseSettings();
    // The casts give null for a page of another type or for no page, and the highlighted tab then
    // stays as it was.
    if (dynamic_cast<const MainMenu*>(event.Page.get()))
        SetActiveTabToggle(PageType::MainMenu);
    if (dynamic_cast<const CollectionsMenu*>(event.Page.get()))
        SetActiveTabToggle(PageType::Collections);
    if (dynamic_cast<const RewardsPageMenu*>(event.Page.get()))
        SetActiveTabToggle(PageType::Rewards);
    if (dynamic_cast<const SocialMenu*>(event.Page.get()))
        SetActiveTabToggle(PageType::Social);
    // Not the profile page: it also shows other players, under the tab that led to them.
}

void BottomHUDView::CloseSettings()
{
    // Does nothing when no settings menu is found. Its callback is skipped, since the page change
    // decides what is shown next.
    if (auto* settings = Menus().GetMenu<SettingsMenu>())
        settings->CloseWithoutCallback();
}

// This is a flag and not a count: after two locks, a single unlock makes the tabs respond again.
void BottomHUDView::SetTabInteraction(bool enabled)
{
    _tabInteraction->SetInteractable(enabled);
    _tabInteraction->SetBlocksTouches(enabled);
}

void BottomHUDView::SetActiveTabToggle(PageType pageType)
{
    if (QuorToggle* toggle = OfPage(_tabToggles, pageType))
        toggle->SetIsOnWithoutNotify(true);
}

// The overlay marks a disabled tab, so it is active exactly when the toggle is not interactable. A
// page type without an overlay or toggle skips that part.
void BottomHUDView::ToggleTabToggle(PageType pageType, bool state)
{
    if (Node* overlay = OfPage(_disabledOverlays, pageType))
        overlay->SetActive(!state);
    if (QuorToggle* toggle = OfPage(_tabToggles, pageType))
        toggle->SetInteractable(state, true, true);
}

void BottomHUDView::ToggleNewDailyBonusIndicator(bool value)
{
    _newDailyBonusIndicator->SetActive(value);
}

void BottomHUDView::ToggleNewCollectionsIndicator(bool value)
{
    _newCollectionsIndicator->SetActive(value);
}

void BottomHUDView::SetProfileLook(std::shared_ptr<PlayerLook> look)
{
    // Looks are compared by pointer, which spares a second render of the same object. A look
    // edited in place is therefore not drawn again; a new object is needed.
    if (!look || look == _profileLook)
        return;
    // Stored before the request, because the pointer is moved into it.
    _profileLook = look;
    Systems().GetCharacterCache().GetRenderedLook(
        std::move(look), CharacterRenderScope::FaceSmall,
        {this, [this](CharacterRenderController& face) { face.DisplayIn(_profileImage); }});
}

void BottomHUDView::SetInfluencerLevel(int level)
{
    _levelLabel->SetText(std::to_string(level));
}

} // namespace Quorvel::Game
