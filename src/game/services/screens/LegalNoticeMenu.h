/*
 * Declares the legal notice as a menu that holds the text and the callback, a view that shows
 * them, and a cell for each paragraph. The view does not act on acceptance itself but signals it
 * to the menu.
 */
#pragma once

#include "ui/menus/BaseMenu.h"
#include "ui/menus/BaseMenuCell.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class CellContainer;
class LinkTapListener;

/// What a new player must accept before the game loads on.
class LegalNoticeMenu final : public BaseMenu
{
public:
    static void Describe(Type<LegalNoticeMenu>& type);

    // Call this before the player can accept: LegalTermsAccepted runs the callback without
    // checking that one is set. A later call replaces the earlier callback.
    void Setup(Action<> onAccepted) { _onAccepted = std::move(onAccepted); }

    // A tap beside the notice must not close it, since that would skip _onAccepted.
    bool CloseOnBackgroundTap() const override { return false; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }

    QUORVEL_PROPERTY(std::string, Text, _text);

private:
    void OnViewLoaded() override;
    void LegalTermsAccepted();

    Action<> _onAccepted;
};

class LegalNoticeMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<LegalNoticeMenuView>& type);

private:
    void OnBeforeInitialValuesPulled() override;
    void SetText(const std::string& text);
    // Only raises the signal; the guard against repeated taps is in the menu's method of the same
    // name.
    void LegalTermsAccepted() { OnLegalTermsAcceptedTriggered(); }

    Handle<CellContainer> _textContainer;
    Signal<> OnLegalTermsAcceptedTriggered;
};

/// One paragraph, whose links open.
class LegalNoticeTextCell final : public BaseMenuCell
{
public:
    static void Describe(Type<LegalNoticeTextCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;

private:
    void LinkClicked(const std::string& url);

    Handle<Label> _label;
    Handle<LinkTapListener> _linkListener;
};

} // namespace Quorvel::Game
