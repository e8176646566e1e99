/*
 * Carries a title, a text and a button label to the popup's view and reports back through one of
 * two callbacks. The view's button signal leads to ButtonClicked, while other ways of closing end
 * in OnClose, and _accepted tells the two apart.
 */
#include "ui/menus/GenericPopup.h"

#include "host/base/Type.h"
#include "host/ui/Label.h"

#include <utility>

namespace Quorvel::Game {

void GenericPopup::Describe(Type<GenericPopup>& type)
{
    type.Base<BaseMenu>()
        .Attribute(ViewLayer{UILayer::OverlayPopups})
        .Attribute(AllowDuringLoading{})
        .Property("Title", &GenericPopup::Title)
        .Property("MainText", &GenericPopup::MainText)
        .Property("ButtonText", &GenericPopup::ButtonText)
        .Method("ButtonClicked", &GenericPopup::ButtonClicked);
}

void GenericPopup::Setup(std::string title, std::string text, std::string buttonText, Action<> onAccept,
                         Action<> onReject)
{
    SetTitle(std::move(title));
    SetMainText(std::move(text));
    SetButtonText(std::move(buttonText));
    _onAccept = std::move(onAccept);
    _onReject = std::move(onReject);
}

void GenericPopup::ButtonClicked()
{
    // A click during closing returns before _accepted is touched, so OnClose can still reject.
    // Setting the flag ahead of the callback stops a second click and keeps OnClose quiet even if
    // _onAccept closes the popup itself.
    if (IsClosingOrClosed() || std::exchange(_accepted, true))
        return;
    _onAccept();
    Close();
}

void GenericPopup::OnClose()
{
    if (!_accepted)
        _onReject();
}

void GenericPopupView::Describe(Type<GenericPopupView>& type)
{
    type.Base<BaseMenuView>()
        .Field("titleLabel", &GenericPopupView::_titleLabel)
        .Field("textLabel", &GenericPopupView::_textLabel)
        .Field("buttonText", &GenericPopupView::_buttonText)
        .BindTo("Title", &GenericPopupView::SetTitle)
        .BindTo("MainText", &GenericPopupView::SetMainText)
        .BindTo("ButtonText", &GenericPopupView::SetButtonText)
        .Method("OnButtonClicked", &GenericPopupView::OnButtonClicked)
        .Event("OnButtonClickedTriggered", &GenericPopupView::OnButtonClickedTriggered);
}

} // namespace Quorvel::Game
