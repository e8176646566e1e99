/*
 * Builds the game's systems and helpers in a fixed order, hands them out by type and runs the life
 * cycle steps over the systems. Each constructor gets the provider itself, so it can reach what
 * was created before it. Members keeps two orders apart: that of construction, which is undone in
 * reverse, and that of the slot list, which StartSystems, PauseSystems and the other passes
 * follow. The SDK calls are separate steps, since the loading needs them at different moments.
 */
#include "app/GameSystemProvider.h"

#include "app/GameConfig.h"
#include "app/GameController.h"
#include "app/IGameSystem.h"
#include "app/StateController.h"
#include "app/audio/SoundManager.h"
#include "app/scene/SceneController.h"
#include "content/downloads/AssetDownloadsController.h"
#include "content/downloads/BaseDownloader.h"
#include "content/localization/LocalizationManager.h"
#include "content/parameters/Parameters.h"
#include "core/config/MetaConfig.h"
#include "core/log/GameLog.h"
#include "data/player/InventoryController.h"
#include "data/player/PlayerController.h"
#include "data/player/StaminaController.h"
#include "data/profiles/ProfileLinker.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "game/duels/DuelController.h"
#include "game/home/GameMenuUtility.h"
#include "game/home/LevelController.h"
#include "game/home/StatusController.h"
#include "game/home/collections/CollectionController.h"
#include "game/home/daily/DailyRewardsController.h"
#include "game/home/social/SocialController.h"
#include "game/services/DeepLinkController.h"
#include "game/services/LegalNoticeController.h"
#include "game/services/LocalNotificationController.h"
#include "game/services/RatingController.h"
#include "game/services/platform/AttributionController.h"
#include "game/services/platform/CrashReportController.h"
#include "game/services/platform/InstallAttributionController.h"
#include "game/services/platform/SocialNetworkController.h"
#include "game/services/platform/SupportController.h"
#include "game/store/AdController.h"
#include "game/store/InAppPurchaseManager.h"
#include "game/store/SpecialOfferManager.h"
#include "game/tutorial/TutorialController.h"
#include "game/voting/VotingController.h"
#include "host/device/Device.h"
#include "host/services/StandIn.h"
#include "net/GameBridge.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<GameSystemProvider>({0.5f, 0.77f, 0.77f});

// Throws instead of returning null, so the rest of the construction can rely on a configuration.
// The device options are applied last, on top of what was loaded.
std::shared_ptr<GameConfig> LoadConfig()
{
    std::shared_ptr<GameConfig> config = MetaConfig::LoadConfig<GameConfig>();
    if (!config)
        throw std::runtime_error("Config/GameConfig has no \"Release\" entry.");
    config->ApplyOptions(Device::GetOptions());
    return config;
}

} // namespace

/// A slot for each class that the registry hands out.
class GameSystemProvider::Members
{
public:
    /// Newest first, so that a destructor can still use what its constructor could.
    ~Members()
    {
        // Popped one by one because a vector's own destructor promises no order. The slots are not
        // cleared meanwhile, so a destructor may only ask for members created before its own.
        while (!_owned.empty())
            _owned.pop_back();
    }

    // The slot is filled only after T's constructor has returned. A constructor that asks the
    // registry for its own class therefore gets the exception from Get.
    template <class T, class... Args>
    void Create(Args&&... args)
    {
        Adopt(std::make_shared<T>(std::forward<Args>(args)...));
    }

    template <class T>
    void Adopt(std::shared_ptr<T> member)
    {
        // Has to come before the move, which leaves member empty.
        Refer(*member);
        _owned.push_back(std::move(member));
    }

    /// For a component, which the scene owns.
    template <class T>
    void Refer(T& member)
    {
        Slot<T>() = &member;
    }

    template <class T>
    T& Get()
    {
        T* member = Slot<T>();
        // A tuple's default constructor sets its pointers to null, so an empty slot is recognised
        // reliably. If DuelController's constructor asked for AdController, which is created
        // later, it would end here with the type's name in the message.
        if (!member)
            throw std::logic_error(TypeName(typeid(T*)) + " was asked for before it was constructed.");
        return *member;
    }

