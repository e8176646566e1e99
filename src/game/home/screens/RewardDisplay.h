#pragma once

#include "host/base/Namespaces.h"

#include <string>

namespace Quorvel::Game {

class HUDController;
class ResourceCollection;

/// For the screens that show a reward as one picture: that of its primary resource, or of its first garment.
namespace RewardDisplay {

std::string IconAddress(const ResourceCollection& reward);
std::string PictureAddress(const ResourceCollection& reward);
int PrimaryAmount(const ResourceCollection& reward);

/// Lets the counters of coins, gems and stamina catch up, each if the reward holds some.
void AnimateWalletRefresh(const HUDController& hud, const ResourceCollection& reward);

} // namespace RewardDisplay
} // namespace Quorvel::Game
