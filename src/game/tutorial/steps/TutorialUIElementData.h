#pragma once

#include "core/codec/Encodable.h"
#include "host/base/Delegate.h"
#include "host/scene/Node.h"

namespace Quorvel::Host {
class Graphic;
class Selectable;
class TextureImage;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class DarkLightThemeSwitcher;
class MenuManager;
class QuorBaseToggle;
class QuorButton;
class ScrollRectWrapper;

/// Names an element of a popup, the page or the HUD, and finds it when its step runs. A record whose element is
/// missing, or has gone since, does nothing.
class TutorialUIElementData : public IMultiSerializable
{
public:
    /// The panel's class, without its namespace.
    std::string MenuName;
    /// See TutorialMenuProvider.
    std::string ElementKey;

    /// Logs what it cannot find.
    bool Fill(const MenuManager& menus);
    virtual bool IsValid() const = 0;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

protected:
    /// With null, forgets what an earlier run found.
    virtual void FillWithMenuData(Node* element) = 0;
    /// For the log.
    virtual std::string_view WantedKind() const = 0;

private:
    static void ListFields(auto&& fields, auto& self);
};

/// A button or a toggle whose press a step waits for.
class TutorialOnButtonPressData final : public TutorialUIElementData
{
public:
    bool IsValid() const override;
    /// Whether a tap in its middle would press it now.
    bool IsWithinReach() const;
    void AddListener(const Action<>& callback);
    void RemoveListener();

private:
    void FillWithMenuData(Node* element) override;
    std::string_view WantedKind() const override { return "Button"; }

    Handle<QuorButton> _button;
    Handle<QuorBaseToggle> _toggle;
    Action<> _onClick;
    Action<bool> _onValueChanged;
};

/// An element that gets a window in the dark layer.
class TutorialFocusData final : public TutorialUIElementData
{
public:
    static constexpr float DefaultFollowFrequency = 0.5f;

    Vec2 PositionOffset{0, 0};
    /// A part above 0 replaces that dimension.
    Vec2 SizeOverride{0, 0};
    Vec2 ResizePivot{0, 0};
    bool NoHighlight = false;
    bool BlockTouch = false;
    bool FollowTarget = false;
    /// Seconds between moves; with 0, which content that leaves it out gets, the window sticks to its target.
    float FollowTargetFrequency = DefaultFollowFrequency;

    /// The content's, else that of a rounded target.
    Vec4 Radius() const { return _targetRadius.value_or(_radius); }
    Node* Target() const { return _target; }
    bool IsValid() const override { return Target() != nullptr; }

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);

    void FillWithMenuData(Node* element) override;
    std::string_view WantedKind() const override { return "focus target"; }

    Vec4 _radius{32};
    bool _isRadiusSet = false;
    std::optional<Vec4> _targetRadius;
    Handle<Node> _target;
};

/// A picture or a text that is copied above the dark layer.
class TutorialFocusImageData final : public TutorialUIElementData
{
public:
    bool BlockTouch = false;

    Graphic* Target() const;
    bool IsValid() const override { return Target() != nullptr; }

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);

    void FillWithMenuData(Node* element) override;
    std::string_view WantedKind() const override { return "image or text"; }

    Handle<Graphic> _target;
};

/// A rendered character that is copied above the dark layer.
class TutorialCopyCharRenderData final : public TutorialUIElementData
{
public:
    bool AllowTouch = false;

    TextureImage* Target() const;
    bool IsValid() const override { return Target() != nullptr; }

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);

    void FillWithMenuData(Node* element) override;
    std::string_view WantedKind() const override { return "CharacterRender"; }

    Handle<TextureImage> _target;
};

/// Graphics that change colour for the length of a step.
class TutorialDarkLightSwitcherData final : public TutorialUIElementData
{
public:
    bool IsLightThemeAtFillTime = false;

    bool IsValid() const override;
    /// To the dark theme, whose graphics are light and so stand out against the dark layer.
    void SwitchToLight();
    void Reset();

private:
    void FillWithMenuData(Node* element) override;
    std::string_view WantedKind() const override { return "DarkLightThemeSwitcher"; }

    Handle<DarkLightThemeSwitcher> _switcher;
};

/// A list that stands still for the length of a step.
class TutorialScrollRectData final : public TutorialUIElementData
{
public:
    bool IsBlockedAtFillTime = false;

    bool IsValid() const override;
    void Block();
    void Reset();

private:
    void FillWithMenuData(Node* element) override;
    std::string_view WantedKind() const override { return "ScrollRectWrapper"; }

    Handle<ScrollRectWrapper> _wrapper;
};

/// A control that is switched off for the length of a step.
class TutorialToggleInteractableData final : public TutorialUIElementData
{
public:
    bool IsValid() const override;
    void ToggleInteractable(bool on);
    void ResetInteractable() { ToggleInteractable(_wasInteractable); }

private:
    void FillWithMenuData(Node* element) override;
    std::string_view WantedKind() const override { return "interactable UI element"; }

    Handle<Selectable> _control;
    bool _wasInteractable = false;
};

} // namespace Quorvel::Game
