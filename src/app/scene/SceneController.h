#pragma once

#include "app/IGameSystem.h"
#include "app/scene/LayerController.h"
#include "content/assets/Address.h"
#include "content/assets/Assets.h"

namespace Quorvel::Game {

class CharacterCache;

/// The root of the scene behind the menus.
class SceneControllerView final : public QuorBehaviour
{
public:
    static void Describe(Type<SceneControllerView>& type);

    Handle<CharacterCache> Characters;
};

/// Owns the scene behind the menus: the character cache, and one layer at a time.
class SceneController final : public Object, public IGameSystem
{
public:
    explicit SceneController(GameSystemProvider& systems);
    ~SceneController() override;

    void Begin() override;

    /// Calls back inside the call when the active layer is a T already. Otherwise a new T replaces it once it has
    /// loaded.
    template <std::derived_from<LayerController> T>
    void LoadNewLayer(Action<T&> callback = {})
    {
        if (T* active = GetActiveLayer<T>())
            return callback(*active);
        const auto onLoaded = [this, callback](T* layer) {
            if (Activate(layer, Address::SceneComponent<T>()))
                callback(*layer);
        };
        Assets::Instantiate<T>(Address::SceneComponent<T>(), {this, onLoaded});
    }

    /// Null unless the active layer is a T.
    template <class T>
    T* GetActiveLayer() const
    {
        return dynamic_cast<T*>(_activeLayer.Get());
    }

    /// Null until the view has loaded, which is before any system begins.
    CharacterCache* GetCharacterCache() const;

private:
    void OnViewLoaded(SceneControllerView* view);
    bool Activate(LayerController* layer, const std::string& address);

    GameSystemProvider& _systems;
    Handle<SceneControllerView> _view;
    Handle<LayerController> _activeLayer;
};

} // namespace Quorvel::Game
