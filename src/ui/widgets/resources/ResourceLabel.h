#pragma once

#include "host/base/Geometry.h"
#include "host/scene/Component.h"

namespace Quorvel::Host {
class Label;
}

namespace Quorvel::Game {

class GameResource;
class ResourceCollection;

/// Writes an amount behind an inline icon. Without a tint, the icon takes the label's colour.
class ResourceLabel final : public Component
{
public:
    static void Describe(Type<ResourceLabel>& type);

    /// The collection's primary resource.
    void Initialize(const ResourceCollection& collection, std::optional<Color> tint = {});
    void Initialize(const GameResource& resource, int amount, std::optional<Color> tint = {});
    void Initialize(std::string_view icon, int amount, std::optional<Color> tint = {});

    static std::string GenerateIconString(std::string_view icon, int amount, Color tint);

private:
    /// The one on its own node, unless the file says otherwise.
    Handle<Label> _label;
};

} // namespace Quorvel::Game
