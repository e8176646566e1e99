/*
 * Pairs a page that hides no HUD section and asks for both with a view that turns a click into a
 * signal. Each type's Describe registers its handler under a text name, so a renamed method must
 * keep that name wherever it is used.
 */
#pragma once

#include "game/closet/screens/ShopMenuMode.h"
#include "host/base/Type.h"
#include "ui/menus/BaseMenuView.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

/// An empty page that stands in for the main menu.
class FirstPage final : public BaseMenuPage
{
public:
    static void Describe(Type<FirstPage>& type) { type.Base<BaseMenuPage>().Method("Closet", &FirstPage::Closet); }
    // SetMode works on the page that OpenPage returns, so the shop is already open when it
    // switches to the closet.
    void Closet() { Menus().OpenPage<ShopMenu>()->SetMode<ShopMenu::ClosetMode>(); }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    HUDSection HUDSectionsToShow() const override { return HUDSection::Both; }
};

class FirstPageView final : public BaseMenuView
{
public:
    static void Describe(Type<FirstPageView>& type)
    {
        type.Base<BaseMenuView>()
            .Method("OnClosetClicked", &FirstPageView::OnClosetClicked)
            .Event("OnClosetTriggered", &FirstPageView::OnClosetTriggered);
    }
    void OnClosetClicked() { OnClosetTriggered(); }
    Signal<> OnClosetTriggered;
};

} // namespace Quorvel::Game
