/*
 * Loads layers of two small classes through SceneController and checks when the active layer is
 * reused, replaced or kept. The screen for a class is found under "Scene." and the class name, and
 * frames are run after a load so that it can finish before the test looks.
 */
#include "app/scene/SceneController.h"

#include "host/base/Type.h"
#include "support/game/GameTest.h"

namespace Quorvel::Game {

struct BeachLayer : LayerController
{
    void Init(GameSystemProvider&) override { ++Inits; }
    // Counted per instance, so 1 after two loads shows that a reused layer is not initialised
    // again.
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
    // No frame is run before the assertion: an active layer of the same class is handed over
    // within the call.
    scene.LoadNewLayer<BeachLayer>(Unowned([&](BeachLayer& layer) { beach = &layer; }));
    ASSERT_TRUE(beach);
    EXPECT_EQ(beach->Inits, 1);
    EXPECT_NE(beach->GetComponentInParent<SceneControllerView>(), nullptr);

    scene.LoadNewLayer<StageLayer>();
    RunFrames(2);
    EXPECT_FALSE(beach);
    EXPECT_NE(scene.GetActiveLayer<StageLayer>(), nullptr);
}

TEST_F(SceneControllerTest, AFileWithoutItsLayerLeavesTheOldLayerActive)
{
    RegisterDerived<LayerController, BeachLayer, StageLayer>();
    AddScreen("Scene.BeachLayer", "<BeachLayer/>");
    // The file loads, but its node carries no StageLayer.
    AddScreen("Scene.StageLayer", "<Node/>");
    SceneController& scene = Systems().GetSceneController();
    scene.LoadNewLayer<BeachLayer>();
    RunFrames(2);

    bool called = false;
    scene.LoadNewLayer<StageLayer>(Unowned([&](StageLayer&) { called = true; }));
    RunFrames(2);
    EXPECT_FALSE(called);
    EXPECT_NE(scene.GetActiveLayer<BeachLayer>(), nullptr);
    EXPECT_TRUE(Logged.Contains("Attempted to instantiate layer which does not exist - Scene.StageLayer"));
}

} // namespace
} // namespace Quorvel::Game
