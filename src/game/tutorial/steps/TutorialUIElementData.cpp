/*
 * Links tutorial records to live elements of other menus. Fill finds the panel by its type name,
 * asks it for the element by key and passes the result to the record's own FillWithMenuData, which
 * picks the component it needs. Records that change their target also note its present state
 * there, to put it back later, so Fill has to run before the change. A record that found no
 * component lets the later calls pass without effect.
 */
#include "game/tutorial/steps/TutorialUIElementData.h"

#include "core/codec/GeometryCodec.h"
#include "core/log/GameLog.h"
#include "host/base/TypeInfo.h"
#include "host/scene/Engine.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "host/ui/Renderer.h"
#include "ui/frame/ITutorialPanel.h"
#include "ui/menus/MenuManager.h"
#include "ui/scroll/ScrollRectWrapper.h"
#include "ui/widgets/controls/QuorBaseToggle.h"
#include "ui/widgets/controls/QuorButton.h"
#include "ui/widgets/motion/DarkLightThemeSwitcher.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger("Tutorial", {0.88f, 0.27f, 0.48f});

constexpr float ThemeSwitchDuration = 0.5f;

// Lets a null element through as a null component, so a FillWithMenuData can take a failed lookup
// without a check of its own.
template <class T>
T* ComponentOf(Node* element)
{
    return element ? element->GetComponent<T>() : nullptr;
}

} // namespace

bool TutorialUIElementData::Fill(const MenuManager& menus)
{
    // MenuName is the bare type name: "Foo" is looked up as "Quorvel.Game.Foo". An unknown type
    // and a panel that isn't an ITutorialPanel both end as a null panel, and so in the first error
    // below.
    const TypeInfo* type = TypeRegistry::Find("Quorvel.Game." + MenuName);
    const auto* panel = type ? dynamic_cast<const ITutorialPanel*>(menus.GetPanel(*type)) : nullptr;
    // Called with null too when the panel or element is missing, so that a target from an earlier
    // run doesn't linger.
    FillWithMenuData(panel ? panel->TryGetTutorialUIElement(ElementKey) : nullptr);
    if (!panel)
        Logger.E("Cannot find panel of type: {0}", MenuName);
    else if (!IsValid())
        Logger.E("Cannot find {0} for {1}", WantedKind(), ElementKey);
    return IsValid();
}

void TutorialUIElementData::ListFields(auto&& fields, auto& self)
{
    fields("menu", self.MenuName);
    fields("element", self.ElementKey);
}

void TutorialUIElementData::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool TutorialUIElementData::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

void TutorialOnButtonPressData::FillWithMenuData(Node* element)
{
    _button = ComponentOf<QuorButton>(element);
    _toggle = ComponentOf<QuorBaseToggle>(element);
}

bool TutorialOnButtonPressData::IsValid() const
{
    return _button || _toggle;
}

bool TutorialOnButtonPressData::IsWithinReach() const
{
    const Selectable* control = _button ? static_cast<Selectable*>(_button.Get()) : _toggle.Get();
    if (!control || !control->IsInteractable())
        return false;
    // Tests just the centre of the control. What is hit there has to lie within the control's
    // node, so a label on a button counts as the button, while a popup over its centre puts it out
    // of reach.
    const Node* hit = Renderer::HitTest(Screen::FromWorld(control->GetNode().WorldRect().Center()));
    return hit && hit->IsWithin(control->GetNode());
}

void TutorialOnButtonPressData::AddListener(const Action<>& callback)
{
    _onClick = callback;
    // The toggle's event carries a bool, which the lambda drops. Both actions are kept in fields
    // so that RemoveListener can take off the same ones that were added.
    _onValueChanged = {callback.Owner(), [callback](bool) { callback(); }};
    // An element with both components is listened to through its button alone, so one press
    // doesn't call back twice.
    if (_button)
        _button->onClick += _onClick;
    else if (_toggle)
        _toggle->OnValueChanged += _onValueChanged;
}

void TutorialOnButtonPressData::RemoveListener()
{
    if (_button)
        _button->onClick -= _onClick;
    if (_toggle)
        _toggle->OnValueChanged -= _onValueChanged;
}

void TutorialFocusData::FillWithMenuData(Node* element)
{
    _target = element;
    const auto* rounded = ComponentOf<RoundedImage>(element);
    // A content radius of 0 counts as none, and a RoundedImage target then lends its own. A
    // content radius of 8 wins and leaves _targetRadius empty.
    const bool hasOwnRadius = _isRadiusSet && _radius != Vec4(0);
    _targetRadius = rounded && !hasOwnRadius ? std::optional(rounded->Radius()) : std::nullopt;
}

void TutorialFocusData::ListFields(auto&& fields, auto& self)
{
    constexpr Vec2 Zero{0, 0};

    fields.If(self.PositionOffset != Zero, "posOffset", self.PositionOffset);
    fields.If(self.SizeOverride != Zero, "sizeOverride", self.SizeOverride);
    // The pivot goes by the size's condition, not its own: without a size override it isn't
    // written.
    fields.If(self.SizeOverride != Zero, "resizePivot", self.ResizePivot);
    fields.IfSet("noHighlight", self.NoHighlight);
    fields.IfSet("blockTouch", self.BlockTouch);
    fields.IfSet("followTarget", self.FollowTarget);
    fields.If(std::abs(self.FollowTargetFrequency - DefaultFollowFrequency) > 0.0001f, "followTargetFrequency",
              self.FollowTargetFrequency);
}