    // The fold over the comma operator runs from left to right, so the order of the slot list is
    // the order of the calls. Every slot must be filled, as none is checked for null. An exception
    // from one system ends the pass, and those after it are not called.
    void RunOnGameSystems(void (IGameSystem::*step)()) const
    {
        std::apply([step](auto*... systems) { ((systems->*step)(), ...); }, _gameSystems);
    }

private:
    template <class... T>
    using Slots = std::tuple<T*...>;

    /// A class in the wrong list does not compile, so no game system can be left out of a pass.
    template <class T>
    T*& Slot()
    {
        // std::get by type compiles only when the tuple holds that type exactly once. A game
        // system put into _others would be looked up in _gameSystems, where it is missing, and so
        // stop the build.
        if constexpr (std::derived_from<T, IGameSystem>)
            return std::get<T*>(_gameSystems);
        else
            return std::get<T*>(_others);
    }

    /// In the order in which they begin, pause, resume and end.
    Slots<UIController, DeepLinkController, BaseDownloader, InAppPurchaseManager, ProfileLinker, DuelController,
          VotingController, PlayerController, StatusController, LevelController, SceneController, StaminaController,
          RatingController, SoundManager, TutorialController, LocalNotificationController, StateController,
          SpecialOfferManager, AssetDownloadsController, AdController, DailyRewardsController, CollectionController,
          SocialController>
        _gameSystems;
    // These take no part in the passes, so their order here has no effect.
    Slots<GameConfig, LocalizationManager, ParametersData, Parameters, ProfileManager, GameMenuUtility,
          LegalNoticeController, InventoryController>
        _others;
    // Holds the members in the order of construction. A shared_ptr<void> made from a shared_ptr<T>
    // keeps the deleter of T, so each member is still destroyed as its real type.
    std::vector<std::shared_ptr<void>> _owned;
};

// _members has to exist before ConstructMembers runs, because the getters used there go through
// it.
GameSystemProvider::GameSystemProvider() : _members(std::make_unique<Members>())
{
    ConstructMembers();
}

// Defaulted here, where Members is a complete type, as unique_ptr needs that to delete it.
GameSystemProvider::~GameSystemProvider() = default;

// The order matters: a member may use in its constructor only what stands above it. It is not the
// order of the passes. DeepLinkController, for one, is constructed before UIController but begins
// after it.
void GameSystemProvider::ConstructMembers()
{
    Members& members = *_members;
    // Passed as a predicate and not as a bool, so the configuration is consulted whenever the
    // answer is needed.
    const Predicate<> isOnlineMode{this, &GameSystemProvider::IsOnlineMode};

    // Comes first, as IsOnlineMode and the localization both read it.
    members.Adopt(LoadConfig());

    members.Create<DeepLinkController>(*this);

    members.Create<BaseDownloader>();

    // Takes the configuration and the downloader, so both must already have their slots.
    members.Create<LocalizationManager>(GetConfig(), GetBaseDownloader(), ProfileAttribute::GetAllKeys());

    members.Create<ParametersData>();

    // Needs the localization and the ParametersData from the two steps above.
    members.Create<Parameters>(&GetLocalization(), isOnlineMode, GetParametersData());

    members.Create<ProfileManager>(&GetLocalization(), isOnlineMode);

    members.Create<StateController>(*this);

    members.Create<UIController>(*this);

    members.Create<GameMenuUtility>(*this);

    members.Create<ProfileLinker>(*this);

    members.Create<DuelController>(*this);

    members.Create<VotingController>(*this);

    members.Create<SceneController>(*this);

    members.Create<StaminaController>(*this);

    members.Create<RatingController>(*this);

    members.Create<LegalNoticeController>(*this);

    members.Create<PlayerController>(*this);

    members.Create<StatusController>(*this);

    members.Create<LevelController>(*this);

    members.Create<InventoryController>(*this);

    members.Create<InAppPurchaseManager>(*this);

    // The only member that is referred to and not owned, so ~Members leaves it alone. It still
    // takes part in every pass.
    members.Refer(SoundManager::Create());

    members.Create<TutorialController>(*this);

    members.Create<SpecialOfferManager>(*this);

    members.Create<LocalNotificationController>(*this);

    members.Create<AssetDownloadsController>(*this);

    members.Create<AdController>(*this);

    members.Create<DailyRewardsController>(*this);

    members.Create<CollectionController>(*this);

    members.Create<SocialController>(*this);
}

