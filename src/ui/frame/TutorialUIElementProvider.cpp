/*
 * Keeps a list of keyed nodes, filled through the described "elements" field and changed at run
 * time by Add and Remove. Both ways in keep the keys unique, SetElements by renaming a repeat and
 * Add by ignoring it, so the first match that TryGet finds is the only one.
 */
#include "ui/frame/TutorialUIElementProvider.h"

#include "host/base/Type.h"

#include <algorithm>

namespace Quorvel::Game {

namespace {

// Cuts one trailing dash with digits: "K-12" gives "K", while "K12", "K-" and "12" come back as
// they are.
std::string WithoutNumberSuffix(const std::string& key)
{
    const std::size_t dash = key.find_last_not_of("0123456789");
    return dash != key.npos && dash + 1 < key.size() && key[dash] == '-' ? key.substr(0, dash) : key;
}

} // namespace

void TutorialUIElementProvider::Element::Describe(Type<Element>& type)
{
    type.Field("key", &Element::Key).Field("value", &Element::Target);
}

void TutorialUIElementProvider::Describe(Type<TutorialUIElementProvider>& type)
{
    type.Base<QuorBehaviour>()
        .Field("id", &TutorialUIElementProvider::_name)
        .Field("elements", &TutorialUIElementProvider::_elements, &TutorialUIElementProvider::SetElements);
}

void TutorialUIElementProvider::SetElements(std::vector<Element> elements)
{
    _elements.clear();
    for (Element& element : elements) {
        // For three elements keyed "a", the second becomes "a-1"; the third tries "a-1", finds it
        // taken and becomes "a-2". The old suffix is cut each time, so numbers do not pile up as
        // "a-1-2".
        for (int count = 1; ContainsElement(element.Key); ++count)
            element.Key = WithoutNumberSuffix(element.Key) + '-' + std::to_string(count);
        _elements.push_back(std::move(element));
    }
}

Node* TutorialUIElementProvider::TryGet(std::string_view key) const
{
    const auto found = std::ranges::find(_elements, key, &Element::Key);
    return found == _elements.end() ? nullptr : found->Target.Get();
}

bool TutorialUIElementProvider::ContainsElement(std::string_view key) const
{
    return std::ranges::find(_elements, key, &Element::Key) != _elements.end();
}

void TutorialUIElementProvider::Add(std::string key, Node& element)
{
    if (!ContainsElement(key))
        _elements.push_back({std::move(key), &element});
}

void TutorialUIElementProvider::Remove(std::string_view key)
{
    std::erase_if(_elements, [&](const Element& element) { return element.Key == key; });
}

} // namespace Quorvel::Game
