#pragma once

#include "host/draw/Sprite.h"
#include "host/ui/Graphic.h"

#include <random>

namespace Quorvel::Host {

/// Sparkles or confetti, born anywhere in the node's rectangle and moving in its space. They grow in and fade out.
class ParticleEffect final : public Graphic
{
public:
    static void Describe(Type<ParticleEffect>& type);

    /// Both also reach the effects under this one. After Stop the particles live out their time; hiding ends them.
    void Play();
    void Stop();
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void Draw(DrawContext& context, const Appearance& appearance) override;

private:
    struct Particle
    {
        Vec2 Position{0, 0};
        Vec2 Velocity{0, 0};
        float Size = 0;
        float Angle = 0;
        float Spin = 0;
        float Age = 0;
        float Lifetime = 0;
        Color Tint;
    };

    void OnShown() override;
    void OnHidden() override;
    void OnUpdate() override;

    void Start();
    void Emit();
    float Between(Vec2 range);

    /// Without a sprite, small discs. Each particle takes one of the colours.
    std::shared_ptr<Sprite> _sprite;
    std::vector<Color> _colors;
    bool _playOnShow = true;
    /// So many at once, then so many a second.
    int _burst = 0;
    float _rate = 0;
    /// Ranges, from x to y. Directions are degrees anticlockwise from the right.
    Vec2 _lifetime{0.8f, 1.4f};
    Vec2 _particleSize{20, 44};
    Vec2 _velocity{60, 240};
    Vec2 _direction{0, 360};
    Vec2 _spin{0, 0};
    float _gravity = 0;
    float _drag = 0;
    float _speed = 1;

    bool _emitting = false;
    float _due = 0;
    std::vector<Particle> _particles;
    /// Its own, so that decoration never changes what the game draws by chance. Seeded from a count of the effects
    /// made, not from anything the painter uses, so that caching a picture does not move the particles.
    static unsigned NextSeed();
    std::minstd_rand _random{NextSeed()};
};

} // namespace Quorvel::Host
