#pragma once

#include "host/base/Handle.h"
#include "host/base/Object.h"
#include "host/motion/AnimatorController.h"

#include <functional>

namespace Quorvel::Host {

class Node;
struct FieldInfo;

/// A controller's channel, bound to the object it drives. Does nothing when unbound or once the object is gone.
class AnimatedProperty
{
public:
    using Numbers = AnimatorController::Numbers;

    AnimatedProperty() = default;
    /// Throws when the node or the property does not exist.
    AnimatedProperty(Node& root, const AnimatorController::Channel& channel);

    Numbers Get() const { return _target ? _get() : Numbers(0); }
    void Set(const Numbers& value) const;

private:
    bool BindTransform(Node& node, std::string_view name);
    bool BindField(Node& node, std::string_view name);
    template <class T>
    bool BindFieldOfType(Object& owner, const FieldInfo& field);

    Handle<Object> _target;
    std::function<Numbers()> _get;
    std::function<void(const Numbers&)> _set;
};

/// Makes a controller's call. Throws when no component has the method.
void CallByName(Node& root, const AnimatorController::Call& call);

} // namespace Quorvel::Host
