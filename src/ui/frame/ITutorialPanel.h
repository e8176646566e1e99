#pragma once

#include "host/scene/Node.h"

namespace Quorvel::Game {

/// A menu or a section of the HUD in which a tutorial can point at something by key; see TutorialMenuProvider.
class ITutorialPanel
{
public:
    virtual ~ITutorialPanel() = default;

    /// The node that carries the panel's TutorialMenuProvider; null while the panel has no view.
    virtual Node* TutorialRoot() const = 0;

    /// T is Node or a component. Null when anything on the way is missing.
    template <class T = Node>
    T* TryGetTutorialUIElement(std::string_view key) const
    {
        Node* node = FindTutorialNode(key);
        if constexpr (std::same_as<T, Node>)
            return node;
        else
            return node ? node->GetComponent<T>() : nullptr;
    }

private:
    Node* FindTutorialNode(std::string_view key) const;
};

} // namespace Quorvel::Game
