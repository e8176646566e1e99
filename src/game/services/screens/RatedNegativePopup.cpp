/*
 * Offers a feedback link that carries the player's name in its subject. The menu reads the name
 * from the preferences into its Username property, the binding copies it to the view, and
 * LinkClicked builds the address from it. Dismiss runs the callback that RateMenu handed over and
 * then closes.
 */
#include "game/services/screens/RatedNegativePopup.h"

#include "core/prefs/GamePrefs.h"
#include "core/utility/Format.h"
#include "host/base/Type.h"
#include "host/device/Device.h"
#include "net/QGSPrefsParameter.h"
#include "ui/widgets/utility/LinkTapListener.h"

#include <fmt/format.h>

namespace Quorvel::Game {

namespace {

// Keeps the unreserved URL characters and writes any other byte as % and two hex digits, so "[a
// b]" becomes "%5Ba%20b%5D".
std::string PercentEncoded(std::string_view text)
{
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

    std::string encoded;
    for (const char byte : text) {
        if (Unreserved.find(byte) != std::string_view::npos)
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

} // namespace

void RatedNegativePopup::Describe(Type<RatedNegativePopup>& type)
{
    type.Base<BaseGameMenu>()
        .Attribute(ViewLayer{UILayer::MenuOverlay})
        .Property("Username", &RatedNegativePopup::Username)
        .Method("Dismiss", &RatedNegativePopup::Dismiss);
}

void RatedNegativePopup::OnViewLoaded()
{
    SetUsername(GamePrefs::GetString(QGSPrefsParameter::LastUsernameReceived));
}

void RatedNegativePopup::Dismiss()
{
    _onComplete();
    Close();
}

void RatedNegativePopupView::Describe(Type<RatedNegativePopupView>& type)
{
    type.Base<BaseMenuView>()
        .Field("linkListener", &RatedNegativePopupView::_linkListener)
        .BindTo("Username", &RatedNegativePopupView::SetUsername)
        .Method("Dismiss", &RatedNegativePopupView::Dismiss)
        .Event("OnDismissTriggered", &RatedNegativePopupView::OnDismissTriggered);
}

void RatedNegativePopupView::OnPostInitialize()
{
    _linkListener->Initialize();
    _linkListener->OnLinkClicked.AddOnce({this, &RatedNegativePopupView::LinkClicked});
}

void RatedNegativePopupView::LinkClicked(const std::string& link)
{
    // The subject is encoded before it enters the link, since a name with "&" or "#" would
    // otherwise cut the address short; "&" becomes %26.
    Device::OpenUrl(Format(link, PercentEncoded("[SY] [Feedback] [Username: " + _username + "]")));
}

} // namespace Quorvel::Game
