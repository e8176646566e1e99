/*
 * Shrinks a node while it is pressed and fades it while it is switched off. Derived controls ask
 * Accepts before acting on an event. Hiding, switching off and pointer-up all end a press through
 * Release, so the scale is restored by one path.
 */
#include "host/ui/Selectable.h"

#include "host/base/Type.h"
#include "host/scene/Node.h"
#include "host/ui/Canvas.h"
#include "host/ui/Input.h"

#include <utility>

namespace Quorvel::Host {

void Selectable::Describe(Type<Selectable>& type)
{
    type.Base<Component>()
        .Field("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .Field("pressedScale", &Selectable::_pressedScale)
        .Field("disabledAlpha", &Selectable::_disabledAlpha);
}

void Selectable::SetInteractable(bool interactable)
{
    // While inactive only the flag changes; OnShown brings the fade up to date later.
    if (std::exchange(_interactable, interactable) == interactable || !IsActiveAndEnabled())
        return;
    Release();
    ShowInteractable();
}

bool Selectable::IsInteractable() const
{
    return _interactable && CanvasGroup::AllowsInteraction(GetNode());
}

bool Selectable::Accepts(const PointerEvent& pointer) const
{
    return pointer.IsPrimary() && IsActiveAndEnabled() && IsInteractable();
}

void Selectable::OnPointerDown(const PointerEvent& pointer)
{
    // A second press while held stops here. Otherwise the dipped scale would become the rest
    // scale: 0.96 of 0.96 is 0.9216.
    if (!Accepts(pointer) || std::exchange(_pressed, true))
        return;
    _restScale = GetNode().LocalScale();
    GetNode().SetLocalScale(_restScale * _pressedScale);
}

void Selectable::OnPointerUp(const PointerEvent&)
{
    Release();
}

void Selectable::OnCreate()
{
    Input::MakeTouchable(GetNode());
}

void Selectable::OnShown()
{
    ShowInteractable();
}

void Selectable::OnHidden()
{
    Release();
}

void Selectable::Release()
{
    // An animation that has taken the scale over meanwhile keeps it.
    if (std::exchange(_pressed, false) && GetNode().LocalScale() == _restScale * _pressedScale)
        GetNode().SetLocalScale(_restScale);
}

void Selectable::ShowInteractable()
{
    if (_disabledAlpha >= 1)
        return;
    auto* group = GetComponent<CanvasGroup>();
    // A group is added only once the control is off, so one that stays on needs none.
    if (!group && !_interactable)
        group = &GetNode().AddComponent<CanvasGroup>();
    if (group)
        group->SetAlpha(_interactable ? 1 : _disabledAlpha);
}

} // namespace Quorvel::Host
