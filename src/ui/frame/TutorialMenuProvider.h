#pragma once

#include "core/model/QuorBehaviour.h"

#include <map>

namespace Quorvel::Game {

class BaseMenuCell;
class ICellProvider;
class TutorialUIElementProvider;

/// Resolves a tutorial's keys inside the view whose root carries it. It knows every named element provider and cell
/// list that the view's file holds.
///
///     provider::key             that element of that TutorialUIElementProvider
///     cell::list::query         a cell of that list: "i/2" by index, "v/text" by its item's text, "p/7" by profile id
///     cell::list::query::key    that element of the provider on that cell
class TutorialMenuProvider final : public QuorBehaviour
{
public:
    static void Describe(Type<TutorialMenuProvider>& type);

    /// Null when the key leads nowhere.
    Node* TryGetUIElement(std::string_view key) const;
    TutorialUIElementProvider* TryGetProvider(std::string_view name) const;
    /// For a part of the view that is loaded later.
    void AddProvider(const std::string& name, TutorialUIElementProvider& provider);

private:
    void OnCreate() override;
    BaseMenuCell* FindCell(std::string_view listName, std::string_view query) const;

    std::map<std::string, Handle<TutorialUIElementProvider>, std::less<>> _elementProviders;
    std::vector<Handle<ICellProvider>> _cellProviders;
};

} // namespace Quorvel::Game
