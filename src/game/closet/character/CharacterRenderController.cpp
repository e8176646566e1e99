/*
 * Wraps a finished texture in a node of its own, announces it, and ties it to the image that shows
 * it. Create and OnDestroy raise signals shared by all renders, through which
 * CharacterRenderCameraController completes its jobs and takes textures back.
 */
#include "game/closet/character/CharacterRenderController.h"

#include "core/utility/Format.h"
#include "host/base/Global.h"
#include "host/ui/Image.h"

namespace Quorvel::Game {

namespace {

struct SharedSignals
{
    Signal<CharacterRenderController&> Loaded;
    Signal<CharacterRenderController&> Destroyed;
};

} // namespace

CharacterRenderController& CharacterRenderController::Create(std::shared_ptr<Texture> texture,
                                                             CharacterRenderScope scope)
{
    auto& render =
        Node::Create(Format("CharacterRenderController - {0}", scope)).AddComponent<CharacterRenderController>();
    render._texture = std::move(texture);
    render._scope = scope;
    // Comes last, because listeners may read the texture and the scope, and they run before Create
    // returns.
    OnLoaded()(render);
    return render;
}

Signal<CharacterRenderController&>& CharacterRenderController::OnLoaded()
{
    return Global<SharedSignals>().Loaded;
}

Signal<CharacterRenderController&>& CharacterRenderController::OnDestroyed()
{
    return Global<SharedSignals>().Destroyed;
}

bool CharacterRenderController::TryDisplayIn(TextureImage* image)
{
    if (!image) {
        GetNode().Destroy();
        return false;
    }
    // A recycled cell would otherwise collect one render for every look that it has shown.
    for (Node* child : image->GetNode().Children())
        if (child != &GetNode() && child->GetComponent<CharacterRenderController>())
            child->Destroy();
    image->SetTexture(_texture);
    GetNode().SetParent(&image->GetNode());
    return true;
}

void CharacterRenderController::OnDestroy()
{
    // Raised while the texture is still set, because a listener takes it from the render for the
    // cache.
    if (const auto* signals = ExistingGlobal<SharedSignals>())
        signals->Destroyed(*this);
    // The cache drops a spare that has a second owner, so this reference has to go.
    _texture = nullptr;
}

} // namespace Quorvel::Game
