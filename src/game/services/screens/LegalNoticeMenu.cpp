/*
 * Shows the legal notice as a list of paragraphs and passes the player's acceptance on. The menu
 * sets its Text property, which is bound to the view's SetText; the view splits the text and gives
 * each paragraph to a LegalNoticeTextCell. Acceptance runs the other way: the view raises
 * OnLegalTermsAcceptedTriggered, and the menu's LegalTermsAccepted records it, reports it, runs
 * the callback and closes.
 */
#include "game/services/screens/LegalNoticeMenu.h"

#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "core/events/EventQueue.h"
#include "game/services/LegalNoticeController.h"
#include "game/services/records/PromptEvents.h"
#include "host/base/Type.h"
#include "host/device/Device.h"
#include "host/ui/Label.h"
#include "ui/scroll/CellContainer.h"
#include "ui/widgets/utility/LinkTapListener.h"

namespace Quorvel::Game {

void LegalNoticeMenu::Describe(Type<LegalNoticeMenu>& type)
{
    type.Base<BaseMenu>()
        .Attribute(ViewLayer{UILayer::OverlayPopups})
        .Attribute(AllowDuringLoading{})
        .Property("Text", &LegalNoticeMenu::Text)
        .Method("LegalTermsAccepted", &LegalNoticeMenu::LegalTermsAccepted);
}

void LegalNoticeMenu::OnViewLoaded()
{
    SetText(Localization()->GetStringForKey("LegalNotice.Text"));
    EventQueue::CallEvent(GDPRPopUpShownEvent(this));
}

void LegalNoticeMenu::LegalTermsAccepted()
{
    // A second tap while the menu is closing stops here; otherwise the acceptance would be
    // reported and _onAccepted run twice.
    if (IsClosingOrClosed())
        return;
    // The acceptance is recorded before the callback runs, so code that continues from _onAccepted
    // comes after it.
    Systems().GetLegalNoticeController().AcceptLegalWarning();
    EventQueue::CallEvent(GDPRTermsAcceptedEvent(this));
    _onAccepted();
    Close();
}

void LegalNoticeMenuView::Describe(Type<LegalNoticeMenuView>& type)
{
    type.Base<BaseMenuView>()
        .Field("textContainer", &LegalNoticeMenuView::_textContainer)
        .BindTo("Text", &LegalNoticeMenuView::SetText)
        .Method("LegalTermsAccepted", &LegalNoticeMenuView::LegalTermsAccepted)
        .Event("OnLegalTermsAcceptedTriggered", &LegalNoticeMenuView::OnLegalTermsAcceptedTriggered);
}

void LegalNoticeMenuView::OnBeforeInitialValuesPulled()
{
    // The container has to be ready before the initial values arrive, because the bound Text leads
    // straight to SetText, which fills it.
    _textContainer->Initialize(this);
}

void LegalNoticeMenuView::SetText(const std::string& text)
{
    constexpr std::string_view Break = "\n\n";

    std::vector<std::string> paragraphs;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further break, find returns npos and min cuts it to the end of the text, so
        // the last paragraph is kept.
        const std::size_t end = std::min(text.find(Break, start), text.size());
        // Empty pieces are dropped: "A\n\n\n\nB" has breaks at 1 and 3, and gives just "A" and
        // "B".
        if (end > start)
            paragraphs.push_back(text.substr(start, end - start));
        start = end + Break.size();
    }
    SetListIndexed(_textContainer, paragraphs);
}

void LegalNoticeTextCell::Describe(Type<LegalNoticeTextCell>& type)
{
    type.Base<BaseMenuCell>()
        .Field("label", &LegalNoticeTextCell::_label)
        .Field("linkListener", &LegalNoticeTextCell::_linkListener);
}

void LegalNoticeTextCell::Initialize(BaseMenuView* view, const CellData& data)
{
    BaseMenuCell::Initialize(view, data);
    _label->SetText(data.As<std::string>());
    _linkListener->Initialize();
    _linkListener->OnLinkClicked.AddOnce({this, &LegalNoticeTextCell::LinkClicked});
}

void LegalNoticeTextCell::LinkClicked(const std::string& url)
{
    Device::OpenUrl(url);
}

} // namespace Quorvel::Game
