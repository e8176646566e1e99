/*
 * Adds the game's types, the event queue and the ticker on top of the host, which the base
 * constructor has already set up.
 */
#include "support/game/GameTest.h"

#include "app/RegisterTypes.h"
#include "core/events/EventQueue.h"
#include "core/time/AppTicker.h"
#include "host/base/Global.h"

namespace Quorvel::Game {

GameTest::GameTest()
{
    RegisterGameTypes();
    EventQueue::Create();
    Engine::At(Stage::Update) += &AppTicker::Tick;
}

GameSystemProvider& GameTest::Systems()
{
    return Global<GameSystemProvider>();
}

} // namespace Quorvel::Game
