#pragma once

#include "host/assets/Asset.h"
#include "host/scene/Node.h"

namespace Quorvel::Host {

struct FieldInfo;

/// Where something was written. The File pointer is also the identity of that file.
struct SourceLine
{
    std::shared_ptr<const std::string> File;
    int Line = 0;

    /// Throws a SceneFileError.
    [[noreturn]] void Fail(std::string_view message) const;
};

/// One field as written: an attribute's text, or one item for each child element.
struct FieldPlan
{
    std::string Name;
    SourceLine Where;
    std::string Text{};
    std::vector<FieldPlan> Items{};
    /// Of an item that is a record.
    std::vector<FieldPlan> Fields{};
    std::shared_ptr<Asset> InlineAsset{};
    /// Of a component's field: what a build looked up by the name, and in which class, for the builds after it.
    mutable const FieldInfo* Info = nullptr;
    mutable const TypeInfo* InfoOf = nullptr;
};

struct ComponentPlan
{
    const TypeInfo* Class = nullptr;
    SourceLine Where;
    std::vector<FieldPlan> Fields{};
};

/// A node as its file describes it, after templates and styles.
struct NodePlan
{
    std::string Name;
    SourceLine Where;
    /// The files whose root this is: more than one when a root uses a template.
    std::vector<std::shared_ptr<const std::string>> RootOf;
    Placement Place{.AnchorMin = {0, 0}, .AnchorMax = {1, 1}};
    Vec2 Scale{1, 1};
    float Rotation = 0;
    float Z = 0;
    int Layer = 0;
    bool Active = true;
    bool IsSlot = false;
    std::vector<std::string> Forward;
    std::vector<ComponentPlan> Components;
    std::vector<NodePlan> Children;
};

} // namespace Quorvel::Host
