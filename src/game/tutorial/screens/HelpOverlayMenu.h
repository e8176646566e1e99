/*
 * Declares a help page as three parts: a menu that holds the data as properties, a view that
 * mirrors those properties in its widgets, and a cell for one entry of the list. The menu knows
 * nothing of the view; the two meet through the names registered in their Describe methods, so a
 * property and its binding have to be renamed together.
 */
#pragma once

#include "game/tutorial/records/HelpOverlayData.h"
#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseGameMenuCell.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class AsyncSprite;
class CellContainer;

/// Explains one feature, over everything else. TutorialController::ShowHelpOverlay opens it.
class HelpOverlayMenu final : public BaseGameMenu
{
public:
    using ItemList = std::vector<std::shared_ptr<HelpOverlayContent>>;

    static void Describe(Type<HelpOverlayMenu>& type);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }
    bool IsUnique() const override { return true; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }

    void Setup(const HelpOverlayData& data);

    QUORVEL_PROPERTY(std::string, Title, _title);
    QUORVEL_PROPERTY(std::string, MainGraphicAddress, _mainGraphicAddress);
    // The list holds shared pointers, so copying it from the record shares the paragraphs instead
    // of duplicating them.
    QUORVEL_PROPERTY(ItemList, Items, _items);
};

class HelpOverlayMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<HelpOverlayMenuView>& type);

private:
    // Prepares the cell container, which SetItems relies on.
    void OnBeforeInitialValuesPulled() override;

    void SetTitle(const std::string& title) { SetLabel(_titleLabel, title); }
    void SetMainGraphicAddress(const std::string& address);
    void SetItems(const HelpOverlayMenu::ItemList& items);

    Handle<Label> _titleLabel;
    Handle<CellContainer> _items;
    Handle<AsyncSprite> _mainGraphic;
};

/// One paragraph of a help page. Its data is a shared HelpOverlayContent.
class HelpOverlayContentCell final : public BaseGameMenuCell
{
public:
    static void Describe(Type<HelpOverlayContentCell>& type);

    void InitializeWithoutView(const CellData& data) override;

private:
    Handle<Label> _headerLabel;
    Handle<Label> _innerHeaderLabel;
    Handle<Label> _contentLabel;
    Handle<AsyncSprite> _icon;
    // The left and right pictures are two places for the same big icon; the content's
    // IsBigIconRight picks one.
    Handle<AsyncSprite> _leftBigIcon;
    Handle<AsyncSprite> _rightBigIcon;
};

} // namespace Quorvel::Game
