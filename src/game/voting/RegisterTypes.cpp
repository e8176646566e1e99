#include "game/voting/RegisterTypes.h"

#include "game/voting/records/VotingEvents.h"
#include "game/voting/records/VotingRequests.h"
#include "game/voting/screens/ResultsPopupMenu.h"
#include "game/voting/screens/RunwayChallengeDetailsPopup.h"
#include "game/voting/screens/RunwayLeaderboardPlacementCell.h"
#include "game/voting/screens/RunwayLeaderboardPopup.h"
#include "game/voting/screens/RunwayLeaderboardPopupView.h"
#include "game/voting/screens/RunwayRequirementLabel.h"
#include "game/voting/screens/RunwayRewardCell.h"
#include "game/voting/screens/RunwayRewardsMenu.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void RegisterVotingTypes()
{
    RegisterDerived<Object, LeaderboardData>();
    RegisterDerived<EventData, TierChallengeSwitched, TierSetSwitched, VotingEventsReceivedEvent,
                    VotingPairReceivedEvent, VotingRewardsReceived, VotingSubmitOutfitResponseEvent,
                    VotingScoreReceivedEvent, VotingChallengeResultsAcknowledged, VotingLeaderboardResultClosed>();
    RegisterDerived<EventData, VotingStartEvent, VotingVoteForPairEvent, VotingSubmitOutfitEvent,
                    CollectVotingRewardEvent, CollectSubmittedVotingReward, VotingChallengeTapped,
                    VotingChallengeStarted>();

    Register<RunwayChallengeDetailsPopup, RunwayChallengeDetailsPopupView, RunwayRequirementLabel, RunwayRewardCell>();
    Register<RunwayRewardsMenu, RunwayRewardsMenuView, RunwayChallengeRewardsCell>();
    Register<RunwayLeaderboardPopup, RunwayLeaderboardPopupView, RunwayLeaderboardPlacementCell>();
    Register<ResultsPopupMenu, ResultsPopupMenuView>();
}

} // namespace Quorvel::Game
