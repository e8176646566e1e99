/*
 * Reduces a reward to one sprite address, one amount and the wallet counters it touches, with the
 * primary resource deciding the first two.
 */
#include "game/home/screens/RewardDisplay.h"

#include "core/utility/Format.h"
#include "data/player/ResourceCollection.h"
#include "ui/frame/HUDController.h"

namespace Quorvel::Game::RewardDisplay {

namespace {

std::string AddressOf(const ResourceCollection& reward, const std::string GameResource::*sprite)
{
    const GameResource& kind = reward.GetPrimaryResource();
    // The member pointer selects the sprite string, so both address functions share this rule. A
    // kind that needs formatting has its pattern filled with the first entry of Clothes, which
    // must therefore hold at least one.
    return kind.SpriteNeedsFormatting ? Format(kind.*sprite, *reward.Clothes.begin()) : kind.*sprite;
}

} // namespace

std::string IconAddress(const ResourceCollection& reward)
{
    return AddressOf(reward, &GameResource::SpriteName);
}

std::string PictureAddress(const ResourceCollection& reward)
{
    return AddressOf(reward, &GameResource::LargeSpriteName);
}

int PrimaryAmount(const ResourceCollection& reward)
{
    return reward.GetAmountForResource(reward.GetPrimaryResource());
}

void AnimateWalletRefresh(const HUDController& hud, const ResourceCollection& reward)
{
    for (const GameResource* kind : {&GameResource::Coins, &GameResource::Gems, &GameResource::Stamina})
        if (reward.GetAmountForResource(*kind) > 0)
            hud.AnimateResourceRefresh(kind->Name, true);
}

} // namespace Quorvel::Game::RewardDisplay
