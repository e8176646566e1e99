// What the player is told when the connection goes wrong.

#include "app/GameController.h"

#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "game/services/records/PromptEvents.h"
#include "game/services/screens/UpdateGameMenu.h"
#include "net/DeviceLocale.h"
#include "net/GameBridge.h"
#include "ui/frame/UIController.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

// Nothing here unsubscribes. The bridge outlasts every reload, so its handlers stay in place
// through one.
void GameController::SubscribeToGameBridgeEvents()
{
    GameBridge& bridge = GetGameBridge();
    bridge.ConnectionClosed += {this, &GameController::OnConnectionClosed};
    bridge.ConnectionFailed += {this, &GameController::OnConnectionFailed};
    bridge.ConnectionProblem += {this, &GameController::OnConnectionProblem};
    bridge.TooManyRejected += {this, &GameController::OnTooManyRejected};
    bridge.OtherDeviceActive += {this, &GameController::OnOtherDeviceActive};
    bridge.MustUpdate += {this, &GameController::OnMustUpdate};
    bridge.FirstCommunicationDone += {this, &GameController::OnFirstCommunicationDone};
    bridge.SaveKeptAside += {this, &GameController::OnSaveKeptAside};
    bridge.SavingFailed += {this, &GameController::OnSavingFailed};
    bridge.DataFolderTaken += {this, &GameController::OnDataFolderTaken};
}

// A close alone is only logged. The popups come from the failure and problem handlers.
void GameController::OnConnectionClosed()
{
    Logger.WR("<b>Connection closed</b>");
}

void GameController::OnConnectionFailed()
{
    Logger.WR("<b>QGS Connection failed</b>");
    DisplayReloadingGenericPopup("ConnectionLost.Title", "ConnectionLost.Body");
}

void GameController::OnConnectionProblem()
{
    Logger.WR("<b>Connection problems</b>");
    DisplayReloadingGenericPopup("PoorConnection.Title", "PoorConnection.Body");
    EventQueue::CallEvent(PoorConnectionPopup(this));
}

// Reloads at once, without a popup and without waiting for the player.
void GameController::OnTooManyRejected()
{
    Logger.WR("<b>Too many rejected requests</b>");
    ReloadGame();
}

void GameController::OnOtherDeviceActive()
{
    Logger.WR("<b>Other device active</b>");
    DisplayReloadingGenericPopup("SecondLogin.Title", "SecondLogin.Body");
}

void GameController::OnMustUpdate()
{
    Logger.WR("<b>Must update</b>");
    ActivatedMenus().OpenMenu<UpdateGameMenu>();
    EventQueue::CallEvent(UpdateGamePopup(this));
}

void GameController::OnFirstCommunicationDone()
{
    // The bridge's country only fills a gap: a store country code that is already available is
    // kept.
    if (!DeviceLocale::IsStoreCountryCodeAvailable())
        DeviceLocale::SetStoreCountryCode(GetGameBridge().Location.CountryCode);
}

void GameController::OnSaveKeptAside(const std::string& path, bool whole)
{
    // A second notice that comes before loading has finished replaces the first, so only the
    // latest is shown.
    _keptSaveNotice = {path, whole};
    // The save is read before the first page opens, which would close a popup opened now. A copy that could be made
    // only later is told at once.
    if (GameLoaded())
        ShowKeptSaveNotice();
    else
        OnLoadingFinished().AddOnce({this, [this](int, int) { ShowKeptSaveNotice(); }});
}

void GameController::ShowKeptSaveNotice()
{
    // Two signals during loading can leave two callbacks but only one notice. The first callback
    // shows it, and the second stops here.
    if (!_keptSaveNotice)
        return;
    // This is a copy, which has to be taken before the reset, because the reset destroys the
    // stored path.
    const auto [path, whole] = *_keptSaveNotice;
    _keptSaveNotice.reset();
    const LocalizationManager& texts = Systems().GetLocalization();
    // An empty path means that no copy was kept, so the text must not mention one. For example,
    // whole = false with an empty path gives "SaveDamaged.PartNotKeptBody", while whole = true
    // with a path gives "SaveDamaged.Body" with the path put in.
    const std::string body =
        path.empty() ? texts.GetStringForKey(whole ? "SaveDamaged.NotKeptBody" : "SaveDamaged.PartNotKeptBody")
                     : texts.GetFormattedStringForKey(whole ? "SaveDamaged.Body" : "SaveDamaged.PartBody", path);
    ActivatedMenus().OpenMenu<GenericPopup>()->Setup(texts.GetStringForKey("SaveDamaged.Title"), body,
                                                     texts.GetStringForKey("Common.OkayButton"));
}

void GameController::OnSavingFailed()
{
    ShowSaveProblem("SaveFailed.Body");
}

void GameController::OnDataFolderTaken()
{
    ShowSaveProblem("SaveFolderTaken.Body");
}

// Both saving troubles share the title and the button and differ only in the body. No reload
// action is passed, unlike in DisplayReloadingGenericPopup.
void GameController::ShowSaveProblem(std::string_view bodyKey)
{
    const LocalizationManager& texts = Systems().GetLocalization();
    ActivatedMenus().OpenMenu<GenericPopup>()->Setup(texts.GetStringForKey("SaveFailed.Title"),
                                                     texts.GetStringForKey(bodyKey),
                                                     texts.GetStringForKey("Common.OkayButton"));
}

void GameController::DisplayReloadingGenericPopup(std::string_view titleKey, std::string_view bodyKey)
{
    // One trouble often leads to another. The popup that is up then tells of the latest.
    if (!_restartPopup || _restartPopup->IsClosingOrClosed())
        _restartPopup = ActivatedMenus().OpenMenu<GenericPopup>().get();

    const LocalizationManager& texts = Systems().GetLocalization();
    // Given for both of the popup's actions, so closing it asks for a reload just as the button
    // does.
    const Action<> reload{this, &GameController::ReloadGame};
    _restartPopup->Setup(texts.GetStringForKey(titleKey), texts.GetStringForKey(bodyKey),
                         texts.GetStringForKey("Common.RestartButton"), reload, reload);
}

// The way to the menus for every popup in these handlers. Although const, it can move the
// interface into its menu phase.
MenuManager& GameController::ActivatedMenus() const
{
    // In a first boot the connection comes before the interface begins.
    UIController& ui = Systems().GetUI();
    // Menu mode is entered only from another phase, so a popup raised while the menus are already
    // up does not enter it again.
    if (ui.CurrentPhase() != UIController::Phase::Menu)
        ui.EnterMenuMode();
    return ui.GetMenuManager();
}

} // namespace Quorvel::Game
