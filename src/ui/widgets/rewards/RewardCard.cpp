/*
 * Fills a card's texts and icon, and keeps its facing, which goes to the animator through
 * SetFacingUp, apart from its visibility, which goes through Fade.
 */
#include "ui/widgets/rewards/RewardCard.h"

#include "content/assets/AsyncSprite.h"
#include "core/utility/StringUtility.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {
namespace {

constexpr const char* FRONT = "Front";

} // namespace

void RewardCard::Describe(Type<RewardCard>& type)
{
    type.Base<QuorBehaviour>()
        .Field("animator", &RewardCard::_animator)
        .Field("cardTitle", &RewardCard::_cardTitle)
        .Field("iconFront", &RewardCard::_iconFront)
        .Field("amountLabel", &RewardCard::_amountLabel)
        .Field("frontFace", &RewardCard::_frontFace)
        .Field("backFace", &RewardCard::_backFace)
        .Field("cardFader", &RewardCard::_cardFader)
        .Method("ToggleFacing", &RewardCard::ToggleFacing);
}

void RewardCard::Initialize(int amount)
{
    _amountLabel->SetText("+" + StringUtility::ToThousandsString(amount));
}

void RewardCard::Initialize(int amount, bool faceUp)
{
    Initialize(amount);
    SetupFace(faceUp);
}

void RewardCard::SetFrontImage(const std::string& spriteAddress)
{
    _iconFront->Show(spriteAddress);
}

void RewardCard::SetCardTitle(const std::string& text)
{
    _cardTitle->SetText(text);
}

void RewardCard::SetFacingUp(bool faceUp)
{
    _facingUp = faceUp;
    _animator->SetBool(FRONT, faceUp);
}

void RewardCard::SetupFace(bool faceUp)
{
    SetFacingUp(faceUp);
    if (GetNode().ActiveInHierarchy())
        return;
    // An active card is left to its animator. Face up gives the front a width of 1 and the back 0;
    // face down swaps them.
    _frontFace->SetLocalScale({faceUp ? 1 : 0, 1});
    _backFace->SetLocalScale({faceUp ? 0 : 1, 1});
}

void RewardCard::ToggleVisible(bool visible)
{
    // A fade still running would go on changing the alpha after the new one has been completed, so
    // it is killed first.
    Tweens::Kill(*_cardFader);
    Fade(visible).Complete();
}

Tween RewardCard::Fade(bool visible)
{
    // Touches switch at once, not at the end of the fade: a card being hidden stops blocking them
    // while it can still be seen.
    _cardFader->SetBlocksTouches(visible);
    return Tweens::Fade(*_cardFader, visible ? 1 : 0, 0.25f);
}

} // namespace Quorvel::Game
