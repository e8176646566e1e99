#pragma once

#include "core/model/QuorBehaviour.h"

namespace Quorvel::Game {

/// A named group of nodes that a tutorial can point at:
///
///     <TutorialUIElementProvider id="Buttons"><elements key="submit" value="#Submit"/></TutorialUIElementProvider>
class TutorialUIElementProvider final : public QuorBehaviour
{
public:
    struct Element
    {
        static void Describe(Type<Element>& type);

        std::string Key;
        Handle<Node> Target;
    };

    static void Describe(Type<TutorialUIElementProvider>& type);

    const std::string& Name() const { return _name; }
    Node* TryGet(std::string_view key) const;
    bool ContainsElement(std::string_view key) const;
    /// An existing key keeps its node.
    void Add(std::string key, Node& element);
    void Remove(std::string_view key);

private:
    /// Repeats of a key K become K-1, K-2 and so on.
    void SetElements(std::vector<Element> elements);

    std::string _name;
    std::vector<Element> _elements;
};

} // namespace Quorvel::Game
