#pragma once

#include "host/scene/Node.h"

namespace Quorvel::Game::SceneObjectUtility {

/// Makes the destination cover the upright box around the source, with the source's anchors and pivot.
void CopyRectTransformProperties(const Node& source, Node& destination);
inline void CopyPropertiesFrom(Node& destination, const Node& source)
{
    CopyRectTransformProperties(source, destination);
}

/// These leave the node where it is on the screen.
void SmartChangeAnchors(Node& node, Vec2 anchorMin, Vec2 anchorMax);
void SmartChangeAnchors(Node& node, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot);
/// Puts the anchors on the node's own corners, so that it stretches with its parent.
void SetAnchorsToBounds(Node& node);

/// Destroys every child, at the end of the frame.
void Clear(Node& node);

Node& CreateCopy(const Node& original, Node* parent, bool worldPositionStays);

/// A copy of the component's whole node; null if the copy lacks a T.
template <std::derived_from<Component> T>
T* CreateCopy(const T& original, Node* parent, bool worldPositionStays)
{
    return CreateCopy(original.GetNode(), parent, worldPositionStays).template GetComponent<T>();
}

/// A copy that lies exactly over the original.
template <std::derived_from<Component> T>
T* CreateRectTransformCopy(const T& original, Node* parent)
{
    T* copy = CreateCopy(original, parent, false);
    if (copy)
        CopyRectTransformProperties(original.GetNode(), copy->GetNode());
    return copy;
}

/// The nearest T above the node, skipping the node and any unbroken run of parents that, like it, carry one.
template <class T>
T* GetComponentInParentRecursive(const Node& start)
{
    const Node* node = &start;
    while (node && node->GetComponent<T>())
        node = node->Parent();
    return node ? node->GetComponentInParent<T>() : nullptr;
}

} // namespace Quorvel::Game::SceneObjectUtility

/// Goes by corners alone: a node larger than the screen may cover it and still not count as visible.
namespace Quorvel::Game::RendererExtension {

int CountCornersVisibleFrom(const Node& node);
bool IsVisibleFrom(const Node& node);
bool IsFullyVisibleFrom(const Node& node);

} // namespace Quorvel::Game::RendererExtension
