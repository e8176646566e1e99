/*
 * Deep-copies a subtree in two passes: the first builds every node and adds its components, the
 * second copies the component fields. A map from original to copy links the passes, because a
 * field may refer to something built later than its owner.
 */
#include "host/scene/Node.h"

#include "host/base/TypeInfo.h"
#include "host/scene/Scene.h"

#include <unordered_map>

namespace Quorvel::Host {

Node& Node::Clone(Node* parent) const
{
    // Listed before anything is built, since the copy may go inside the subtree it copies.
    std::vector<const Node*> sources{this};
    // Goes by index because the list grows as it is read. Parents land before their children, so a
    // node's parent is in the map by the time the node is built.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const std::vector<Node*>& children = sources[i]->_children;
        sources.insert(sources.end(), children.begin(), children.end());
    }

    Construction construction(_name, parent);
    std::unordered_map<const Object*, Object*> copies;
    for (const Node* source : sources) {
        Node& copy = source == this ? construction.Root()
                                    : construction.AddNode(source->_name, static_cast<Node&>(*copies[source->_parent]));
        copies[source] = &copy;
        copy.SetPlacement(source->_placement);
        copy.SetLocalScale(source->_scale);
        copy.SetRotation(source->_rotation);
        copy.SetLocalZ(source->_z);
        copy.SetLayer(source->_layer);
        copy.SetActive(source->_activeSelf);
        for (const Component* component : source->_components)
            copies[component] = &construction.AddComponent(copy, TypeRegistry::Of(*component));
    }

    // An object outside the subtree has no copy, so a reference to it stays as it is.
    const ObjectRemap remap = [&](Object* object) {
        const auto copy = copies.find(object);
        return copy == copies.end() ? object : copy->second;
    };
    for (const Node* source : sources)
        for (const Component* component : source->_components)
            TypeRegistry::Of(*component).CopyFields(*component, *copies[component], remap);
    return construction.Finish();
}

} // namespace Quorvel::Host
