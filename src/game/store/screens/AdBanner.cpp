/*
 * Shows the icon of the resource that a video pays and the amount, which its owner sets
 * separately.
 */
#include "game/store/screens/AdBanner.h"

#include "content/assets/AsyncSprite.h"
#include "data/player/GameResource.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void AdBanner::Describe(Type<AdBanner>& type)
{
    type.Base<QuorBehaviour>().Field("icon", &AdBanner::_icon).Field("amountLabel", &AdBanner::_amountLabel);
}

void AdBanner::SetResource(const GameResource& kind)
{
    _icon->Show(kind.SpriteName);
}

// An amount of 25 reads "+25".
void AdBanner::SetAmount(int amount)
{
    _amountLabel->SetText("+" + std::to_string(amount));
}

} // namespace Quorvel::Game
