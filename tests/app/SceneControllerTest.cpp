#include "app/scene/SceneController.h"

#include "host/base/Type.h"
#include "support/game/GameTest.h"

namespace Quorvel::Game {

struct BeachLayer : LayerController
{
    void Init(GameSystemProvider&) override { ++Inits; }
    int Inits = 0;
};

struct StageLayer : LayerController
{
    void Init(GameSystemProvider&) override {}
};

namespace {

using SceneControllerTest = GameTest;

TEST_F(SceneControllerTest, ALayerIsReusedUntilOneOfAnotherClassReplacesIt)
{
    RegisterDerived<LayerController, BeachLayer, StageLayer>();
    AddScreen("Scene.BeachLayer", "<BeachLayer/>");
    AddScreen("Scene.StageLayer", "<StageLayer/>");
    SceneController& scene = Systems().GetSceneController();

    scene.LoadNewLayer<BeachLayer>();
    RunFrames(2);
    Handle<BeachLayer> beach;
    scene.LoadNewLayer<BeachLayer>(Unowned([&](BeachLayer& layer) { beach = &layer; }));
    ASSERT_TRUE(beach);
    EXPECT_EQ(beach->Inits, 1);
    EXPECT_NE(beach->GetComponentInParent<SceneControllerView>(), nullptr);

    scene.LoadNewLayer<StageLayer>();
    RunFrames(2);
    EXPECT_FALSE(beach);
    EXPECT_NE(scene.GetActiveLayer<StageLayer>(), nullptr);
}

} // namespace
} // namespace Quorvel::Game
