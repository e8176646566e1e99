#pragma once

#include "core/model/QuorBehaviour.h"
#include "host/motion/Tween.h"

namespace Quorvel::Host {
class Canvas;
class Label;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class LocalizationManager;
class ShopMenuView;

/// One of the closet's tabs, which slide in from the right over one another. A closed tab stays active and is only not
/// drawn, so its toggles keep their groups.
class ShopBaseTabView : public QuorBehaviour
{
public:
    static void Describe(Type<ShopBaseTabView>& type);

    virtual void Initialize(ShopMenuView& parentView);
    virtual void Open();
    void Close();
    /// Stays in place for as long as the next tab takes to cover it.
    void HideDelayed();
    void SetTitle(const std::string& title);

    float OpenCloseDuration() const { return _duration; }
    bool IsAnimated() const { return _isAnimated; }
    /// Drawn, or on its way in or out.
    bool IsShown() const;

protected:
    const LocalizationManager& Localization() const;

private:
    void Hide();
    void StopClosing();
    Tween SlideTo(float left, Ease ease);

    Handle<Label> _titleLabel;
    Handle<Canvas> _canvas;
    bool _isAnimated = true;
    float _duration = 0.25f;
    Ease _closeEasing = Ease::InBack;
    Ease _openEasing = Ease::OutBack;
    Handle<ShopMenuView> _parentView;
};

} // namespace Quorvel::Game
