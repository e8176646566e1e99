#pragma once

#include "host/base/Handle.h"
#include "ui/frame/IUserInterfaceHandler.h"

namespace Quorvel::Game {

/// Shows the movie canvas in place of the HUD.
class CutsceneController final : public Object, public IUserInterfaceHandler
{
public:
    bool IsActive() const override { return _isActive; }
    UICanvas* ActiveCanvas() const override { return _canvas; }
    void Activate() override;
    /// Does not wait for the close animation.
    void Deactivate() override;
    void Deinitialize() override;

private:
    void HandleCanvasLoaded(UICanvas* canvas);
    void OnAnimationCompleted(int code);
    void ShowState();

    Handle<UICanvas> _canvas;
    bool _isActive = false;
    bool _isLoadingCanvas = false;
};

} // namespace Quorvel::Game
