/*
 * Turns a tutorial's text key into a node. OnCreate gathers the named element providers and the
 * cell lists below this node. TryGetUIElement then splits a key and either asks one provider for
 * the rest, or finds a list, a cell in it and, if asked, an element on that cell. A step that
 * finds nothing ends the search with null. Lists are gathered just once, while providers can still
 * be added later.
 */
#include "ui/frame/TutorialMenuProvider.h"

#include "core/log/GameLog.h"
#include "data/profiles/BaseProfile.h"
#include "host/base/Type.h"
#include "ui/frame/TutorialUIElementProvider.h"
#include "ui/menus/BaseMenuCell.h"
#include "ui/menus/CellProvider.h"

#include <fmt/format.h>

#include <charconv>
#include <ranges>

namespace Quorvel::Game {

namespace {

constexpr std::string_view KEY_SEPARATOR = "::";
constexpr std::string_view QuerySeparator = "/";

using Pieces = std::vector<std::string_view>;

// Empty pieces are dropped, so "a::::b" and "::a::b" both give a and b. The pieces are views into
// the text, which must outlive them.
Pieces NonEmptyPieces(std::string_view text, std::string_view separator)
{
    Pieces pieces;
    for (const auto piece : std::views::split(text, separator))
        if (!piece.empty())
            pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

// Needs at least one piece; with exactly one the result is an empty string.
std::string AllButFirst(const Pieces& pieces, std::string_view separator)
{
    return fmt::to_string(fmt::join(pieces.begin() + 1, pieces.end(), separator));
}

// Accepts only text that is a number to its last character: "7" gives 7, while "7x", an empty text
// and a value too large for int give nothing.
std::optional<int> ParseWhole(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

bool IsProfile(const CellData& item, int id)
{
    const auto profile = item.TryAs<std::shared_ptr<const BaseProfile>>();
    return profile && (*profile)->ProfileId == id;
}

BaseMenuCell* QueryCell(const ICellProvider& list, std::string_view query)
{
    const Pieces pieces = NonEmptyPieces(query, QuerySeparator);
    if (pieces.size() < 2)
        return nullptr;
    // The rest is joined again, so an item text that holds the separator can still match: "v/1/2"
    // looks for "1/2".
    const std::string value = AllButFirst(pieces, QuerySeparator);
    const std::optional<int> number = ParseWhole(value);
    if (pieces[0] == "i")
        return number && *number >= 0 && *number < list.Count() ? list.CellAt(*number) : nullptr;

    // The first listed item that matches wins. A kind other than "v" or "p" matches none and ends
    // in null.
    for (int index = 0; index < list.Count(); ++index) {
        const CellData item = list.ListedItemAt(index);
        if ((pieces[0] == "v" && item.ToString() == value) || (pieces[0] == "p" && number && IsProfile(item, *number)))
            return list.CellAt(index);
    }
    return nullptr;
}

} // namespace

void TutorialMenuProvider::Describe(Type<TutorialMenuProvider>& type)
{
    type.Base<QuorBehaviour>();
}

void TutorialMenuProvider::OnCreate()
{
    // Inactive nodes are searched as well, so parts that start hidden can be found. A provider
    // without a name is left out, as the pieces of a key are never empty.
    for (auto* provider : GetNode().GetComponentsInChildren<TutorialUIElementProvider>(Search::IncludeInactive))
        if (!provider->Name().empty())
            AddProvider(provider->Name(), *provider);
    for (ICellProvider* list : GetNode().GetComponentsInChildren<ICellProvider>(Search::IncludeInactive))
        _cellProviders.emplace_back(list);
}

Node* TutorialMenuProvider::TryGetUIElement(std::string_view key) const
{
    const Pieces pieces = NonEmptyPieces(key, KEY_SEPARATOR);
    if (pieces.empty())
        return nullptr;
    // "cell" is a keyword here, so a provider of that name is not reached through a key.
    if (pieces[0] != "cell") {
        const TutorialUIElementProvider* provider = TryGetProvider(pieces[0]);
        return provider ? provider->TryGet(AllButFirst(pieces, KEY_SEPARATOR)) : nullptr;
    }

    const BaseMenuCell* cell = pieces.size() >= 3 ? FindCell(pieces[1], pieces[2]) : nullptr;
    if (!cell)
        return nullptr;
    if (pieces.size() == 3)
        return &cell->GetNode();
    const auto* provider = cell->GetComponent<TutorialUIElementProvider>();
    return provider ? provider->TryGet(pieces[3]) : nullptr;
}

BaseMenuCell* TutorialMenuProvider::FindCell(std::string_view listName, std::string_view query) const
{
    // A cell that holds cells usually answers for a list inside it, under that list's name, and goes first.
    const ICellProvider* chosen = nullptr;
    // A later match replaces an earlier one until the chosen list is itself a cell, so among plain
    // lists the last one wins.
    for (const Handle<ICellProvider>& list : _cellProviders)
        if (list && list->Name() == listName && !dynamic_cast<const BaseMenuCell*>(chosen))
            chosen = list;
    return chosen ? QueryCell(*chosen, query) : nullptr;
}

TutorialUIElementProvider* TutorialMenuProvider::TryGetProvider(std::string_view name) const
{
    const auto found = _elementProviders.find(name);
    return found == _elementProviders.end() ? nullptr : found->second.Get();
}

void TutorialMenuProvider::AddProvider(const std::string& name, TutorialUIElementProvider& provider)
{
    // An entry whose handle is empty counts as absent, so replacing it logs no warning.
    if (TryGetProvider(name))
        GameLog::WarningFormat("TutorialUIElementProvider already exists on key \"{0}\". Overwriting with {1}...", name,
                               provider.GetNode().Path());
    _elementProviders[name] = &provider;
}

} // namespace Quorvel::Game
