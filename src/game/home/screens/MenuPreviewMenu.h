/*
 * Declares a page that holds one value, the preview to show, and a view that follows it. Clicks
 * leave the view as signals, and a new value comes back through SetPreviewType.
 */
#pragma once

#include "ui/menus/BaseMenuPage.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

// The values run from 0 without gaps because they serve as indexes into
// MenuPreviewMenuView::_previews. A type inserted in the middle shifts those after it, so the list
// of nodes has to change in step.
enum class MenuPreviewType
{
    None,
    Duel,
    DuelOpponent,
    DuelResults,
    DuelRewards,
    Vote,
    VoteRewards
};
// Repeats the names above, so a new type has to be added in both places.
QUORVEL_ENUM(MenuPreviewType, None, Duel, DuelOpponent, DuelResults, DuelRewards, Vote, VoteRewards)

/// A developer's page of still mock-ups of the duel and voting screens.
class MenuPreviewMenu final : public BaseMenuPage
{
public:
    static void Describe(Type<MenuPreviewMenu>& type);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Single; }
    bool IsUnique() const override { return true; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::Both; }
    HUDSection HUDSectionsToShow() const override { return HUDSection::None; }

    QUORVEL_PROPERTY(MenuPreviewType, PreviewType, _previewType);

private:
    // Leaves for the home page and resets the open pages on the way.
    void CloseMenu();
};

class MenuPreviewMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<MenuPreviewMenuView>& type);

private:
    void SetPreviewType(MenuPreviewType type);
    void OnPreviewClicked(MenuPreviewType type) { OnOpenMenuPreviewTriggered(type); }
    void OnCloseClicked() { OnCloseMenuTriggered(); }

    /// By type; the first is the dashboard.
    std::vector<Handle<Node>> _previews;
    // Shared by Duel and Vote, so it is switched apart from the list of previews.
    Handle<Node> _characterPreview;
    Handle<Node> _returnButton;
    Signal<MenuPreviewType> OnOpenMenuPreviewTriggered;
    Signal<> OnCloseMenuTriggered;
};

} // namespace Quorvel::Game
