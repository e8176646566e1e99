#include "host/scene/Engine.h"
#include "host/scene/Node.h"
#include "host/scene/SceneFile.h"
#include "host/ui/Button.h"
#include "support/game/RunningGameTest.h"

#include <array>

namespace Quorvel::Game {
namespace {

using testing::ElementsAre;

using DriverTest = LaunchTest;

// A frame either side of the turn of a swing finds a control in one place for a moment. With frames in real time, as
// against a server, this comes now and then: the console's tabs overshoot as it slides in.
TEST_F(DriverTest, ATapWaitsOutTheTurnOfASwing)
{
    constexpr float Home = 300;
    constexpr float Turn = -300;
    Play("wait 0");
    Node& canvas = SceneFile(R"(<Canvas sortingLayer="Overlay" order="2000">
                                  <Button name="Swinging" rect="center 400 100"><RoundedImage/></Button>
                                </Canvas>)",
                             "Swing.xml")
                       .Instantiate(&Engine::Root());
    Node& button = *canvas.Find("Swinging");
    button.SetAnchoredPosition({0, 2 * Turn});
    // Where it is in each frame from now on. The handlers live as long as the button, and so what they hold.
    Engine::At(Stage::Update) += {&button, [&button, frames = std::size_t{0}]() mutable {
                                      constexpr std::array Heights{Turn, Turn, Home};
                                      button.SetAnchoredPosition({0, Heights[std::min(frames++, Heights.size() - 1)]});
                                  }};
    const auto clickedAt = std::make_shared<std::vector<float>>();
    button.GetComponent<Button>()->OnClick +=
        {&button, [&button, clickedAt] { clickedAt->push_back(button.AnchoredPosition().y); }};

    Tap("#Swinging");
    EXPECT_THAT(*clickedAt, ElementsAre(Home));
}

} // namespace
} // namespace Quorvel::Game
