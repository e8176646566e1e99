#pragma once

#include "host/scene/Node.h"

namespace Quorvel::Game {

class LoadingSpinner;

/// Says that one of the rules between items applies to an item.
class ClothesQuality : public Component
{
};

/// The root of one item's asset.
class ClothesComponent final : public Component
{
public:
    static void Describe(Type<ClothesComponent>& type);

    /// Calls back with null when the item has no asset. The spinner is optional.
    static void Create(int profileId, Action<ClothesComponent*> onAssetInstantiated, Node* parent,
                       LoadingSpinner* assignedSpinner);

    /// The first of that class, or null.
    template <class T>
    T* TryGetQuality() const
    {
        for (const Handle<ClothesQuality>& quality : _qualities)
            if (auto* match = dynamic_cast<T*>(quality.Get()))
                return match;
        return nullptr;
    }

private:
    std::vector<Handle<ClothesQuality>> _qualities;
};

} // namespace Quorvel::Game
