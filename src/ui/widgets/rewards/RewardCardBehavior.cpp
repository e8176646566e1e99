/*
 * Dresses one reward card and drives its animator through parameters. Initialize gives it the look
 * of a resource card; for an item, SetItemImage and SetItemNameAndTags then write over the title,
 * tint and badge, so they have to come after it. The animator calls back to start and stop the
 * particles and to report that the card is open. The shine's audio source is held here from
 * PlayParticles until ReturnEffectAudioSource hands it back.
 */
#include "ui/widgets/rewards/RewardCardBehavior.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "content/assets/AsyncSprite.h"
#include "content/localization/LocalizationManager.h"
#include "core/utility/StringUtility.h"
#include "data/profiles/ProfileUtility.h"
#include "host/audio/AudioSource.h"
#include "host/base/Random.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "host/ui/ParticleEffect.h"

namespace Quorvel::Game {
namespace {

constexpr const char* ORDER = "Order";
constexpr const char* FALL_TYPE = "Fall Type";
constexpr const char* GACHA = "Gacha";

} // namespace

void RewardCardBehavior::Describe(Type<RewardCardBehavior>& type)
{
    using Self = RewardCardBehavior;
    type.Base<QuorBehaviour>()
        .Field("animator", &Self::_animator)
        .Field("cardTitle", &Self::_cardTitle)
        .Field("titleKey", &Self::_titleKey)
        .Field("iconFront", &Self::_iconFront)
        .Field("amountLabel", &Self::_amountLabel)
        .Field("particleSystem", &Self::_particleSystem)
        .Field("starletLabel", &Self::_starletLabel)
        .Field("divaLabel", &Self::_divaLabel)
        .Field("iconLabel", &Self::_iconLabel)
        .Field("starletLabelText", &Self::_starletLabelText)
        .Field("divaLabelText", &Self::_divaLabelText)
        .Field("iconLabelText", &Self::_iconLabelText)
        .Field("lightColor", &Self::_lightColor)
        .Field("darkColor", &Self::_darkColor)
        .Field("speedupFactor", &Self::_speedupFactor)
        .Field("leftTag", &Self::_leftTag)
        .Field("rightTag", &Self::_rightTag)
        .Field("leftTagLabel", &Self::_leftTagLabel)
        .Field("rightTagLabel", &Self::_rightTagLabel)
        .Method("AnimationFinished", &Self::AnimationFinished)
        .Method("PlayParticles", &Self::PlayParticles)
        .Method("StopParticles", &Self::StopParticles);
}

void RewardCardBehavior::Initialize(int amount, int order, LocalizationManager& localizationManager)
{
    _amountLabel->SetText("+" + StringUtility::ToThousandsString(amount));
    // Without a key the title stays as it is; an item card gets its own from the garment's
    // profile.
    if (!_titleKey.empty())
        _cardTitle->SetText(localizationManager.GetStringForKey(_titleKey));
    SetOrder(order);
    _animator->SetInt(FALL_TYPE, 0);
    _iconFront->GetImage()->SetColor(_darkColor);

    // Clears the badge a card may still show. The texts of all three are set regardless, so
    // SetCollectionLabel only has to switch nodes.
    SetCollectionLabel(0);
    _starletLabelText->SetText(localizationManager.GetStringForKey("RewardCard.Collection.Starlet"));
    _divaLabelText->SetText(localizationManager.GetStringForKey("RewardCard.Collection.Diva"));
    _iconLabelText->SetText(localizationManager.GetStringForKey("RewardCard.Collection.Icon"));
}

void RewardCardBehavior::SetItemImage(const std::string& spriteAddress)
{
    _iconFront->Show(spriteAddress);
    // Initialize tints the icon dark, so calling it after this would darken the garment.
    _iconFront->GetImage()->SetColor(_lightColor);
}

void RewardCardBehavior::SetItemNameAndTags(const ClothesProfile& clothesProfile, int collectionType,
                                            LocalizationManager& localizationManager)
{
    _cardTitle->SetLiteralText(clothesProfile.Name);

    const auto& tags = clothesProfile.PrimaryDuelTags;
    const auto showTag = [&](std::size_t index, Node& chip, Label& label) {
        // A body part shows no tags, and a garment with one tag shows the left chip alone. The
        // text is looked up only for a chip that was just switched on, which also keeps the index
        // within the tags.
        chip.SetActive(!ProfileUtility::IsBodyPart(clothesProfile) && index < tags.size());
        if (chip.ActiveSelf())
            label.SetText(StringUtility::ToUpper(
                localizationManager.GetStringForKey("Clothes.Tag." + StringUtility::ToLower(tags[index]))));
    };
    showTag(0, *_leftTag, *_leftTagLabel);
    showTag(1, *_rightTag, *_rightTagLabel);
    SetCollectionLabel(collectionType);
}

void RewardCardBehavior::SetCollectionLabel(int type)
{
    // A type out of range leaves the badges as they were, while 0 passes and switches all three
    // off. Type 2, for instance, leaves only the diva badge on.
    if (type < 0 || type > 3)
        return;
    _starletLabel->SetActive(type == 1);
    _divaLabel->SetActive(type == 2);
    _iconLabel->SetActive(type == 3);
}

void RewardCardBehavior::SetOrder(int order)
{
    _animator->SetInt(ORDER, order);
}

void RewardCardBehavior::SetGacha(bool value)
{
    _animator->SetBool(GACHA, value);
}

void RewardCardBehavior::Speedup()
{
    // Particles that are not playing keep their speed, but the animator is always hurried.
    // SlowDown resets both without asking.
    if (_particleSystem->IsPlaying())
        _particleSystem->SetSpeed(_speedupFactor);
    _animator->SetSpeed(_speedupFactor);
}

void RewardCardBehavior::SlowDown()
{
    _particleSystem->SetSpeed(1);
    _animator->SetSpeed(1);
}

void RewardCardBehavior::ReturnEffectAudioSource()
{
    // The field is emptied as the source is taken, so a second call, such as the one from
    // OnDestroy after a tap, does not return the same source twice.
    if (AudioSource* source = std::exchange(_audioSource, nullptr))
        SoundManager::Create().ReturnEffectSourceManually(source);
}

void RewardCardBehavior::PlayParticles()
{
    // Only one source can be held, so the last one goes back before the field is overwritten;
    // otherwise nothing would be left to return it by.
    ReturnEffectAudioSource();
    SoundManager& sound = SoundManager::Create();
    _audioSource = sound.PlayEffectManually(SoundParameters::CardShine, 1, 0, Random::Range(-2, 3));
    if (IsItem)
        sound.PlayEffect(SoundParameters::CardChimes);
    _particleSystem->Play();
}

void RewardCardBehavior::StopParticles()
{
    _particleSystem->Stop();
}

} // namespace Quorvel::Game
