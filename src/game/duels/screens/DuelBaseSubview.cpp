/*
 * Opens and closes one stage of the duel page and fills in its two contestants. Opening activates
 * the node and may start an animation. An animated close only starts the animation, and the node
 * goes inactive when the listener reports the end; any other close deactivates it at once.
 * Initialize connects that listener, so it has to run before an animated close.
 */
#include "game/duels/screens/DuelBaseSubview.h"

#include "content/localization/LocalizationManager.h"
#include "game/closet/character/CharacterRenderController.h"
#include "game/duels/screens/DuelMenuView.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "ui/widgets/motion/AnimationEventListener.h"
#include "ui/widgets/progress/ImageProgressBar.h"

namespace Quorvel::Game {

namespace {

constexpr char IS_OPEN[] = "IsOpen";
// Must equal the number that the closing animation raises, or the node would stay active after an
// animated close.
constexpr int EVENT_CODE_CLOSE_COMPLETE = 1;

// Labels are optional, and the text is shown as it stands instead of being looked up as a key.
void Show(Label* label, std::string_view text)
{
    if (label)
        label->SetLiteralText(text);
}

} // namespace

void DuelContestant::Describe(Type<DuelContestant>& type)
{
    type.Field("nameLabel", &DuelContestant::NameLabel)
        .Field("statusLabel", &DuelContestant::StatusLabel)
        .Field("levelLabel", &DuelContestant::LevelLabel)
        .Field("levelBar", &DuelContestant::LevelBar)
        .Field("face", &DuelContestant::Face)
        .Field("body", &DuelContestant::Body);
}

void DuelContestant::SetName(const std::string& name) const
{
    Show(NameLabel, name);
}

void DuelContestant::SetStatus(const std::string& status) const
{
    Show(StatusLabel, status);
}

void DuelContestant::SetLevel(int level) const
{
    Show(LevelLabel, std::to_string(level));
}

void DuelContestant::SetLevelProgress(float progress) const
{
    if (LevelBar)
        LevelBar->SetProgressNormalized(progress);
}

void DuelContestant::ShowFace(CharacterRenderController* render) const
{
    // Both the render and the widget may be missing, for instance when a stage shows only the
    // body.
    if (render && Face)
        render->DisplayIn(Face);
}

void DuelContestant::ShowBody(CharacterRenderController* render) const
{
    if (render && Body)
        render->DisplayIn(Body);
}

void DuelBaseSubview::Describe(Type<DuelBaseSubview>& type)
{
    using Self = DuelBaseSubview;
    type.Base<QuorBehaviour>()
        .Field("overlayHeight", &Self::_overlayHeight)
        .Field("user", &Self::_user)
        .Field("opponent", &Self::_opponent)
        .Field("challengeNameLabel", &Self::_challengeNameLabel)
        .Field("animator", &Self::_animator)
        .Field("animationEventListener", &Self::_animationEventListener);
}

void DuelBaseSubview::SetParentView(DuelMenuView& parentView)
{
    _parentView = &parentView;
}

void DuelBaseSubview::SetChallengeName(const std::string& name)
{
    Show(_challengeNameLabel, name);
}

void DuelBaseSubview::Initialize()
{
    if (!_animationEventListener)
        return;
    // Removing the handler before adding it keeps a single subscription however many times the
    // stage is opened. Otherwise one event would be handled several times.
    _animationEventListener->OnIntEventTriggered -= {this, &DuelBaseSubview::HandleAnimationEvent};
    _animationEventListener->OnIntEventTriggered += {this, &DuelBaseSubview::HandleAnimationEvent};
}

void DuelBaseSubview::Open(bool animate)
{
    // The node is activated before the animator is told to open, since an animation has to run on
    // an active node.
    GetNode().SetActive(true);
    if (animate && _animator)
        _animator->SetBool(IS_OPEN, true);
}

void DuelBaseSubview::Close(bool animate)
{
    // The listener is required as well as the animator: without it nothing would report the end of
    // the animation, and the stage would never be deactivated.
    if (animate && _animator && _animationEventListener)
        _animator->SetBool(IS_OPEN, false);
    else
        OnCloseFinished();
}

void DuelBaseSubview::HandleAnimationEvent(int code)
{
    // Animations may raise other codes; they pass without effect.
    if (code == EVENT_CODE_CLOSE_COMPLETE)
        OnCloseFinished();
}

void DuelBaseSubview::OnCloseFinished()
{
    GetNode().SetActive(false);
}

std::string DuelBaseSubview::Text(std::string_view key) const
{
    // Needs SetParentView to have been called, because the texts come from the parent's
    // localization manager.
    return _parentView->GetLocalizationManager()->GetStringForKey(key);
}

} // namespace Quorvel::Game
