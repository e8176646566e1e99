#pragma once

#include "host/base/Namespaces.h"

namespace Quorvel::Game {

class GameSystemProvider;

/// What the save says of the player's progress. Requirements and the features' controllers both ask here.
namespace ProgressUtility {

/// The subthemes with at least one won duel, and not the wins.
int GetNumberOfDuelsWon(const GameSystemProvider& systems);
int GetNumberOfMiniVoteResults(const GameSystemProvider& systems);

bool HasOfferBeenBought(const GameSystemProvider& systems, int offerId);
bool HasOfferExpired(const GameSystemProvider& systems, int offerId);
/// Bought in the season that is running now.
bool HasGenericOfferBeenBoughtInActiveInterval(const GameSystemProvider& systems, int offerId);

bool IsTutorialComplete(const GameSystemProvider& systems, int tutorialId);

} // namespace ProgressUtility
} // namespace Quorvel::Game
