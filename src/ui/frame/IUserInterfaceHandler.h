#pragma once

#include "host/base/Signal.h"

namespace Quorvel::Host {
class Canvas;
}

namespace Quorvel::Game {

class UICanvas;

/// Whatever is in charge of the screen during one phase of the interface.
class IUserInterfaceHandler
{
public:
    virtual ~IUserInterfaceHandler() = default;

    virtual bool IsActive() const = 0;
    /// Null when it has none.
    virtual UICanvas* ActiveCanvas() const = 0;
    virtual void Activate() = 0;
    /// Must end by raising OnDeactivated, at once or later.
    virtual void Deactivate() = 0;
    /// Releases the canvas.
    virtual void Deinitialize() = 0;

    Signal<> OnDeactivated;
    /// The canvas may be null.
    Signal<Canvas*> OnCanvasLoaded;
};

/// Shows nothing, between the end of one load of the game and the next.
class InertUIHandler final : public IUserInterfaceHandler
{
public:
    bool IsActive() const override { return _isActive; }
    UICanvas* ActiveCanvas() const override { return nullptr; }
    void Activate() override
    {
        _isActive = true;
        OnCanvasLoaded(nullptr);
    }
    void Deactivate() override
    {
        _isActive = false;
        OnDeactivated();
    }
    void Deinitialize() override {}

private:
    bool _isActive = false;
};

} // namespace Quorvel::Game
