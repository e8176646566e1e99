/*
 * Turns the textual names in an animator controller into live accesses on a node tree. The
 * AnimatedProperty constructor finds the channel's node, tries its transform names, then its
 * components' reflected fields, and stores the match as a getter and setter pair that Set uses
 * without any further lookup. Values of every supported type travel as four-float Numbers,
 * converted at the two ends by ToNumbers and FromNumbers. CallByName shares the node and member
 * lookup but resolves afresh on each call. Names that match nothing throw, with the channel's or
 * call's Where in the message.
 */
#include "host/motion/AnimatedProperty.h"

#include "host/base/Numbers.h"
#include "host/base/TypeInfo.h"
#include "host/scene/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Quorvel::Host {
namespace {

using Numbers = AnimatedProperty::Numbers;

// An empty path means the root itself. The result is never null, so callers use it unchecked.
Node& FindNode(Node& root, const std::string& path, const std::string& where)
{
    Node* node = path.empty() ? &root : root.Find(path);
    if (!node)
        throw std::runtime_error(fmt::format("{}: no node '{}' under {}", where, path, root.Path()));
    return *node;
}

void EnsureComponent(Node& node, std::string_view className)
{
    const TypeInfo* type = TypeRegistry::Find(className);
    // An unregistered class attaches nothing here; the binding that follows then finds no field,
    // and the constructor throws. The cast is unchecked, so className must name a Component.
    if (type && std::ranges::none_of(node.Components(), [type](Component* each) { return type->IsInstance(*each); }))
        node.Attach(std::unique_ptr<Component>(static_cast<Component*>(type->Create().release())));
}

// A member is spelt "member", or "Class.member" to choose among a node's components.
template <class Member>
std::pair<Component*, const Member*> FindMember(const Node& node, std::string_view name,
                                                const Member* (TypeInfo::*find)(std::string_view) const)
{
    // "CanvasGroup.alpha" has its dot at 11, so the class is "CanvasGroup" and the member "alpha".
    // A class name that is not registered leaves `wanted` null and matches no component, rather
    // than falling back to any class.
    const std::size_t dot = name.find('.');
    const bool anyClass = dot == name.npos;
    const TypeInfo* wanted = anyClass ? nullptr : TypeRegistry::Find(name.substr(0, dot));
    for (Component* component : node.Components()) {
        const TypeInfo* type = TypeRegistry::Find(typeid(*component));
        // A component without the member is passed over, so a bare name goes to the first
        // component that has it.
        if (type && (anyClass || (wanted && wanted->IsInstance(*component))))
            if (const Member* member = (type->*find)(anyClass ? name : name.substr(dot + 1)))
                return {component, member};
    }
    return {};
}

// A scalar only has to survive in x, the one part FromNumbers reads back for it; a bool becomes 1
// or 0.
template <class T>
Numbers ToNumbers(const T& value)
{
    if constexpr (std::is_arithmetic_v<T>)
        return Numbers(static_cast<float>(value));
    else if constexpr (std::same_as<T, Color>)
        return {value.R, value.G, value.B, value.A};
    else if constexpr (std::same_as<T, Vec2>)
        return {value, 0, 0};
    else
        return value;
}

// Blended values need not be valid for the target type. A bool flips halfway, 0.49 being false and
// 0.5 true, and a colour channel that overshoots to 1.2 is held at 1.
template <class T>
T FromNumbers(const Numbers& numbers)
{
    if constexpr (std::same_as<T, bool>)
        return numbers.x >= 0.5f;
    else if constexpr (std::same_as<T, int>)
        return RoundToInt(numbers.x);
    else if constexpr (std::same_as<T, float>)
        return numbers.x;
    else if constexpr (std::same_as<T, Color>)
        return {Clamp01(numbers.r), Clamp01(numbers.g), Clamp01(numbers.b), Clamp01(numbers.a)};
    else
        return T(numbers);
}

// Presents a call's argument string as a field source, so a method parameter is parsed by the same
// Read that its type already supplies. It keeps references to the root and the call and
// dereferences Argument, so it may be built only for a call that has one and must not outlive
// either.
class CallArgument final : public FieldSource
{
public:
    CallArgument(Node& root, const AnimatorController::Call& call) : _root(root), _call(call) {}

    std::string_view Text() const override { return *_call.Argument; }
    std::string Location() const override { return _call.Where; }
    void ForEachItem(const std::function<void(const FieldSource&)>&) const override { Fail("a call takes no list"); }
    void ForEachMember(const std::function<void(std::string_view, const FieldSource&)>&) const override
    {
        Fail("a call takes no record");
    }

    // The path after # starts at the root, not at the node whose method is called; "#" alone is
    // the root. The node itself is offered first, then its components in order.
    Object* Resolve(bool (*accepts)(Object&)) const override
    {
        if (!Text().starts_with('#'))
            Fail("a reference begins with #");
        Node& node = FindNode(_root, _call.Argument->substr(1), _call.Where);
        if (accepts(node))
            return &node;
        for (Component* component : node.Components())
            if (accepts(*component))
                return component;
        Fail("the node has no component of the kind that the method takes");
    }

private:
    Node& _root;
    const AnimatorController::Call& _call;
};

} // namespace

