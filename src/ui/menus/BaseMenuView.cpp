/*
 * Carries a menu's screen from creation to release, in step with its controller. OnCreate finds or
 * adds the components and hides the node; Initialize stores the controller and binds its
 * properties; Open shows the node and sets the animator's flag. The animation's int events return
 * through OnAnimationComplete, which tells the controller that opening or closing has ended.
 * Initialize has to come before Open, which uses the controller without a check.
 */
#include "ui/menus/BaseMenuView.h"

#include "content/assets/Assets.h"
#include "core/time/Scheduler.h"
#include "host/base/Log.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"
#include "ui/menus/BaseMenu.h"
#include "ui/menus/BaseMenuCell.h"
#include "ui/widgets/layout/BackgroundFader.h"
#include "ui/widgets/motion/AnimationEventListener.h"

#include <utility>

namespace Quorvel::Game {

namespace {

constexpr std::string_view IS_OPEN = "IsOpen";
constexpr std::string_view ANIMATION_ID = "AnimationId";
constexpr int OpenFinishedCode = 0;
constexpr int CloseFinishedCode = 1;

template <class T>
T& GetOrAdd(Node& node)
{
    T* existing = node.GetComponent<T>();
    return existing ? *existing : node.AddComponent<T>();
}

} // namespace

void BaseMenuView::Describe(Type<BaseMenuView>& type)
{
    type.Base<BaseUIUnitView>()
        .Field("animator", &BaseMenuView::_animator)
        .Field("interactionEnabler", &BaseMenuView::_interactionEnabler)
        .Field("animationEventListener", &BaseMenuView::_animationEventListener)
        .Field("backgroundFader", &BaseMenuView::_backgroundFader)
        .Method("Close", &BaseMenuView::Close)
        .Event("OnCellAddedTriggered", &BaseMenuView::OnCellAddedTriggered)
        .Event("OnCellRemovedTriggered", &BaseMenuView::OnCellRemovedTriggered);
}

void BaseMenuView::OnCreate()
{
    BaseUIUnitView::OnCreate();
    Node& node = GetNode();
    if (!_animator)
        _animator = node.GetComponent<Animator>();
    if (!_animator || !_animator->HasParameter(IS_OPEN))
        Log::Fault(node.Name() + " needs an Animator with the flag IsOpen.");
    if (!_animationEventListener)
        _animationEventListener = &GetOrAdd<AnimationEventListener>(node);
    if (!_interactionEnabler)
        _interactionEnabler = &GetOrAdd<CanvasGroup>(node);
    if (!_backgroundFader)
        _backgroundFader = node.GetComponentInChildren<BackgroundFader>();

    _animationEventListener->OnIntEventTriggered += {this, &BaseMenuView::OnAnimationComplete};
    node.SetActive(false);
}

// FinishClosing waits for the next frame instead of running inside the hide call. If the
// animation's event gets there first, the later call returns early.
void BaseMenuView::OnHidden()
{
    // Hiding stops the close animation short of its last event.
    if (_controller && _controller->IsClosingOrClosed())
        Scheduler::ScheduleNextFrame({this, &BaseMenuView::FinishClosing});
}

LocalizationManager* BaseMenuView::GetLocalizationManager() const
{
    return _controller ? _controller->Localization() : nullptr;
}

void BaseMenuView::Initialize(std::shared_ptr<BaseMenu> controller, UIController& uiController)
{
    _controller = std::move(controller);
    _uiController = &uiController;
    // Setters described with source id 0 follow the controller. This only subscribes them; current
    // values arrive with PullInitialBindingValues.
    AddBinder(*_controller, 0);
}

void BaseMenuView::AddBinder(ModelBase& model, int sourceId)
{
    _binders.push_back(BindingEngine::InitializeGeneric(*this, model, sourceId));
}

// Indexing keeps working when the vector reallocates, and the size is read again on each pass, so
// a binder added by a setter is pulled in the same loop.
void BaseMenuView::PullInitialBindingValues()
{
    // A setter may add a binder.
    for (std::size_t index = 0; index < _binders.size(); ++index)
        _binders[index]->PullInitialValues();
}

void BaseMenuView::UnbindDataBinders()
{
    for (const auto& binder : _binders)
        binder->Unbind();
}

void BaseMenuView::OnDestroy()
{
    UnbindDataBinders();
}

void BaseMenuView::Open()
{
    _hasBeenOpened = true;
    GetNode().SetActive(true);
    SetOpen(true);
    // A menu that is already out of focus when it opens leaves the fader's focus alone.
    if (_controller->CurrentState() != MenuLifecycle::OutOfFocus)
        GrabFocus();
}

void BaseMenuView::Close()
{
    if (_controller)
        _controller->Close();
}

bool BaseMenuView::IsShowing() const
{
    // Hiding a view's layer resets its animator to closed.
    return IsActiveAndEnabled() && _animator->GetBool(IS_OPEN);
}

// Touches stop being blocked as soon as closing starts, so the screen does not hold up input to
// what lies below while its animation plays.
void BaseMenuView::StartClosing()
{
    SetOpen(false);
    LoseFocus();
    ToggleInteractability(false);
}

void BaseMenuView::SetOpen(bool open)
{
    // The id is set before the flag, so it is already current when the flag changes.
    _animator->SetInt(ANIMATION_ID, _controller->_animationId);
    _animator->SetBool(IS_OPEN, open);
}

void BaseMenuView::OnAnimationComplete(int code)
{
    if (!_controller)
        return;
    // A code counts only if the controller's state agrees with it. If closing begins during the
    // open animation, a late 0 matches neither branch, so OnOpen is not called on a closing menu.
    if (code == CloseFinishedCode && _controller->IsClosingOrClosed()) {
        FinishClosing();
    } else if (code == OpenFinishedCode && !_controller->IsClosingOrClosed()) {
        _controller->InternalOpenFinished();
        // Tapping the background closes the menu only from here on, after the open animation has
        // ended.
        if (_backgroundFader && _controller->CloseOnBackgroundTap())
            _backgroundFader->SetCloseCallback({this, &BaseMenuView::Close});
        OnOpen();
    }
}

void BaseMenuView::FinishClosing()
{
    // The exchange returns the old flag: false on the first call, which goes on, and true on later
    // ones, which return. Both OnHidden and the animation event can lead here.
    if (std::exchange(_finishedClosing, true))
        return;
    // OnClose runs while the node and its bindings are still in place; the controller is told
    // last, after the release.
    Guarded([this] { OnClose(); });
    DestroySelf();
    _controller->InternalCloseFinished();
}

void BaseMenuView::LoseFocus()
{
    if (_backgroundFader)
        _backgroundFader->LoseFocus();
}

void BaseMenuView::GrabFocus()
{
    if (_backgroundFader)
        _backgroundFader->GrabFocus();
}

void BaseMenuView::ToggleInteractability(bool interactable)
{
    if (_interactionEnabler)
        _interactionEnabler->SetBlocksTouches(interactable);
}

void BaseMenuView::DestroySelf()
{
    // Binders are detached before the release, so a model change cannot run a setter on a view
    // that is going away. OnDestroy may repeat this without effect.
    UnbindDataBinders();
    Assets::Release(&GetNode());
}

void BaseMenuView::SetLabel(Label* label, const FormatArg& text)
{
    if (label)
        label->SetText(text.ToString());
}

} // namespace Quorvel::Game
