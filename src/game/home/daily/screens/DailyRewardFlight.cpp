/*
 * Animates a collected reward on its way to the HUD. Either Animate method calls Show to fill in
 * the picture and the amount, builds its own timeline, and hands it to Land for the shared ending.
 * Each object serves one flight, since that ending destroys its node. The timeline outlives the
 * call that built it, so its callbacks copy the reward, while the systems are held by reference
 * and must last until the landing.
 */
#include "game/home/daily/screens/DailyRewardFlight.h"

#include "app/GameSystemProvider.h"
#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "content/assets/AsyncSprite.h"
#include "core/utility/Format.h"
#include "data/player/ResourceCollection.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "game/home/screens/RewardDisplay.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Label.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

namespace {

HUDController& HUDOf(GameSystemProvider& systems)
{
    return systems.GetUI().GetMenuManager().HUD();
}

// Currency comes first: coins together with a shirt play just the HUD sound. Without gems, coins
// or stamina, a reward with followers or with a body part as its first item is silent.
void PlayLandingSound(const ResourceCollection& reward, GameSystemProvider& systems)
{
    const auto items = systems.GetProfileManager().GetProfiles<ClothesProfile>(reward.Clothes);
    const bool isBodyPart = !items.empty() && ProfileUtility::IsBodyPart(*items.front());
    if (reward.Gems > 0 || reward.Coins > 0 || reward.Stamina > 0)
        systems.GetAudio().PlayEffect(SoundParameters::HUDResourceCollect);
    else if (reward.Followers <= 0 && !isBodyPart)
        systems.GetAudio().PlayEffect(SoundParameters::ClothesFolding());
}

} // namespace

void DailyRewardFlight::Describe(Type<DailyRewardFlight>& type)
{
    type.Base<Component>()
        .Field("picture", &DailyRewardFlight::_picture)
        .Field("amountLabel", &DailyRewardFlight::_amountLabel)
        .Field("effects", &DailyRewardFlight::_effects);
}

void DailyRewardFlight::Show(const ResourceCollection& reward)
{
    // The picture and the label start at zero, so the tweens let them grow from nothing.
    GetNode().SetLocalScale(Vec2(0));
    _picture->Show(RewardDisplay::PictureAddress(reward));
    _amountLabel->SetText(Format("+{0}", RewardDisplay::PrimaryAmount(reward)));
    _amountLabel->GetNode().SetActive(reward.GetPrimaryResource() != GameResource::Clothes);
    _amountLabel->GetNode().SetLocalScale(Vec2(0));
}

Tween DailyRewardFlight::AnimateCollectLabel(float scale, float stay) const
{
    Node& label = _amountLabel->GetNode();
    return Sequence()
        .Append(Tweens::Scale(label, scale, 0.25f).SetEase(Ease::OutBack))
        .AppendInterval(stay)
        .Append(Tweens::Scale(label, 0, 0.25f));
}

void DailyRewardFlight::AnimateCollectThumb(const ResourceCollection& reward, GameSystemProvider& systems,
                                            Action<> onLanded)
{
    Show(reward);
    systems.GetAudio().PlayEffect(SoundParameters::RewardShine());
    Node& node = GetNode();
    // The thumb has settled at 0.35 seconds and rests until 1.6. The label runs from 0.25 to 1.5,
    // so it is gone before the flight starts. A longer stay would have to be matched by the
    // interval.
    const Sequence flight =
        Sequence()
            .Append(Tweens::Scale(node, 1.2f, 0.25f))
            .Append(Tweens::Scale(node, 1, 0.1f))
            .AppendInterval(1.25f)
            .Insert(0.25f, AnimateCollectLabel(1.5f, 0.75f))
            .AppendCallback({this, [this] { _effects->SetActive(false); }})
            .Append(Tweens::Move(node, HUDOf(systems).GetIconPosition(reward.GetPrimaryResource().HudIconName), 0.15f))
            .AppendCallback({this, [reward, &systems] { PlayLandingSound(reward, systems); }})
            .Append(Tweens::Scale(node, 0.1f, 0.5f));
    Land(flight, reward, systems, std::move(onLanded));
}

void DailyRewardFlight::AnimateTickets(int amount, GameSystemProvider& systems, Action<> onLanded)
{
    const ResourceCollection tickets({.Tickets = amount});
    Show(tickets);
    Node& node = GetNode();
    // The tickets first move to their parent's position and leave for the HUD from there. The
    // label is joined to the last scaling, at 0.75 seconds, and runs for 1.5, which holds the
    // flight back until 2.25.
    const Sequence flight =
        Sequence()
            .Append(Tweens::Move(node, node.Parent()->WorldPosition(), 0.5f))
            .Join(Tweens::Scale(node, 1, 0.5f))
            .Append(Tweens::Scale(node, 1.1f, 0.25f))
            .Append(Tweens::Scale(node, 1, 0.15f))
            .Join(AnimateCollectLabel(1.25f, 1))
            .AppendCallback({this, [this] { _effects->SetActive(false); }})
            .Append(Tweens::Move(node, HUDOf(systems).GetIconPosition(GameResource::Tickets.HudIconName), 0.25f))
            .Join(Tweens::Scale(node, 0.25f, 0.25f));
    Land(flight, tickets, systems, std::move(onLanded));
}

void DailyRewardFlight::Land(const Sequence& flight, const ResourceCollection& reward, GameSystemProvider& systems,
                             Action<> onLanded)
{
    // Resources without a HUD counter are skipped.
    const auto raiseCounters = [reward, &systems] {
        for (const GameResource* kind : reward.GetValidCurrencyTypes())
            if (kind->IsHudResource)
                HUDOf(systems).AnimateResourceRefresh(kind->Name, true);
    };
    // The node is destroyed last, because the counters' callback is bound to this component and
    // has to run before it goes.
    flight.AppendCallback({this, raiseCounters})
        .AppendCallback(std::move(onLanded))
        .AppendCallback({this, [this] { GetNode().Destroy(); }})
        .SetTarget(*this);
}

} // namespace Quorvel::Game