void TutorialFocusData::Encode(IEncoder& coder) const
{
    TutorialUIElementData::Encode(coder);
    // Equal corners are written as one radius, which may be the target's own rather than the content's.
    const Vec4 radius = Radius();
    const bool round = radius == Vec4(radius.x);
    coder.AddIf(round, "radius", radius.x);
    coder.AddIf(!round, "radius4", radius);
    ListFields(FieldWriter(coder), *this);
}

bool TutorialFocusData::Decode(IDecoder& coder)
{
    Vec4 corners{0};
    float radius = 0;
    // Corners win: when "radius4" is there, "radius" isn't read. A lone radius of 8 becomes 8 at
    // each corner, and with neither, _radius keeps its value and counts as not set.
    const bool hasCorners = coder.Get("radius4", corners);
    _isRadiusSet = hasCorners || coder.Get("radius", radius);
    if (_isRadiusSet)
        _radius = hasCorners ? corners : Vec4(radius);

    ListFields(FieldReader(coder), *this);
    return TutorialUIElementData::Decode(coder);
}

void TutorialFocusImageData::FillWithMenuData(Node* element)
{
    // A picture is preferred; a label is taken only when the element has no picture.
    _target = ComponentOf<PictureGraphic>(element);
    if (!_target)
        _target = ComponentOf<Label>(element);
}

Graphic* TutorialFocusImageData::Target() const
{
    return _target;
}

void TutorialFocusImageData::ListFields(auto&& fields, auto& self)
{
    fields.IfSet("blockTouch", self.BlockTouch);
}

void TutorialFocusImageData::Encode(IEncoder& coder) const
{
    TutorialUIElementData::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool TutorialFocusImageData::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return TutorialUIElementData::Decode(coder);
}

void TutorialCopyCharRenderData::FillWithMenuData(Node* element)
{
    _target = ComponentOf<TextureImage>(element);
}

TextureImage* TutorialCopyCharRenderData::Target() const
{
    return _target;
}

void TutorialCopyCharRenderData::ListFields(auto&& fields, auto& self)
{
    fields.IfSet("allowTouch", self.AllowTouch);
}

void TutorialCopyCharRenderData::Encode(IEncoder& coder) const
{
    TutorialUIElementData::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool TutorialCopyCharRenderData::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return TutorialUIElementData::Decode(coder);
}

void TutorialDarkLightSwitcherData::FillWithMenuData(Node* element)
{
    _switcher = ComponentOf<DarkLightThemeSwitcher>(element);
    if (!_switcher)
        return;
    // Noted at each fill, before the step switches the theme. A fill after the switch would have
    // Reset bring back the step's own theme.
    IsLightThemeAtFillTime = _switcher->IsLightThemeActive();
    Logger.D("Backing up theme to {0}", IsLightThemeAtFillTime);
}

bool TutorialDarkLightSwitcherData::IsValid() const
{
    return static_cast<bool>(_switcher);
}

void TutorialDarkLightSwitcherData::SwitchToLight()
{
    if (!_switcher)
        return;
    _switcher->SwitchTheme(false, ThemeSwitchDuration);
    Logger.D("Switching theme to {0}", false);
}

void TutorialDarkLightSwitcherData::Reset()
{
    if (!_switcher)
        return;
    Logger.D("Resetting theme to {0}", IsLightThemeAtFillTime);
    _switcher->SwitchTheme(IsLightThemeAtFillTime, ThemeSwitchDuration);
}

void TutorialScrollRectData::FillWithMenuData(Node* element)
{
    _wrapper = ComponentOf<ScrollRectWrapper>(element);
    // A list that was blocked before the step stays blocked after Reset. A focus step may call
    // Reset twice, in Unfocus and again in Restore, and the second call writes the same value.
    IsBlockedAtFillTime = _wrapper && _wrapper->Blocked();
}

bool TutorialScrollRectData::IsValid() const
{
    return static_cast<bool>(_wrapper);
}

void TutorialScrollRectData::Block()
{
    if (_wrapper)
        _wrapper->SetBlocked(true);
}

void TutorialScrollRectData::Reset()
{
    if (_wrapper)
        _wrapper->SetBlocked(IsBlockedAtFillTime);
}

void TutorialToggleInteractableData::FillWithMenuData(Node* element)
{
    _control = ComponentOf<Selectable>(element);
    // Read before the step turns the control off, so a control that was off already is known as
    // such. Without a control it is false.
    _wasInteractable = _control && _control->Interactable();
}

bool TutorialToggleInteractableData::IsValid() const
{
    return static_cast<bool>(_control);
}

void TutorialToggleInteractableData::ToggleInteractable(bool on)
{
    if (_control)
        _control->SetInteractable(on);
}

} // namespace Quorvel::Game
