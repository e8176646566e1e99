/*
 * Loads the scene view and the active layer separately and joins them. Either may arrive first, so
 * both OnViewLoaded and Activate attach the layer when they find the other part present.
 */
#include "app/scene/SceneController.h"

#include "game/closet/character/CharacterCache.h"
#include "game/closet/character/DefaultLayerController.h"
#include "host/base/Log.h"
#include "host/base/Type.h"
#include "host/scene/Engine.h"

namespace Quorvel::Game {

void SceneControllerView::Describe(Type<SceneControllerView>& type)
{
    type.Base<QuorBehaviour>().Field("characterCache", &SceneControllerView::Characters);
}

SceneController::SceneController(GameSystemProvider& systems) : _systems(systems)
{
    Assets::Instantiate<SceneControllerView>(Address::SceneComponent<SceneController>(),
                                             {this, &SceneController::OnViewLoaded}, &Engine::Root());
}

SceneController::~SceneController()
{
    Assets::Release(_view.Get());
}

void SceneController::Begin()
{
    LoadNewLayer<DefaultLayerController>();
}

CharacterCache* SceneController::GetCharacterCache() const
{
    return _view ? _view->Characters.Get() : nullptr;
}

void SceneController::OnViewLoaded(SceneControllerView* view)
{
    _view = view;
    // The cache is initialized before GetCharacterCache can be asked for it by later code.
    _view->Characters->Initialize(_systems);
    if (_activeLayer)
        _activeLayer->GetNode().SetParent(&_view->GetNode());
}

bool SceneController::Activate(LayerController* layer, const std::string& address)
{
    if (!layer) {
        Log::Warning("Attempted to instantiate layer which does not exist - " + address);
        return false;
    }
    // The old layer goes only now that its successor has loaded, so a failed load leaves it in
    // place.
    Assets::Release(_activeLayer.Get());
    _activeLayer = layer;
    // Init runs before the layer is attached to the view, so it must not rely on its parent.
    layer->Init(_systems);
    if (_view)
        layer->GetNode().SetParent(&_view->GetNode());
    return true;
}

} // namespace Quorvel::Game
