#pragma once

#include "host/draw/DrawContext.h"
#include "host/scene/Node.h"

namespace Quorvel::Host {

class Gradient;
class Graphic;
class Mask;
class Outline;

/// How one node is to be drawn, as its components have it.
struct Appearance
{
    Affine ToDevice;
    /// With that of every group above.
    float Alpha = 1;
    const Gradient* Blend = nullptr;
    const Outline* Edge = nullptr;
    const Mask* Clip = nullptr;
};

/// A component that has a say in how its node is drawn.
class Visual : public Component
{
public:
    /// Runs for all of a node's visuals before any of them draws.
    virtual void Affect(Appearance&) const {}
    virtual Graphic* AsGraphic() { return nullptr; }

protected:
    /// Sets a field and asks for a new picture, if the value is new.
    template <class T>
    bool Change(T& field, T value)
    {
        if (field == value)
            return false;
        field = std::move(value);
        RequestRedraw();
        return true;
    }
};

} // namespace Quorvel::Host
