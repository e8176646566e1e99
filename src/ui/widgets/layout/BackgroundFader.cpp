/*
 * Drives a fade through one animator flag and decides when the image takes touches. GrabFocus
 * turns both on together, whereas LoseFocus only clears the flag; touches are turned off later,
 * when OnFadedOut is called under its registered name.
 */
#include "ui/widgets/layout/BackgroundFader.h"

#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/ui/Graphic.h"

namespace Quorvel::Game {
namespace {

constexpr std::string_view IS_SHOWN = "IsShown";

} // namespace

void BackgroundFader::Describe(Type<BackgroundFader>& type)
{
    type.Base<QuorBehaviour>()
        .Field("animator", &BackgroundFader::_animator)
        .Field("image", &BackgroundFader::_image)
        .Method("OnHidden", &BackgroundFader::OnFadedOut)
        .Method("DestroySelf", &BackgroundFader::DestroySelf);
}

void BackgroundFader::OnCreate()
{
    // A component set in data wins, and the node is searched only for one left unset. Either may
    // still be null afterwards, so later uses test for it.
    if (!_animator)
        _animator = GetComponent<Animator>();
    if (!_image)
        _image = GetComponent<Graphic>();
}

void BackgroundFader::GrabFocus()
{
    if (_animator)
        _animator->SetBool(IS_SHOWN, true);
    if (_image)
        _image->SetTouchable(true);
}

void BackgroundFader::LoseFocus()
{
    if (_animator)
        _animator->SetBool(IS_SHOWN, false);
}

void BackgroundFader::OnFadedOut()
{
    // The focus may have come back in the very frame in which the fade ends.
    if (_image && !(_animator && _animator->GetBool(IS_SHOWN)))
        _image->SetTouchable(false);
}

void BackgroundFader::OnPointerClick(const PointerEvent&)
{
    // The call goes through a copy, because the callback may replace the stored one or destroy
    // this object while it runs.
    if (const Action<> close = _closeCallback)
        close();
}

} // namespace Quorvel::Game
