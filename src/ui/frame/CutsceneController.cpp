/*
 * Shows and hides a canvas that is loaded on first activation and kept until Deinitialize.
 * Activate and Deactivate record the wanted state in _isActive and apply it at once if the canvas
 * is there; otherwise HandleCanvasLoaded applies it on arrival.
 */
#include "ui/frame/CutsceneController.h"

#include "content/assets/Assets.h"
#include "host/motion/Animator.h"
#include "host/scene/Engine.h"
#include "ui/frame/UICanvas.h"
#include "ui/widgets/motion/AnimationEventListener.h"

#include <utility>

namespace Quorvel::Game {

namespace {

constexpr char CanvasAddress[] = "UI.MovieCanvas";
constexpr int CloseFinishedCode = 1;

} // namespace

void CutsceneController::Activate()
{
    _isActive = true;
    if (_canvas)
        ShowState();
    else if (!std::exchange(_isLoadingCanvas, true))
        Assets::Instantiate<UICanvas>(CanvasAddress, {this, &CutsceneController::HandleCanvasLoaded}, &Engine::Root());
}

void CutsceneController::HandleCanvasLoaded(UICanvas* canvas)
{
    _isLoadingCanvas = false;
    _canvas = canvas;
    Handle(_canvas->GetComponent<AnimationEventListener>())->OnIntEventTriggered +=
        {this, &CutsceneController::OnAnimationCompleted};
    // ShowState leaves the node alone when an inactive canvas has an animator, so a canvas that
    // arrives after Deactivate is hidden here.
    _canvas->GetNode().SetActive(_isActive);
    ShowState();
    OnCanvasLoaded(_canvas->GetCanvas());
}

void CutsceneController::Deactivate()
{
    _isActive = false;
    if (_canvas)
        ShowState();
    OnDeactivated();
}

void CutsceneController::ShowState()
{
    Animator* animator = _canvas->GetComponent<Animator>();
    // A closing canvas with an animator stays active so that the animation can play;
    // OnAnimationCompleted hides it afterwards.
    if (_isActive || !animator)
        _canvas->GetNode().SetActive(_isActive);
    if (animator)
        animator->SetBool("IsOpen", _isActive);
}

void CutsceneController::OnAnimationCompleted(int code)
{
    // The canvas may have been activated again while it was closing, and must then stay visible.
    if (code == CloseFinishedCode && !_isActive)
        _canvas->GetNode().SetActive(false);
}

void CutsceneController::Deinitialize()
{
    if (_canvas)
        _canvas->DestroySelf();
    _canvas = nullptr;
}

} // namespace Quorvel::Game