AnimatedProperty::AnimatedProperty(Node& root, const AnimatorController::Channel& channel)
{
    Node& node = FindNode(root, channel.NodePath, channel.Where);
    const bool isAlpha = channel.Property == "alpha";
    // Must come before the binding, which looks alpha up as a field of a CanvasGroup already on
    // the node.
    if (isAlpha)
        EnsureComponent(node, "CanvasGroup");
    // Transform names win over a component field spelt the same; such a field is still reachable
    // as "Class.member", since no transform name has a dot.
    if (!BindTransform(node, channel.Property) && !BindField(node, isAlpha ? "CanvasGroup.alpha" : channel.Property))
        throw std::runtime_error(
            fmt::format("{}: {} has no '{}' to animate", channel.Where, node.Path(), channel.Property));
}

void AnimatedProperty::Set(const Numbers& value) const
{
    if (_target)
        _set(value);
}

bool AnimatedProperty::BindTransform(Node& node, std::string_view name)
{
    // T is deduced from getter and setter together, so both must use the same type, by value.
    const auto bind = [&]<class T>(T (Node::*get)() const, void (Node::*set)(T)) {
        _get = [&node, get] { return ToNumbers((node.*get)()); };
        _set = [&node, set](const Numbers& value) { (node.*set)(FromNumbers<T>(value)); };
    };

    if (name == "x" || name == "y") {
        // Only the change is applied, so the node keeps whatever place its file or the code gives it.
        const auto offset = std::make_shared<float>(0.0f);
        // Reads back the offset applied so far, not the node's position. The offset is shared
        // because getter and setter must see the same number.
        _get = [offset] { return Numbers(*offset); };
        // With y at 100, setting 10 moves it to 110, then setting 4 adds 4 - 10 and gives 104;
        // setting 0 restores 100. Setting the same value twice moves nothing.
        _set = [&node, offset, axis = name == "x" ? 0 : 1](const Numbers& value) {
            Vec2 position = node.AnchoredPosition();
            position[axis] += value.x - std::exchange(*offset, value.x);
            node.SetAnchoredPosition(position);
        };
    } else if (name == "scale") {
        bind(&Node::LocalScale, &Node::SetLocalScale);
    } else if (name == "rotation") {
        bind(&Node::Rotation, &Node::SetRotation);
    } else if (name == "active") {
        bind(&Node::ActiveSelf, &Node::SetActive);
    } else if (name == "pos") {
        // Unlike x and y, this replaces the whole position.
        bind(&Node::AnchoredPosition, &Node::SetAnchoredPosition);
    } else if (name == "sizeDelta") {
        bind(&Node::SizeDelta, &Node::SetSizeDelta);
    } else if (name == "anchorMin") {
        bind(&Node::AnchorMin, &Node::SetAnchorMin);
    } else if (name == "anchorMax") {
        bind(&Node::AnchorMax, &Node::SetAnchorMax);
    } else {
        return false;
    }
    _target = &node;
    return true;
}

// The type must match exactly; on a mismatch nothing is changed, so the next type can be tried.
// Both lambdas hold the field by reference, so its FieldInfo must outlive the binding.
template <class T>
bool AnimatedProperty::BindFieldOfType(Object& owner, const FieldInfo& field)
{
    if (field.Kind->Id != typeid(T))
        return false;
    _target = &owner;
    _get = [&owner, &field] { return ToNumbers(field.Get(owner).As<T>()); };
    _set = [&owner, &field](const Numbers& value) { field.Set(owner, FromNumbers<T>(value)); };
    return true;
}

bool AnimatedProperty::BindField(Node& node, std::string_view name)
{
    const auto [owner, field] = FindMember(node, name, &TypeInfo::FindField);
    if (!field)
        return false;
    // Stops at the first type that fits. A field of any other type counts as not found.
    if (!(BindFieldOfType<float>(*owner, *field) || BindFieldOfType<int>(*owner, *field) ||
          BindFieldOfType<bool>(*owner, *field) || BindFieldOfType<Vec2>(*owner, *field) ||
          BindFieldOfType<Vec4>(*owner, *field) || BindFieldOfType<Color>(*owner, *field)))
        return false;

    // A field that is a plain data member cannot ask for a new picture itself.
    _set = [&node, set = std::move(_set)](const Numbers& value) {
        set(value);
        node.RequestRedraw();
    };
    return true;
}

void CallByName(Node& root, const AnimatorController::Call& call)
{
    Node& start = FindNode(root, call.NodePath, call.Where);
    // The nearest node with the method wins. The climb does not stop at `root` but goes on through
    // its ancestors.
    for (const Node* node = &start; node; node = node->Parent()) {
        const auto [owner, method] = FindMember(*node, call.Method, &TypeInfo::FindMethod);
        if (!method)
            continue;

        std::vector<Value> arguments;
        if (call.Argument) {
            const CallArgument argument(root, call);
            // An argument is accepted only by a method with exactly one parameter, whose type can
            // be read from text.
            if (method->Parameters.size() != 1 || !method->Parameters[0]->Read)
                argument.Fail(call.Method + " takes no such argument");
            arguments.push_back(method->Parameters[0]->Read(argument));
        }
        method->Invoke(*owner, arguments);
        return;
    }
    throw std::runtime_error(fmt::format("{}: no method {} on or above {}", call.Where, call.Method, start.Path()));
}

} // namespace Quorvel::Host
