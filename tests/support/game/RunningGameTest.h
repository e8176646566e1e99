#pragma once

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "support/LogCapture.h"
#include "ui/menus/MenuManager.h"

#include <gmock/gmock.h>

namespace Quorvel::Drive {
class Driver;
}

namespace Quorvel::Game {

/// The real game on the shipped content, played as the driver plays it (docs/testing.md): a new player, in virtual
/// time. Nothing runs until the first command. A command that fails throws, and any fault fails the test. The
/// tutorials count as finished, unless the test plays "tutorials due".
class LaunchTest : public testing::Test
{
protected:
    LaunchTest();
    ~LaunchTest() override;

    /// Any lines of a driver script.
    void Play(const std::string& lines);
    /// A target is written as in a script, "#Shop/Close", but a text needs no quotes of its own: "Level *".
    void Tap(const std::string& target);
    void Until(const std::string& target);
    void Gone(const std::string& target);
    static bool Shows(const std::string& target);
    void Wait(double seconds);
    /// Saves NAME.png into the folder $STYLARIA_SHOTS, if that is set.
    void Shot(const std::string& name);

    /// Gets a new player as far as the first page.
    void PlayFirstStart();
    /// Saves, and begins every system again on that save: for after editing State().
    void Reload();
    /// Quits, and starts again on the same data folder. Every reference into the game is dead afterwards.
    void Restart();

    static GameSystemProvider& Systems();
    /// The live save.
    static GameState& State() { return Systems().GetGameState(); }
    static MenuManager& Menus();

    /// A popup or a page, with its open animation over. `setup` gets it before its view loads.
    template <std::derived_from<BaseMenu> T>
    std::shared_ptr<T> Open(const std::function<void(T&)>& setup = {})
    {
        std::shared_ptr<T> menu;
        if constexpr (std::derived_from<T, BaseMenuPage>)
            menu = Menus().OpenPage<T>();
        else
            menu = Menus().OpenMenu<T>();
        if (setup)
            setup(*menu);
        WaitUntilOpen(*menu);
        return menu;
    }

    LogCapture Logged;

private:
    void WaitUntilOpen(const BaseMenu& menu);

    std::unique_ptr<Drive::Driver> _driver;
};

/// The same, already past the first start and on the first page.
class RunningGameTest : public LaunchTest
{
protected:
    void SetUp() override { PlayFirstStart(); }
};

} // namespace Quorvel::Game