// clang-format off
GameConfig& GameSystemProvider::GetConfig() const { return _members->Get<GameConfig>(); }
// None of these getters returns null: Members::Get throws while a slot is empty.
DeepLinkController& GameSystemProvider::GetDeepLinkController() const { return _members->Get<DeepLinkController>(); }
BaseDownloader& GameSystemProvider::GetBaseDownloader() const { return _members->Get<BaseDownloader>(); }
LocalizationManager& GameSystemProvider::GetLocalization() const { return _members->Get<LocalizationManager>(); }
ParametersData& GameSystemProvider::GetParametersData() const { return _members->Get<ParametersData>(); }
Parameters& GameSystemProvider::GetParameters() const { return _members->Get<Parameters>(); }
ProfileManager& GameSystemProvider::GetProfileManager() const { return _members->Get<ProfileManager>(); }
StateController& GameSystemProvider::GetStateController() const { return _members->Get<StateController>(); }
UIController& GameSystemProvider::GetUI() const { return _members->Get<UIController>(); }
GameMenuUtility& GameSystemProvider::GetMenuUtility() const { return _members->Get<GameMenuUtility>(); }
ProfileLinker& GameSystemProvider::GetProfileLinker() const { return _members->Get<ProfileLinker>(); }
DuelController& GameSystemProvider::GetDuelController() const { return _members->Get<DuelController>(); }
VotingController& GameSystemProvider::GetVotingController() const { return _members->Get<VotingController>(); }
SceneController& GameSystemProvider::GetSceneController() const { return _members->Get<SceneController>(); }
StaminaController& GameSystemProvider::GetStaminaController() const { return _members->Get<StaminaController>(); }
RatingController& GameSystemProvider::GetRatingController() const { return _members->Get<RatingController>(); }
LegalNoticeController& GameSystemProvider::GetLegalNoticeController() const { return _members->Get<LegalNoticeController>(); }
PlayerController& GameSystemProvider::GetPlayerController() const { return _members->Get<PlayerController>(); }
StatusController& GameSystemProvider::GetStatusController() const { return _members->Get<StatusController>(); }
LevelController& GameSystemProvider::GetLevelController() const { return _members->Get<LevelController>(); }
InventoryController& GameSystemProvider::GetInventory() const { return _members->Get<InventoryController>(); }
InAppPurchaseManager& GameSystemProvider::GetInAppPurchaseManager() const { return _members->Get<InAppPurchaseManager>(); }
SoundManager& GameSystemProvider::GetAudio() const { return _members->Get<SoundManager>(); }
TutorialController& GameSystemProvider::GetTutorial() const { return _members->Get<TutorialController>(); }
SpecialOfferManager& GameSystemProvider::GetSpecialOfferManager() const { return _members->Get<SpecialOfferManager>(); }
LocalNotificationController& GameSystemProvider::GetLocalNotificationController() const { return _members->Get<LocalNotificationController>(); }
AssetDownloadsController& GameSystemProvider::GetAssetDownloadsController() const { return _members->Get<AssetDownloadsController>(); }
AdController& GameSystemProvider::GetAdController() const { return _members->Get<AdController>(); }
DailyRewardsController& GameSystemProvider::GetDailyRewardsController() const { return _members->Get<DailyRewardsController>(); }
CollectionController& GameSystemProvider::GetCollections() const { return _members->Get<CollectionController>(); }
SocialController& GameSystemProvider::GetSocialController() const { return _members->Get<SocialController>(); }
// clang-format on

GameState& GameSystemProvider::GetGameState() const
{
    // The state controller has none until a save is loaded. Asking it on each call also means that
    // a state replaced by a reload is picked up.
    GameState* state = GetStateController().GetGameState();
    if (!state)
        throw std::logic_error("The game state was asked for before a save was loaded.");
    return *state;
}

CharacterCache& GameSystemProvider::GetCharacterCache() const
{
    // Asked for anew on each call, since the cache is there only once its scene has loaded.
    CharacterCache* cache = GetSceneController().GetCharacterCache();
    if (!cache)
        throw std::logic_error("The character cache was asked for before its scene had loaded.");
    return *cache;
}

