#pragma once

#include "host/draw/Texture.h"
#include "host/scene/Node.h"

namespace Quorvel::Host {

/// Films the world sprites of one layer into a texture, on a transparent ground, centred on its node. While it is shown
/// and has a target it does so every frame, which costs next to nothing as long as they stay as they are.
class Camera final : public Component
{
public:
    static void Describe(Type<Camera>& type);

    /// Half the height of what it sees, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Width over height. It is the target's, unless one is set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0; }
    int CullingLayer() const { return _cullingLayer; }
    void SetCullingLayer(int layer) { _cullingLayer = layer; }
    const std::shared_ptr<Texture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<Texture> target) { _target = std::move(target); }

    /// Now. It sees the whole tree that it is part of, whether that is on the screen or not.
    void Render();

private:
    void OnShown() override;
    void OnHidden() override;

    float _orthographicSize = 9.6f;
    float _aspect = 0;
    int _cullingLayer = 1;
    std::shared_ptr<Texture> _target;
};

} // namespace Quorvel::Host
