#include "app/scene/SceneController.h"

#include "host/base/Log.h"
#include "host/base/Type.h"
#include "host/scene/Engine.h"

namespace Quorvel::Game {

void SceneControllerView::Describe(Type<SceneControllerView>& type)
{
    type.Base<QuorBehaviour>();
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
    // TODO: DefaultLayerController: LoadNewLayer<DefaultLayerController>();
}

CharacterCache* SceneController::GetCharacterCache() const
{
    // TODO: CharacterCache: the view's.
    return nullptr;
}

void SceneController::OnViewLoaded(SceneControllerView* view)
{
    _view = view;
    // TODO: CharacterCache: Initialize the view's with _systems.
    if (_activeLayer)
        _activeLayer->GetNode().SetParent(&_view->GetNode());
}

bool SceneController::Activate(LayerController* layer, const std::string& address)
{
    if (!layer) {
        Log::Warning("Attempted to instantiate layer which does not exist - " + address);
        return false;
    }
    Assets::Release(_activeLayer.Get());
    _activeLayer = layer;
    layer->Init(_systems);
    if (_view)
        layer->GetNode().SetParent(&_view->GetNode());
    return true;
}

} // namespace Quorvel::Game
