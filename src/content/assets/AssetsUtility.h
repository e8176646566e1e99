#pragma once

#include "content/assets/Assets.h"

namespace Quorvel::Game {

class LoadingSpinner;

/// Loads that show a spinner while they run.
class AssetsUtility
{
public:
    /// The spinner is optional.
    template <class T>
    static AssetHandle InstantiateUnsafe(std::string address, Action<T*> callback, Node* parent,
                                         LoadingSpinner* spinner)
    {
        return ShowOn(spinner, Assets::InstantiateUnsafe<T>(std::move(address), std::move(callback), parent));
    }

private:
    static AssetHandle ShowOn(LoadingSpinner* spinner, AssetHandle handle);
};

} // namespace Quorvel::Game
