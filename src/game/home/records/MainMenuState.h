#pragma once

#include "core/codec/Encodable.h"
#include "core/containers/OrderedDictionary.h"
#include "core/events/EventData.h"
#include "core/model/ModelBase.h"
#include "game/voting/records/LeaderboardData.h"
#include "host/base/Enum.h"
#include "host/base/Handle.h"

namespace Quorvel::Game {

class DuelSubthemeProfile;
class DuelThemeProfile;
class ProfileManager;
class ThemeSetProfile;
class VotingTierProfile;

enum class MainMenuTab
{
    Voting,
    Themes
};
QUORVEL_ENUM(MainMenuTab, Voting, Themes)

enum class MainMenuSubpage
{
    Undefined = -1,
    ThemeSetList,
    ThemeList,
    ThemeDetails,
    Voting
};
QUORVEL_ENUM(MainMenuSubpage, Undefined, ThemeSetList, ThemeList, ThemeDetails, Voting)

struct ThemeMenuTabSwitched : EventData
{
    ThemeMenuTabSwitched(const Object* sender, MainMenuTab tab) : EventData(sender), Tab(tab) {}

    MainMenuTab Tab;
};

/// Where the home page stands. Other screens steer it through this, and then open the page. An id of 0 is none.
class MainMenuState : public ModelBase, public IMultiSerializable
{
public:
    static void Describe(Type<MainMenuState>& type);

    /// Raised by each step below that moves the page, after the property "IsDirty". A listener may take another step.
    Signal<MainMenuState&> StateChanged;

    void OpenTab(MainMenuTab newTab);
    /// Like OpenThemeList, but the tab stays.
    void PrepareThemeList(int themeSetId);
    void OpenThemeList(int themeSetId);
    void OpenThemeSetList();
    /// Back to the set that OpenThemeSetList left. False when there is none.
    bool ReturnToThemeList();
    void OpenThemeDetails(int setId, int themeId, int subthemeId);
    void CloseThemeDetails();
    void ChangeSubthemeDetails(int subthemeId);
    void OpenVotingOnTier(int tierId);
    /// Tells the listeners only when forced.
    void DeselectVotingTier(bool forceDeselect);
    void ReopenLeaderboard(LeaderboardMenuInfo leaderboardMenuInfo);

    // These tell nobody.
    void ClearReopenLeaderboard() { _reopenLeaderboardData = {}; }
    void ResetThemeData();
    /// Until this, no id finds its profile.
    void Fill(ProfileManager& profileManager);
    void SetTab(MainMenuTab tab) { _place.Tab = tab; }
    void SetForceSubtheme(bool force) { _forceSubtheme = force; }
    void SetSetId(int id);
    void SetThemeId(int id);
    void SetSubthemeId(int id);
    void SetTierId(int id);

    MainMenuTab Tab() const { return _place.Tab; }
    MainMenuSubpage ThemeTabSubpage() const { return _place.ThemeTabSubpage; }
    MainMenuSubpage VotingTabSubpage() const { return _place.VotingTabSubpage; }
    MainMenuSubpage CurrentSubpage() const { return GetSubpageForTab(Tab()); }
    MainMenuSubpage GetSubpageForTab(MainMenuTab tab) const;
    int SetId() const { return _place.SetId; }
    int ThemeId() const { return _place.ThemeId; }
    int SubthemeId() const { return _place.SubthemeId; }
    /// The tier to bring into view, once.
    int TierId() const { return _place.TierId; }
    const std::shared_ptr<ThemeSetProfile>& SetProfile() const { return _place.Set; }
    const std::shared_ptr<DuelThemeProfile>& ThemeProfile() const { return _place.Theme; }
    const std::shared_ptr<DuelSubthemeProfile>& SubthemeProfile() const { return _place.Subtheme; }
    const std::shared_ptr<VotingTierProfile>& TierProfile() const { return _place.Tier; }
    /// The details show this subtheme, and not the player's next one.
    bool ForceSubtheme() const { return _forceSubtheme; }
    const LeaderboardMenuInfo& ReopenLeaderboardData() const { return _reopenLeaderboardData; }
    bool ShouldReopenLeaderboard() const { return !_reopenLeaderboardData.Data.empty(); }

    bool IsDirty() const { return _isDirty; }
    /// It has been steered at least once.
    bool IsInitialized() const { return _isInitialized; }
    /// The id that the current subpage needs lies in its range.
    bool IsValid() const;
    /// The set and the theme, where chosen, have been found.
    bool IsFilled() const;
    /// The place as texts, as of the last time that the profiles were looked up.
    OrderedDictionary<std::string, std::string> Cache() const { return _stateInfoCache; }

    /// The place and its profiles, and nothing else.
    std::shared_ptr<MainMenuState> Clone() const;
    std::string ToString() const;
    void PrintState(std::string_view context) const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    struct Place
    {
        MainMenuTab Tab = MainMenuTab::Voting;
        MainMenuSubpage ThemeTabSubpage = MainMenuSubpage::ThemeSetList;
        MainMenuSubpage VotingTabSubpage = MainMenuSubpage::Voting;
        int SetId = 0;
        int ThemeId = 0;
        int SubthemeId = 0;
        int TierId = 0;
        std::shared_ptr<ThemeSetProfile> Set;
        std::shared_ptr<DuelThemeProfile> Theme;
        std::shared_ptr<DuelSubthemeProfile> Subtheme;
        std::shared_ptr<VotingTierProfile> Tier;
    };

    void LeaveThemeDetails();
    void Update();
    void MarkDirty(std::string_view context);

    Handle<ProfileManager> _profileManager;
    Place _place;
    std::shared_ptr<ThemeSetProfile> _cachedSetProfile;
    LeaderboardMenuInfo _reopenLeaderboardData;
    OrderedDictionary<std::string, std::string> _stateInfoCache;
    bool _forceSubtheme = false;
    bool _isInitialized = false;
    bool _isDirty = false;
};

/// What the screens remember for as long as a game state lasts. None of it is saved.
class UIState
{
public:
    const std::shared_ptr<MainMenuState> MainMenu = std::make_shared<MainMenuState>();
};

} // namespace Quorvel::Game