// Like the two AbTest getters below, gives an empty string when there is no GameController. With
// one, the bridge must already exist.
std::string GameSystemProvider::Username() const
{
    const GameController* game = GameController::Instance();
    return game ? game->GetGameBridge().Username() : std::string();
}

std::string GameSystemProvider::AbTestName() const
{
    const GameController* game = GameController::Instance();
    return game ? game->GetGameBridge().AbTestName : std::string();
}

std::string GameSystemProvider::AbTestGroup() const
{
    const GameController* game = GameController::Instance();
    return game ? game->GetGameBridge().AbTestGroup : std::string();
}

bool GameSystemProvider::IsOnlineMode() const
{
    // Both switches are needed. With the server enabled but server profiles off this is false,
    // although GameController still treats the game as one with a server.
    return GetConfig().IsServerEnabled() && GetConfig().ServerProfilesEnabled();
}

void GameSystemProvider::StartSystems()
{
    Logger.IR("Starting all systems...");
    _members->RunOnGameSystems(&IGameSystem::Begin);
    // Raised after every Begin has returned, so a listener may use any of the systems.
    SystemsStarted();
}

void GameSystemProvider::PauseSystems()
{
    Logger.IR("Pausing all systems...");
    // Runs from the first slot to the last, as at the start, and not in reverse.
    _members->RunOnGameSystems(&IGameSystem::Pause);
}

void GameSystemProvider::ResumeSystems()
{
    Logger.IR("Resuming all systems...");
    _members->RunOnGameSystems(&IGameSystem::Resume);
}

void GameSystemProvider::ReconnectSystems()
{
    Logger.IR("Reconnecting all systems...");
    // GameController calls this when the link is active again after a resume, and only if the game
    // has been loaded.
    _members->RunOnGameSystems(&IGameSystem::Reconnect);
}

void GameSystemProvider::StopSystems()
{
    Logger.IR("Stopping all systems.");
    // UIController holds the first slot, so the interface ends before the other systems.
    _members->RunOnGameSystems(&IGameSystem::End);
}

void GameSystemProvider::StartInitialSDK()
{
    Logger.IR("Starting initial SDK...");
    // Set before the services below start, so that they find it in place.
    StandIn::SetServerInUse(GetConfig().IsServerEnabled());
    AttributionController::Start();
    InstallAttributionController::Start(*this);
    CrashReportController::Instance().Start(*this);
}

void GameSystemProvider::SetSDKIdentification()
{
    Logger.IR("Starting secondary SDK...");
    CrashReportController::Instance().SetCustomData();
    SupportController::Start(*this);
    InstallAttributionController::HandleUninstalls();
}

// Consent is not checked here, so the caller has to have it before the call.
void GameSystemProvider::StartPostConsentSDK()
{
    Logger.IR("Starting post-consent SDK...");
    SocialNetworkController::Initialize(true);
    GetAdController().StartAdService();
}

// The prompts can send the game to the background. While _temporarilyUnreloadable is set,
// GameController does not treat that as a pause.
void GameSystemProvider::StartNativePopupSDK()
{
    Logger.IR("Starting SDKs that trigger native popups...");
    CrashReportController::Instance().StartPrivacyIntrusion();
    GetLocalNotificationController().Initialize();
}

void GameSystemProvider::PauseSDK()
{
    Logger.IR("Pausing SDKs...");
    // Told on a pause whether or not loading has finished, as OnGamePaused calls this on both of
    // its paths.
    AdMediationController::OnApplicationPaused(true);
}

void GameSystemProvider::ResumeSDK()
{
    Logger.IR("Resuming SDKs...");
    // Can come without a matching pause: when a permission prompt kept the game away for too long,
    // OnGamePaused returned early but OnGameResumed runs to its end.
    AdMediationController::OnApplicationPaused(false);
}

void GameSystemProvider::OnSaveGameLoaded()
{
    // Raised before the menus are told, so its listeners have dealt with the new save by the time
    // the menus react.
    SaveGameLoaded();
    GetUI().GetMenuManager().OnGameLoadingComplete();
}

} // namespace Quorvel::Game
