/*
 * Keeps a list of short-lived particles, moves them by its own scaled time and draws them as
 * sprites or plain shapes. Showing the node or calling Play leads to Start, which fires the burst
 * and switches on steady emission. OnUpdate then ages, moves and removes particles before it adds
 * new ones, and asks for a redraw. Draw only reads the list, so its results depend on that order.
 */
#include "host/ui/ParticleEffect.h"

#include "host/base/Clock.h"
#include "host/base/Type.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

namespace Quorvel::Host {

namespace {

// Caps the live particles and also the backlog of births in _due.
constexpr std::size_t MostParticles = 200;
constexpr float Degree = std::numbers::pi_v<float> / 180;

} // namespace

// The multiplier is odd, so different counts give different seeds until the counter wraps. The
// product wraps at 32 bits: the second effect gets 1013904226. The counter is atomic so that
// effects made on different threads cannot share a count.
unsigned ParticleEffect::NextSeed()
{
    static std::atomic<unsigned> made = 0;
    return ++made * 2654435761u;
}

void ParticleEffect::Describe(Type<ParticleEffect>& type)
{
    type.Base<Graphic>()
        .Field("sprite", &ParticleEffect::_sprite)
        .Field("colors", &ParticleEffect::_colors)
        .Field("playOnShow", &ParticleEffect::_playOnShow)
        .Field("burst", &ParticleEffect::_burst)
        .Field("rate", &ParticleEffect::_rate)
        .Field("lifetime", &ParticleEffect::_lifetime)
        .Field("particleSize", &ParticleEffect::_particleSize)
        .Field("velocity", &ParticleEffect::_velocity)
        .Field("direction", &ParticleEffect::_direction)
        .Field("spin", &ParticleEffect::_spin)
        .Field("gravity", &ParticleEffect::_gravity)
        .Field("drag", &ParticleEffect::_drag)
        .Field("speed", &ParticleEffect::_speed)
        .Method("Play", &ParticleEffect::Play)
        .Method("Stop", &ParticleEffect::Stop);
}

void ParticleEffect::Play()
{
    // Start does not descend by itself, so a nested effect bursts once for each Play.
    for (ParticleEffect* effect : GetNode().GetComponentsInChildren<ParticleEffect>())
        if (effect->IsActiveAndEnabled())
            effect->Start();
}

void ParticleEffect::Stop()
{
    for (ParticleEffect* effect : GetNode().GetComponentsInChildren<ParticleEffect>())
        effect->_emitting = false;
}

void ParticleEffect::OnShown()
{
    if (_playOnShow)
        Start();
}

void ParticleEffect::OnHidden()
{
    _emitting = false;
    _particles.clear();
}

void ParticleEffect::Start()
{
    // With no rate, only the burst is made and playing ends with its last particle. Particles
    // still alive from an earlier start stay and count towards the cap.
    _emitting = _rate > 0;
    for (int count = 0; count < _burst; ++count)
        Emit();
}

void ParticleEffect::OnUpdate()
{
    if (!IsPlaying())
        return;
    const float seconds = Clock::DeltaTime() * std::max(_speed, 0.0f);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        // Exponential decay makes the effect of drag independent of how time is cut into frames: a
        // drag of 1 leaves about 61% of the speed after half a second.
        particle.Velocity = particle.Velocity * std::exp(-_drag * seconds) - Vec2{0, _gravity * seconds};
        particle.Position = particle.Position + particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    // Fractions of a particle carry over in _due: at a rate of 30 and 60 frames a second, one is
    // born every second frame.
    if (_emitting)
        for (_due = std::min<float>(_due + _rate * seconds, MostParticles); _due >= 1; _due -= 1)
            Emit();
    RequestRedraw();
}

void ParticleEffect::Emit()
{
    if (_particles.size() >= MostParticles)
        return;
    const Rect area = GetNode().LocalRect();
    const float heading = Between(_direction) * Degree;
    _particles.push_back({
        .Position = {Between({area.Min.x, area.Max.x}), Between({area.Min.y, area.Max.y})},
        .Velocity = Vec2{std::cos(heading), std::sin(heading)} * Between(_velocity),
        .Size = Between(_particleSize),
        .Spin = Between(_spin),
        .Lifetime = std::max(Between(_lifetime), 0.01f),
        .Tint = _colors.empty() ? Color{1, 1, 1, 1} : _colors[_random() % _colors.size()],
    });
}

float ParticleEffect::Between(Vec2 range)
{
    return std::lerp(range.x, range.y, std::generate_canonical<float, 24>(_random));
}

void ParticleEffect::Draw(DrawContext& context, const Appearance& appearance)
{
    if (_particles.empty())
        return;
    // One raster serves them all.
    const Vec2 proportions = _sprite ? _sprite->Size() * (1 / _sprite->Size().y) : Vec2{1, 1};
    const auto raster = _sprite ? _sprite->RasterAt(proportions * (_particleSize.y * context.PixelScale)) : nullptr;

    for (const Particle& particle : _particles) {
        const float life = particle.Age / particle.Lifetime;
        // Grows from a fifth of its size at birth to full size after about 13% of its life.
        const Vec2 size = proportions * (particle.Size * std::min(0.2f + life * 6, 1.0f));
        const Rect frame{size * -0.5f, size * 0.5f};
        const Affine toDevice = appearance.ToDevice * Affine::From(particle.Position, particle.Angle);
        const Paint paint = Shaded(GetColor(), appearance).Times(particle.Tint).Faded(std::min((1 - life) * 3, 1.0f));
        if (raster)
            context.Brush.Draw(*raster, frame, toDevice, paint);
        else
            context.Brush.Fill({frame, CornerRadii{size.x}}, toDevice, paint);
    }
}

} // namespace Quorvel::Host
