/*
 * Fills a help page from one data record. Setup copies the record into the menu's properties, the
 * view's setters receive them through bindings of the same names, and the entries of the item list
 * end up in cells that fill their own labels and pictures. An empty string means that an optional
 * part is absent, and the ShowIfSet helpers then hide its node.
 */
#include "game/tutorial/screens/HelpOverlayMenu.h"

#include "content/assets/AsyncSprite.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/scroll/CellContainer.h"

namespace Quorvel::Game {

namespace {

void ShowIfSet(AsyncSprite& picture, const std::string& address)
{
    picture.GetNode().SetActive(!address.empty());
    if (address.empty())
        return;
    // The old sprite goes before the new address comes in. An empty address has already returned,
    // so no load starts for a hidden picture.
    picture.UnloadSprite();
    picture.Initialize(address);
    picture.LoadSpriteOverWhite();
}

void ShowIfSet(Label& label, const std::string& text)
{
    label.GetNode().SetActive(!text.empty());
    // Set even when empty, so a hidden label does not keep its former text.
    label.SetText(text);
}

} // namespace

void HelpOverlayMenu::Describe(Type<HelpOverlayMenu>& type)
{
    type.Base<BaseGameMenu>()
        .Attribute(ViewLayer{UILayer::OverlayPopups})
        .Property("Title", &HelpOverlayMenu::Title)
        .Property("MainGraphicAddress", &HelpOverlayMenu::MainGraphicAddress)
        .Property("Items", &HelpOverlayMenu::Items);
}

void HelpOverlayMenu::Setup(const HelpOverlayData& data)
{
    SetTitle(data.Title);
    SetMainGraphicAddress(data.MainGraphicAddress);
    SetItems(data.Items);
}

void HelpOverlayMenuView::Describe(Type<HelpOverlayMenuView>& type)
{
    type.Base<BaseMenuView>()
        .Field("titleLabel", &HelpOverlayMenuView::_titleLabel)
        .Field("items", &HelpOverlayMenuView::_items)
        .Field("mainGraphic", &HelpOverlayMenuView::_mainGraphic)
        .BindTo("Title", &HelpOverlayMenuView::SetTitle)
        .BindTo("MainGraphicAddress", &HelpOverlayMenuView::SetMainGraphicAddress)
        .BindTo("Items", &HelpOverlayMenuView::SetItems);
}

void HelpOverlayMenuView::OnBeforeInitialValuesPulled()
{
    // SetItems fills this container, so it has to be initialized before the first values arrive.
    _items->InitializeWithoutView();
}

void HelpOverlayMenuView::SetMainGraphicAddress(const std::string& address)
{
    ShowIfSet(*_mainGraphic, address);
}

void HelpOverlayMenuView::SetItems(const HelpOverlayMenu::ItemList& items)
{
    SetListIndexed(_items, items);
}

void HelpOverlayContentCell::Describe(Type<HelpOverlayContentCell>& type)
{
    type.Base<BaseGameMenuCell>()
        .Field("headerLabel", &HelpOverlayContentCell::_headerLabel)
        .Field("innerHeaderLabel", &HelpOverlayContentCell::_innerHeaderLabel)
        .Field("contentLabel", &HelpOverlayContentCell::_contentLabel)
        .Field("icon", &HelpOverlayContentCell::_icon)
        .Field("leftBigIcon", &HelpOverlayContentCell::_leftBigIcon)
        .Field("rightBigIcon", &HelpOverlayContentCell::_rightBigIcon);
}

void HelpOverlayContentCell::InitializeWithoutView(const CellData& data)
{
    BaseGameMenuCell::InitializeWithoutView(data);
    const auto content = data.As<std::shared_ptr<HelpOverlayContent>>();
    ShowIfSet(*_icon, content->IconAddress);
    // At most one big icon shows: with IsBigIconRight set, the left picture gets an empty address
    // and hides, and the reverse. Without a BigIconAddress both hide.
    ShowIfSet(*_leftBigIcon, content->IsBigIconRight ? "" : content->BigIconAddress);
    ShowIfSet(*_rightBigIcon, content->IsBigIconRight ? content->BigIconAddress : "");
    ShowIfSet(*_headerLabel, content->Header);
    ShowIfSet(*_innerHeaderLabel, content->InnerHeader);
    GetNode().SetName(Format("Item{0}", CellDataIndex() + 1));
    // Unlike the two headers, this label is not hidden when its text is empty.
    _contentLabel->SetText(content->Text);
}

} // namespace Quorvel::Game
