#pragma once

#include "host/base/Signal.h"

#include <string>

namespace Quorvel::Game {

class AdController;
class AssetDownloadsController;
class BaseDownloader;
class CharacterCache;
class CollectionController;
class DailyRewardsController;
class DeepLinkController;
class DuelController;
class GameConfig;
class GameMenuUtility;
class GameState;
class InAppPurchaseManager;
class InventoryController;
class LegalNoticeController;
class LevelController;
class LocalNotificationController;
class LocalizationManager;
class Parameters;
class ParametersData;
class PlayerController;
class ProfileLinker;
class ProfileManager;
class RatingController;
class SceneController;
class SocialController;
class SoundManager;
class SpecialOfferManager;
class StaminaController;
class StateController;
class StatusController;
class TutorialController;
class UIController;
class VotingController;

/// The registry through which features reach each other. It constructs every controller, owns them to the end of the
/// process and takes the game systems through their life. Constructing it loads neither parameters nor profiles and
/// begins nothing.
class GameSystemProvider : public Object
{
public:
    GameSystemProvider();
    GameSystemProvider(const GameSystemProvider&) = delete;
    ~GameSystemProvider() override;

    // In the order of construction. A constructor that asks for one further down gets an exception.
    GameConfig& GetConfig() const;
    DeepLinkController& GetDeepLinkController() const;
    BaseDownloader& GetBaseDownloader() const;
    LocalizationManager& GetLocalization() const;
    ParametersData& GetParametersData() const;
    Parameters& GetParameters() const;
    ProfileManager& GetProfileManager() const;
    StateController& GetStateController() const;
    UIController& GetUI() const;
    GameMenuUtility& GetMenuUtility() const;
    ProfileLinker& GetProfileLinker() const;
    DuelController& GetDuelController() const;
    VotingController& GetVotingController() const;
    SceneController& GetSceneController() const;
    StaminaController& GetStaminaController() const;
    RatingController& GetRatingController() const;
    LegalNoticeController& GetLegalNoticeController() const;
    PlayerController& GetPlayerController() const;
    StatusController& GetStatusController() const;
    LevelController& GetLevelController() const;
    InventoryController& GetInventory() const;
    InAppPurchaseManager& GetInAppPurchaseManager() const;
    SoundManager& GetAudio() const;
    TutorialController& GetTutorial() const;
    SpecialOfferManager& GetSpecialOfferManager() const;
    LocalNotificationController& GetLocalNotificationController() const;
    AssetDownloadsController& GetAssetDownloadsController() const;
    AdController& GetAdController() const;
    DailyRewardsController& GetDailyRewardsController() const;
    CollectionController& GetCollections() const;
    SocialController& GetSocialController() const;

    /// The current save. A reload replaces it, so ask again instead of keeping it.
    GameState& GetGameState() const;
    CharacterCache& GetCharacterCache() const;

    // As the server told them to the bridge.
    std::string Username() const;
    std::string AbTestName() const;
    std::string AbTestGroup() const;

    /// Whether the server's copies of the parameters and profiles are used.
    bool IsOnlineMode() const;

    // Each goes over the game systems in their fixed order. An exception ends the pass.
    void StartSystems();
    void PauseSystems();
    void ResumeSystems();
    void ReconnectSystems();
    void StopSystems();

    // The outside services start in stages, as loading and the player's consent allow.
    void StartInitialSDK();
    void SetSDKIdentification();
    void StartPostConsentSDK();
    void StartNativePopupSDK();
    void PauseSDK();
    void ResumeSDK();

    /// For the state controller, once it has decoded a save.
    void OnSaveGameLoaded();

    Signal<> SaveGameLoaded;
    /// After the last system's Begin.
    Signal<> SystemsStarted;

private:
    class Members;

    void ConstructMembers();

    std::unique_ptr<Members> _members;
};

} // namespace Quorvel::Game
