/*
 * Registers the voting feature's data class, events and screen classes with the host's type
 * system, all in one function. Types that are registered together with a base go through
 * RegisterDerived, the others through Register.
 */
#include "game/voting/RegisterTypes.h"

#include "game/voting/records/VotingEvents.h"
#include "game/voting/records/VotingRequests.h"
#include "game/voting/screens/NewVotingMenuView.h"
#include "game/voting/screens/ResultsPopupMenu.h"
#include "game/voting/screens/RunwayChallengeDetailsPopup.h"
#include "game/voting/screens/RunwayLeaderboardPlacementCell.h"
#include "game/voting/screens/RunwayLeaderboardPopup.h"
#include "game/voting/screens/RunwayLeaderboardPopupView.h"
#include "game/voting/screens/RunwayRequirementLabel.h"
#include "game/voting/screens/RunwayRewardCell.h"
#include "game/voting/screens/RunwayRewardsMenu.h"
#include "game/voting/screens/SubmittedVotingLookMenu.h"
#include "game/voting/screens/TicketBoostConfirmationMenu.h"
#include "game/voting/screens/TicketBoostMenu.h"
#include "game/voting/screens/VotedForPlayerBox.h"
#include "game/voting/screens/VotingAvatar.h"
#include "game/voting/screens/VotingProgressBar.h"
#include "game/voting/screens/VotingResultNotification.h"
#include "game/voting/screens/VotingSubthemeCell.h"
#include "game/voting/screens/VotingThemeCell.h"
#include "game/voting/screens/VotingTierCell.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

// Takes the types purely as template arguments, so no object of them is created here.
void RegisterVotingTypes()
{
    // The base comes first in the list, followed by the types derived from it. LeaderboardData has
    // the general Object as its base, since it is a record and not an event.
    RegisterDerived<Object, LeaderboardData>();
    // Among these are the events that QGSVotingNode sends once it has dealt with an answer, such
    // as those for pairs, scores and submitted outfits.
    RegisterDerived<EventData, TierChallengeSwitched, TierSetSwitched, VotingEventsReceivedEvent,
                    VotingPairReceivedEvent, VotingRewardsReceived, VotingSubmitOutfitResponseEvent,
                    VotingScoreReceivedEvent, VotingChallengeResultsAcknowledged, VotingLeaderboardResultClosed>();
    // Among these are the events with which QGSVotingNode reports a start, a vote, a submission or
    // a collected reward.
    RegisterDerived<EventData, VotingStartEvent, VotingVoteForPairEvent, VotingSubmitOutfitEvent,
                    CollectVotingRewardEvent, CollectSubmittedVotingReward, VotingChallengeTapped,
                    VotingChallengeStarted>();

    // From here on no base is named. Menus are listed next to their views and the cells they
    // belong with.
    Register<NewVotingMenu, NewVotingMenuView, VotingAvatar, VotedForPlayerBox, VotingProgressBar>();
    Register<VotingTierCell, VotingThemeCell, VotingSubthemeCell, VotingResultNotification>();
    Register<SubmittedVotingLookMenu, SubmittedVotingLookMenuView>();
    Register<TicketBoostMenu, TicketBoostMenuView, TicketBoostConfirmationMenu, TicketBoostConfirmationMenuView>();
    Register<RunwayChallengeDetailsPopup, RunwayChallengeDetailsPopupView, RunwayRequirementLabel, RunwayRewardCell>();
    Register<RunwayRewardsMenu, RunwayRewardsMenuView, RunwayChallengeRewardsCell>();
    Register<RunwayLeaderboardPopup, RunwayLeaderboardPopupView, RunwayLeaderboardPlacementCell>();
    Register<ResultsPopupMenu, ResultsPopupMenuView>();
}

} // namespace Quorvel::Game
