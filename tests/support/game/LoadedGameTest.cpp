/*
 * Brings the game's data to the state that a new player would have, and lets a test swap parts of
 * it. Tunables and profiles are loaded first, then linked, and the save comes last. Replacing
 * tunables or profiles links again, while replacing the save does not.
 */
#include "support/game/LoadedGameTest.h"

#include "app/StateController.h"
#include "content/parameters/Parameters.h"
#include "core/events/EventQueue.h"
#include "core/json/JSON.h"
#include "data/profiles/ProfileLinker.h"
#include "data/tunables/ParametersData.h"
#include "net/LocalSaveController.h"
#include "net/WorkerRequestData.h"

namespace Quorvel::Game {

namespace {

void Relink(ProfileLinker& linker)
{
    linker.End();
    linker.Begin();
}

} // namespace

LoadedGameTest::LoadedGameTest()
{
    // Subscribed before anything loads, so requests raised during loading are kept too.
    EventQueue::Subscribe<WorkerRequestData>(
        {&_listener, [this](WorkerRequestData& event) { _requests.push_back(event.GenerateRequest()); }});
    Systems().GetParameters().Load();
    Profiles().Load();
    Systems().GetProfileLinker().Begin();
    Systems().GetStateController().LoadSaveGame(LocalSaveController::GetDefaultSaveGameString().value_or(""));
}

void LoadedGameTest::UseParameters(std::string_view json)
{
    JSONDecoder decoder(json);
    Systems().GetParametersData().Decode(decoder);
    Relink(Systems().GetProfileLinker());
}

void LoadedGameTest::UseProfiles(std::string_view key, std::string_view json)
{
    const auto list = NodeAs<JSONListNode>(JSON::DeserializeToNodeTree(json));
    // A failed assertion returns from this method only, so the relinking is skipped but the test's
    // own body goes on.
    ASSERT_TRUE(list && Profiles().LoadProfileCategoryFromJson(key, *list)) << "No " << key << " in " << json;
    Relink(Systems().GetProfileLinker());
}

void LoadedGameTest::UseSave(std::string_view json)
{
    // Wraps the text as the game state of a whole save, so the caller gives only the inner object.
    Systems().GetStateController().LoadSaveGame(R"({"gameState": )" + std::string(json) + "}");
}

std::vector<PayloadMap> LoadedGameTest::Sent(RequestType type)
{
    RunFrames();
    std::vector<PayloadMap> sent;
    // The list is not cleared, so a second call returns the earlier requests again, followed by
    // newer ones.
    for (const Request& request : _requests)
        if (request.RequestType == type)
            sent.push_back(request.Data);
    return sent;
}

} // namespace Quorvel::Game
