/*
 * Drives the whole game through script lines. Taps, waits and screenshots are put into the
 * driver's language and go through Play, while Shows, Systems and Menus look straight at the
 * running game.
 */
#include "support/game/RunningGameTest.h"

#include "app/GameController.h"
#include "drive/Driver.h"
#include "drive/Snapshot.h"
#include "ui/frame/UIController.h"

#include <fmt/format.h>

namespace Quorvel::Game {

namespace {

// "#Shop/Close" stays as it is, while a text such as Level * gains the quotes that the script
// needs.
std::string AsScriptTarget(const std::string& target)
{
    return target.starts_with('#') ? target : '"' + target + '"';
}

} // namespace

LaunchTest::LaunchTest()
    : _driver(std::make_unique<Drive::Driver>(std::vector<std::string>{"--fresh", "--assets", "assets", "-"}))
{
    Play("tutorials done");
}

LaunchTest::~LaunchTest()
{
    // The driver goes first, so faults logged while the game closes are still caught by the check.
    _driver.reset();
    EXPECT_THAT(Logged.Faults, testing::IsEmpty());
}

void LaunchTest::Play(const std::string& lines)
{
    _driver->Play(lines);
}

void LaunchTest::Tap(const std::string& target)
{
    Play("tap " + AsScriptTarget(target));
}

void LaunchTest::Until(const std::string& target)
{
    Play("until " + AsScriptTarget(target));
}

void LaunchTest::Gone(const std::string& target)
{
    Play("gone " + AsScriptTarget(target));
}

bool LaunchTest::Shows(const std::string& target)
{
    // The command is built only to have its target parsed. It is not played, so this looks at the
    // screen once and does not wait.
    Drive::Command command("until " + AsScriptTarget(target));
    return !Drive::Snapshot().Find(Drive::Target::Take(command)).empty();
}

void LaunchTest::Wait(double seconds)
{
    Play(fmt::format("wait {}", seconds));
}

void LaunchTest::Shot(const std::string& name)
{
    if (const char* folder = std::getenv("STYLARIA_SHOTS"))
        Play(fmt::format("shot \"{}/{}.png\"", folder, name));
}

void LaunchTest::PlayFirstStart()
{
    Play("include tests/playthroughs/steps/first-start.play");
}

void LaunchTest::Reload()
{
    GameController::Instance()->ReloadGame();
    // Waits for the loading screen to go, so the test does not carry on halfway through loading.
    Gone("#LoadingScreen");
}

void LaunchTest::Restart()
{
    Play("restart");
    Gone("#LoadingScreen");
}

GameSystemProvider& LaunchTest::Systems()
{
    return Handle<GameController>(GameController::Instance())->Systems();
}

MenuManager& LaunchTest::Menus()
{
    return Systems().GetUI().GetMenuManager();
}

void LaunchTest::WaitUntilOpen(const BaseMenu& menu)
{
    constexpr int MostSteps = 100;
    // Gives up after 100 waits of 0.1 seconds, which is 10 seconds of game time, or sooner if the
    // menu is already closing. A menu that has opened and lost the focus to another counts as
    // open.
    for (int step = 0; !menu.IsInPhase({MenuLifecycle::Open, MenuLifecycle::OutOfFocus}); ++step) {
        if (step == MostSteps || menu.IsClosingOrClosed())
            throw std::runtime_error(menu.ClassName() + " did not open. Is another popup in its way?");
        Wait(0.1);
    }
}

} // namespace Quorvel::Game
