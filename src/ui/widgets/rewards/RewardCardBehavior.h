#pragma once

#include "core/model/QuorBehaviour.h"
#include "host/base/Signal.h"

namespace Quorvel::Host {
class Animator;
class AudioSource;
class Label;
class ParticleEffect;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class AsyncSprite;
class ClothesProfile;
class LocalizationManager;

/// One card of a RewardCardController's stack. Its animator turns it over at "Order" 1, takes it away at 0 and keeps it
/// waiting at any higher.
class RewardCardBehavior final : public QuorBehaviour
{
public:
    static void Describe(Type<RewardCardBehavior>& type);

    bool IsItem = false;
    /// The card lies face up.
    Signal<RewardCardBehavior&> AnimationFinishedTriggered;

    void Initialize(int amount, int order, LocalizationManager& localizationManager);
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    void SetItemImage(const std::string& spriteAddress);
    void SetItemNameAndTags(const ClothesProfile& clothesProfile, int collectionType,
                            LocalizationManager& localizationManager);
    /// The badge of tier 1, 2 or 3, or none for 0.
    void SetCollectionLabel(int type);

    void SetOrder(int order);
    void SetGacha(bool value);
    void Speedup();
    void SlowDown();
    void ReturnEffectAudioSource();

private:
    void OnDestroy() override { ReturnEffectAudioSource(); }

    // The animator calls these.
    void AnimationFinished() { AnimationFinishedTriggered(*this); }
    void PlayParticles();
    void StopParticles();

    Handle<Animator> _animator;
    Handle<Label> _cardTitle;
    /// The text key of a resource card's title.
    std::string _titleKey;
    Handle<AsyncSprite> _iconFront;
    Handle<Label> _amountLabel;
    Handle<ParticleEffect> _particleSystem;
    Handle<Node> _starletLabel;
    Handle<Node> _divaLabel;
    Handle<Node> _iconLabel;
    Handle<Label> _starletLabelText;
    Handle<Label> _divaLabelText;
    Handle<Label> _iconLabelText;
    /// The icon's tint on an item card and on a resource card.
    Color _lightColor;
    Color _darkColor{30 / 255.0f, 34 / 255.0f, 40 / 255.0f, 1};
    float _speedupFactor = 20;
    Handle<Node> _leftTag;
    Handle<Node> _rightTag;
    Handle<Label> _leftTagLabel;
    Handle<Label> _rightTagLabel;
    Handle<AudioSource> _audioSource;
};

} // namespace Quorvel::Game
