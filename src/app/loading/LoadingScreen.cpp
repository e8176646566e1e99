/*
 * Shows loading progress by listening to the game controller. Each phase that begins brings the
 * screen to full view and moves the bar; the end of loading fills the bar, waits, fades the screen
 * out, switches its node off and raises LoadingScreenFaded. A new loading can cut in during the
 * fade, because UpdateView goes through ShowIfHidden first.
 */
#include "app/loading/LoadingScreen.h"

#include "app/GameController.h"
#include "core/config/BuildInfo.h"
#include "core/prefs/GamePrefs.h"
#include "core/utility/Format.h"
#include "host/assets/AssetStore.h"
#include "host/base/Global.h"
#include "host/base/Type.h"
#include "host/device/Device.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "net/GameBridge.h"
#include "net/QGSPrefsParameter.h"

namespace Quorvel::Game {

namespace {

constexpr char STR_LOADING[] = "Loading...";
constexpr char STR_STARTING[] = "Starting...";
constexpr char STR_PHASES[] = "Phase {0} of {1}";
constexpr char INFO_FALLBACK[] = "N/A";
constexpr float FillDuration = 0.2f;

// Global finds its object by type, so a type of its own keeps this signal apart from other
// Signal<> globals.
struct FadedSignal : Signal<>
{
};

} // namespace

void LoadingScreen::Describe(Type<LoadingScreen>& type)
{
    type.Base<QuorBehaviour>()
        .Field("loadingLabel", &LoadingScreen::_loadingLabel)
        .Field("phaseLabel", &LoadingScreen::_phaseLabel)
        .Field("loadingFill", &LoadingScreen::_loadingFill)
        .Field("canvasGroup", &LoadingScreen::_canvasGroup)
        .Field("buildNoGroup", &LoadingScreen::_buildNoGroup)
        .Field("usernameField", &LoadingScreen::_usernameField)
        .Field("versionField", &LoadingScreen::_versionField)
        .Field("buildNoField", &LoadingScreen::_buildNoField);
}

Signal<>& LoadingScreen::LoadingScreenFaded()
{
    return Global<FadedSignal>();
}

void LoadingScreen::OnCreate()
{
    GameController::OnPhaseBegun() += {this, &LoadingScreen::UpdateView};
    GameController::OnLoadingFinished() += {this, &LoadingScreen::StartHide};
    GameBridge::UsernameUpdated() += {this, &LoadingScreen::UsernameUpdated};

    // Fills in the stored name at once, as the subscription above brings only later updates.
    UsernameUpdated(GamePrefs::GetString(QGSPrefsParameter::LastUsernameReceived));
    _versionField->SetText(Device::Version());
    _buildNoField->SetText(BuildInfoExtras::BuildNumber != 0 ? ToText(BuildInfoExtras::BuildNumber) : INFO_FALLBACK);
    _buildNoGroup->SetActive(BuildInfo::IsDebug());
    _loadingFill->SetFillAmount(0);
}

void LoadingScreen::UpdateView(int phase, int totalPhases)
{
    ShowIfHidden();
    // The two numbers are equal only when StartHide passes on the finished count.
    _loadingLabel->SetText(phase < totalPhases ? STR_LOADING : STR_STARTING);
    _phaseLabel->SetText(Format(STR_PHASES, phase, totalPhases));
    // The phase number counts the phases already done: 2 of 8 moves the bar to 0.25. Without the
    // casts, whole-number division would hold it at 0 until the end.
    Tweens::Fill(*_loadingFill, static_cast<float>(phase) / static_cast<float>(totalPhases), FillDuration);
}

void LoadingScreen::StartHide(int phase, int totalPhases)
{
    UpdateView(phase, totalPhases);
    // Must follow UpdateView, which kills whatever _hiding holds. The screen is gone 1.5 seconds
    // after loading ends: 1 of delay and 0.5 of fading.
    _hiding = Tweens::Fade(*_canvasGroup, 0, HIDE_DURATION)
                  .SetDelay(HIDE_DELAY)
                  .OnComplete({this, &LoadingScreen::Deactivate});
}

void LoadingScreen::Deactivate()
{
    GetNode().SetActive(false);
    // Launch is over: the rest of the game's files are asked of the disk before they show.
    AssetStore::ReadAhead();
    LoadingScreenFaded()();
}

void LoadingScreen::ShowIfHidden()
{
    // A reload may begin while the screen is on its way out.
    _hiding.Kill();
    // A fade leaves the alpha below 1 even when it is cut short, so switching the node on would
    // not be enough.
    _canvasGroup->SetAlpha(1);
    GetNode().SetActive(true);
}

void LoadingScreen::UsernameUpdated(const std::string& name)
{
    _usernameField->SetLiteralText(name.empty() ? INFO_FALLBACK : name);
}

} // namespace Quorvel::Game
