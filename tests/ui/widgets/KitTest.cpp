/*
 * Builds the kit's templates one at a time, then opens the gallery's views in turn and compares
 * screenshots. A view passes if the picture differs from the one before it, so a view that draws
 * nothing new is caught.
 */
#include "host/motion/Animator.h"
#include "support/Screenshot.h"
#include "support/game/GameTest.h"
#include "ui/widgets/layout/BackgroundFader.h"
#include "ui/widgets/progress/ChunkProgressBar.h"
#include "ui/widgets/progress/FillableStar.h"
#include "ui/widgets/progress/ImageProgressBar.h"

namespace Quorvel::Game {
namespace {

using KitTest = GameTest;

TEST_F(KitTest, EveryTemplateBuildsAndEveryViewOpens)
{
    for (const std::string& address : AssetStore::AddressesStartingWith("UI.Kit."))
        Load("<Node use='UI.Kit.Page'><Node use='UI.Kit.Tabs'><Node use='" + address + "'/></Node></Node>")
            .DestroyImmediate();

    Node& gallery = Load(AssetStore::ReadFile("tests/ui/widgets/Gallery.xml"));
    Get<FillableStarSet>("Stars").SetProgress(3.5f);
    Get<ImageProgressBar>("Bar").SetProgress(0.6f);
    Get<ColoredChunkProgressBar>("Steps").ResizeChunks(4);
    Get<ColoredChunkProgressBar>("Steps").SetProgress(0.5f);

    std::vector<std::uint32_t> previous;
    for (Node* view : gallery.Children()) {
        view->SetActive(true);
        // Each view in the gallery must carry an Animator, as the pointer is used unchecked; a
        // fader is optional.
        view->GetComponent<Animator>()->SetBool("IsOpen", true);
        if (auto* fader = view->GetComponentInChildren<BackgroundFader>())
            fader->GrabFocus();
        RunSeconds(0.7);

        const Screenshot shot(108);
        EXPECT_FALSE(std::ranges::equal(shot.Pixels().Pixels(), previous)) << view->Name();
        // Copied because the screenshot goes away at the end of the loop's turn.
        previous.assign(shot.Pixels().Pixels().begin(), shot.Pixels().Pixels().end());
        Screenshot::KeepForReview("kit-" + view->Name());
    }
}

} // namespace
} // namespace Quorvel::Game
