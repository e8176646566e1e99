/*
 * Gathers the enabled sprites of one layer from the camera's whole tree, sorts them and hands them
 * to the target texture as placed layers. While the camera is shown, Render runs in the layout
 * stage. It keeps no list between runs, so each run that gets past its checks starts afresh.
 */
#include "host/draw/Camera.h"

#include "host/base/Type.h"
#include "host/draw/SpriteRenderer.h"
#include "host/scene/Engine.h"

#include <algorithm>

namespace Quorvel::Host {

namespace {

void CollectSprites(const Node& node, int inheritedLayer, int wantedLayer, std::vector<SpriteRenderer*>& found)
{
    if (!node.ActiveSelf())
        return;
    // Layer 0 takes the nearest ancestor's layer that is not 0: under a parent on 1, a child with
    // 0 counts as 1.
    const int layer = node.Layer() != 0 ? node.Layer() : inheritedLayer;
    if (layer == wantedLayer)
        if (auto* sprite = node.GetComponent<SpriteRenderer>(); sprite && sprite->Enabled() && sprite->GetSprite())
            found.push_back(sprite);
    for (const Node* child : node.Children())
        CollectSprites(*child, layer, wantedLayer, found);
}

} // namespace

void Camera::Describe(Type<Camera>& type)
{
    type.Base<Component>()
        .Field("orthographicSize", &Camera::_orthographicSize)
        .Field("cullingLayer", &Camera::_cullingLayer);
}

float Camera::Aspect() const
{
    const Vec2 size = _target ? _target->Size() : Screen::Size();
    return _aspect > 0 ? _aspect : size.x / size.y;
}

void Camera::Render()
{
    // Written as a negation so that a NaN size is turned away too.
    if (!_target || !(_orthographicSize > 0))
        return;

    const Node* top = &GetNode();
    while (top->Parent())
        top = top->Parent();
    // Parents are found before their children, and the stable sort keeps that order among sprites
    // that sort equal.
    std::vector<SpriteRenderer*> sprites;
    CollectSprites(*top, 0, _cullingLayer, sprites);
    std::ranges::stable_sort(sprites, {}, &SpriteRenderer::Sorting);

    // For a 400 x 200 target and size 10 both zooms are 10; an aspect set to 1 makes the
    // horizontal one 20, a stretch.
    const Vec2 half = _target->Size() * 0.5f;
    const Vec2 zoom{half.x / (_orthographicSize * Aspect()), half.y / _orthographicSize};
    const Affine worldToTexture = Flipped(half, zoom) * Affine::From(-GetNode().WorldPosition());

    std::vector<Texture::Layer> layers;
    for (const SpriteRenderer* sprite : sprites) {
        const Rect frame = sprite->Frame();
        const Affine artToNode = Flipped({frame.Min.x, frame.Max.y}, frame.Size() / sprite->GetSprite()->Size());
        layers.push_back({sprite->GetSprite(), worldToTexture * sprite->GetNode().LocalToWorld() * artToNode,
                          sprite->GetColor(), sprite->GetMaterial() ? *sprite->GetMaterial() : Material{}});
    }
    _target->SetLayers(std::move(layers));
}

// After everything that can move a sprite, and before the screen is drawn.
void Camera::OnShown()
{
    Engine::At(Stage::Layout) += {this, &Camera::Render};
}

void Camera::OnHidden()
{
    Engine::At(Stage::Layout) -= {this, &Camera::Render};
}

} // namespace Quorvel::Host
