/*
 * Sets the clock to ten hours into 11 January 2027, installs one tier of three day-long
 * challenges, and files the callback of each worker request it hears under the request's type. A
 * test drives the voting controller directly and moves time with RunAt. Answer then plays the
 * server by calling the newest callback filed for a type, so the test decides when a reply comes
 * and what it holds.
 */
#pragma once

#include "core/events/EventQueue.h"
#include "core/utility/Format.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingState.h"
#include "host/base/Clock.h"
#include "net/WorkerRequestData.h"
#include "support/game/LoadedGameTest.h"

#include <map>

namespace Quorvel::Game {

/// The voting controller without screens. The test plays the server, through Answer.
class VotingFixture : public LoadedGameTest
{
protected:
    static constexpr int Hour = 3600;
    static constexpr int Day = 24 * Hour;
    /// 1 January 2027 and 2028.
    static constexpr int NewYear = 1'798'761'600;
    static constexpr int NextYear = NewYear + 365 * Day;

    static constexpr int Tier = 250000;
    static constexpr int First = 275040;
    static constexpr int Second = 275041;
    static constexpr int Third = 275042;

    VotingFixture()
    {
        // Slots are counted from New Year, so day 10 gives 10 mod 3 = 1 and Second is the
        // challenge running.
        Clock::SetUtcNow(NewYear + 10 * Day + 10 * Hour);
        UseProfiles(
            "votingtiers",
            R"([{"id": 250000, "duration": 86400, "intervals": [["01/01", "31/12"]], "challenges": [275040, 275041, 275042]}])");
        EventQueue::Subscribe<WorkerRequestData>(
            {&_owner,
             [this](WorkerRequestData& event) { _waiting[event.GetRequestType()].push_back(event.ResponseCallback); }});
    }

    static VotingController& Voting() { return Systems().GetVotingController(); }
    static VotingController::Challenge Challenge(int id) { return Profiles().GetProfile<VotingChallengeProfile>(id); }

    void RunAt(double time)
    {
        Clock::SetUtcNow(time);
        RunFrames(2);
    }

    /// Answers the latest such request.
    void Answer(RequestType type, const PayloadMap& data, StatusType status = StatusType::OK)
    {
        RunFrames();
        ASSERT_FALSE(_waiting[type].empty());
        // The callback stays in the list, so a second Answer without a new request calls the same
        // one again.
        _waiting[type].back()(WorkerResponse(ResponseType::EventProcessed, "", status, data));
        RunFrames();
    }

    Object _owner;

private:
    std::map<RequestType, std::vector<Action<const WorkerResponse&>>> _waiting;
};

} // namespace Quorvel::Game
