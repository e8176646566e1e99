#pragma once

#include "host/scene/Handlers.h"
#include "host/scene/NodePlan.h"
#include "host/scene/Scene.h"
#include "host/scene/Theme.h"

namespace Quorvel::Host {

/// Makes one instance of a plan: the nodes and components first, then the fields, which may point at any of them.
/// Private to the host.
class SceneBuilder
{
public:
    /// A field's value, read from the point of view of the node that holds it.
    class Source final : public FieldSource
    {
    public:
        Source(const SceneBuilder& builder, std::size_t holder, const FieldPlan& field);

        std::string_view Text() const override;
        void ForEachItem(const std::function<void(const FieldSource&)>& visit) const override;
        void ForEachMember(const std::function<void(std::string_view, const FieldSource&)>& visit) const override;
        Object* Resolve(bool (*accepts)(Object&)) const override;
        Color AsColor() const override;
        std::string Location() const override;

        Handlers AsHandlers() const;
        const std::shared_ptr<Asset>& InlineAsset() const { return _field.InlineAsset; }

    private:
        const FieldPlan& Single() const;
        Node& FindNode(std::string_view reference) const;
        Handlers::Call FindHandler(std::string_view text) const;

        const SceneBuilder& _builder;
        std::size_t _holder;
        const FieldPlan& _field;
    };

    SceneBuilder(const NodePlan& root, Node* parent);

    Node& Build(Keep keep);

private:
    /// In depth-first order, so a node's descendants are the entries from the next up to End.
    struct Entry
    {
        const NodePlan* Plan;
        Node* Built;
        std::size_t Parent;
        int Depth;
        std::size_t End = 0;
    };

    void AddSubtree(const NodePlan& plan, Node& node, std::size_t parent, int depth);
    void ReadFields(std::size_t index);
    Node* FindWithin(std::size_t top, std::string_view path, const SourceLine& writtenAt) const;

    const NodePlan& _root;
    Construction _construction;
    std::vector<Entry> _entries;
    std::shared_ptr<const Theme> _theme = Theme::Current();
};

} // namespace Quorvel::Host
