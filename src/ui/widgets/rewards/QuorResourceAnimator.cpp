/*
 * Plays the collecting of rewards as one timeline built in advance from the cells of a rewards
 * layout. Animate chooses by the kind of layout group: in a row, HUD resources fly to their
 * counters and the rest is then shown off, while a grid scrolls to the top and presents its cells
 * one after another. A cell's kind is read from its node's name. The helpers return sequences or
 * actions that run only when the timeline reaches them, so what they read while building is the
 * state before anything has moved.
 */
#include "ui/widgets/rewards/QuorResourceAnimator.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "data/player/GameResource.h"
#include "host/base/Log.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/ScrollView.h"
#include "ui/frame/HUDController.h"
#include "ui/widgets/motion/QuorAnimator.h"
#include "ui/widgets/resources/PlayerResourceCell.h"
#include "ui/widgets/rewards/RewardCell.h"
#include "ui/widgets/rewards/RewardsLayout.h"

namespace Quorvel::Game {
namespace {

constexpr const char* COLLECT_BASIC = "CollectBasic";
constexpr const char* COLLECT_TROPHY = "CollectTrophy";
constexpr const char* CLOSE_BACKGROUND = "CloseBackground";

// The common short step, in seconds, for pauses, turns and quick changes of scale.
constexpr float Beat = 0.1f;
constexpr float LandedIconScale = 0.5f;
constexpr Color WonTrophyColor{241 / 255.0f, 222 / 255.0f, 193 / 255.0f, 1};

// Finds the word anywhere in the name and minds the case, so a prefix such as "ResourceCell-" does
// no harm.
bool Mentions(std::string_view cellName, std::string_view word)
{
    return cellName.find(word) != cellName.npos;
}

const GameResource* HudResourceOf(std::string_view cellName)
{
    for (const auto* kind :
         {&GameResource::Gems, &GameResource::Coins, &GameResource::Stamina, &GameResource::GachaCoins})
        if (Mentions(cellName, kind->Name))
            return kind;
    // Null marks a cell without a HUD counter, which is shown off instead of flown.
    return nullptr;
}

// Makes an action and plays nothing yet. The delay counts from the moment the timeline runs it,
// and the name is owned by the action, so the caller's string may be gone by then.
Action<> PlayEffect(std::string name, float delay = 0)
{
    return Unowned([name = std::move(name), delay] { SoundManager::Create().PlayEffect(name, 1, delay); });
}

Action<> Restart(Node& particles)
{
    // Switched off first, because activating a node that is already active would not start its
    // effect again.
    return {&particles, [&particles] {
                particles.SetActive(false);
                particles.SetActive(true);
            }};
}

Action<> Hide(Node& node)
{
    return {&node, [&node] { node.SetActive(false); }};
}

} // namespace

void QuorResourceAnimator::Describe(Type<QuorResourceAnimator>& type)
{
    using Self = QuorResourceAnimator;
    type.Base<QuorBehaviour>()
        .Field("rewardsLayout", &Self::_rewardsLayout)
        .Field("animationLayer", &Self::_animationLayer)
        .Field("animator", &Self::_animator)
        .Field("showcaseParticles", &Self::_showcaseParticles)
        .Field("trophyShowcaseParticles", &Self::_trophyShowcaseParticles)
        .Field("scrollRect", &Self::_scrollRect)
        .Field("toHUDMoveDuration", &Self::_toHUDMoveDuration)
        .Field("toCenterMoveDuration", &Self::_toCenterMoveDuration)
        .Field("spinDuration", &Self::_spinDuration)
        .Field("showcaseDuration", &Self::_showcaseDuration)
        .Field("delayBetweenCellSpins", &Self::_delayBetweenCellSpins)
        .Field("showcaseScale", &Self::_showcaseScale)
        .Field("trophyShowcaseScale", &Self::_trophyShowcaseScale)
        .Field("trophyShowcaseDuration", &Self::_trophyShowcaseDuration)
        .Field("scrollUpDuration", &Self::_scrollUpDuration)
        .Field("moveElementsUpDuration", &Self::_moveElementsUpDuration)
        .Field("fadeElementDuration", &Self::_fadeElementDuration);
}

bool QuorResourceAnimator::IsHudResource(std::string_view cellName)
{
    return HudResourceOf(cellName) != nullptr;
}

// The HUD icon's name, which serves to find where to fly. GetCellResourceName gives the resource's
// own name, which serves to find the counter to refresh. Both are empty for a cell that is no HUD
// resource.
std::string QuorResourceAnimator::GetCellResourceType(std::string_view cellName)
{
    const GameResource* kind = HudResourceOf(cellName);
    return kind ? kind->HudIconName : "";
}

std::string QuorResourceAnimator::GetCellResourceName(std::string_view cellName)
{
    const GameResource* kind = HudResourceOf(cellName);
    return kind ? kind->Name : "";
}

void QuorResourceAnimator::Animate(HUDController& hudController, Action<> onFinishCallback)
{
    Image* trophy = hudController.TryGetNode<Image>(RewardCellData::TrophyName);
    // A trophy that is not visible in the HUD counts as none, and ShowcaseTrophy then leaves out
    // the last flight.
    _animationTargetTrophy = trophy && trophy->GetNode().ActiveInHierarchy() ? trophy : nullptr;
    _animationLayer->GetNode().SetActive(true);
    Tweens::Fade(*_animationLayer, 0.5f, 0.2f);

    auto* group = _rewardsLayout->GetComponent<LayoutGroup>();
    const auto* grid = dynamic_cast<GridLayoutGroup*>(group);
    // A null group fails both casts, so a layout without any group is reported here as well.
    if (!grid && !dynamic_cast<HorizontalLayoutGroup*>(group)) {
        Log::Fault("The rewards at " + _rewardsLayout->GetNode().Path() + " are neither a row nor a grid");
        return;
    }
    // The cells are put in their final places first, and then the group is switched off. Were it
    // left on, it could pull back the cells that the timeline moves and reparents.
    Layout::Update();
    group->SetEnabled(false);

    (grid ? AnimateGridLayout(grid->Columns()) : AnimateHorizontalLayout(hudController))
        .AppendCallback(std::move(onFinishCallback))
        .SetTarget(*this)
        .OnKill(SettleCounters(hudController));
}

Sequence QuorResourceAnimator::AnimateHorizontalLayout(HUDController& hud)
{
    // In a row all cells are lifted at once, before the timeline starts. A grid lifts each one in
    // its turn.
    for (const auto& cell : _rewardsLayout->OrderedCells())
        QuorAnimator::MoveToAnimationLayer(&_animationLayer->GetNode(), {&cell->GetNode()});
    // Over the cells that wait their turn, and under the icon that is shown off.
    for (Node* particles : {_showcaseParticles, _trophyShowcaseParticles})
        if (particles)
            particles->SetAsLastSibling();
    // The first icon is shown off only after the last HUD resource has landed, since the two
    // phases are appended and not joined.
    return Sequence().Append(AnimateHudResources(hud)).Append(AnimateShowcaseElements()).AppendInterval(Beat);
}

Sequence QuorResourceAnimator::AnimateHudResources(HUDController& hud)
{
    // Join changes the sequence behind this handle, which is why a const one can be filled and
    // returned.
    const Sequence phase;
    // Counts HUD cells only, so that other cells between them leave no gap in the stagger.
    int index = 0;
    for (const auto& cell : _rewardsLayout->OrderedCells())
        if (IsHudResource(cell->GetNode().Name()))
            phase.Join(MoveToHud(*cell, index++, hud));
    return phase;
}

// The cells are joined and not appended, and keep apart by the waiting time that
// ShowcaseElementAnimation works out from the index. Collected cells are passed over and use up no
// index.
Sequence QuorResourceAnimator::AnimateShowcaseElements()
{
    const Sequence phase;
    int index = 0;
    for (const auto& cell : _rewardsLayout->OrderedCells())
        if (!IsHudResource(cell->GetNode().Name()) && !cell->Data().Collected)
            phase.Join(ShowcaseElementAnimation(*cell, index++));
    return phase;
}

Sequence QuorResourceAnimator::MoveToHud(RewardCell& cell, int index, HUDController& hud)
{
    const std::string& cellName = cell.GetNode().Name();
    Node& icon = cell.GetIcon().GetNode();
    // The counter's place is read while the timeline is built, so the HUD should already be where
    // it will stay.
    const Vec2 counter = hud.GetIconPosition(GetCellResourceType(cellName));
    const Tween flight =
        QuorAnimator::MoveToPositionStraight(icon, counter, _toHUDMoveDuration, &_animationLayer->GetNode(), true)
            .SetEase(Ease::InCubic);

    // With 0.2 between spins, a spin of 0.5 and a flight of 0.6, the cell at index 2 spins at 0.4,
    // flies at 0.9 and lands at 1.5. Only then is its counter refreshed, so the number rises as
    // the icon arrives. The rotation and the scale are joined to the flight and run during it.
    return Sequence()
        .AppendInterval(static_cast<float>(index) * _delayBetweenCellSpins)
        .AppendCallback(Spin(cell, COLLECT_BASIC))
        .AppendInterval(_spinDuration)
        .AppendCallback(PutBack(cell))
        .AppendCallback(PlayEffect(SoundParameters::HUDResourceCollect, 0.65f + 0.2f * static_cast<float>(index)))
        .Append(flight)
        .Join(Tweens::Rotate(icon, 0, Beat))
        .Join(Tweens::Scale(icon, LandedIconScale, _toHUDMoveDuration).SetEase(Ease::InBack, 5))
        .AppendCallback(
            {&hud, [&hud, name = GetCellResourceName(cellName)] { hud.AnimateResourceRefresh(name, false); }});
}

// A landing icon shows only one waiting amount, and in a grid or a popup closed early none lands at all.
Action<> QuorResourceAnimator::SettleCounters(HUDController& hud) const
{
    // Looked up now, while the cells are at hand. The returned action holds only the counters, so
    // it needs neither the cells nor the HUD when the timeline is killed.
    std::vector<Handle<PlayerResourceCell>> counters;
    for (const auto& cell : _rewardsLayout->OrderedCells())
        counters.emplace_back(hud.TryGetNode<PlayerResourceCell>(GetCellResourceName(cell->GetNode().Name())));
    return Unowned([counters] {
        // A lookup may have found nothing, so each counter is tested before its full, animated
        // refresh.
        for (PlayerResourceCell* counter : counters)
            if (counter)
                counter->Refresh(true, true);
    });
}

Sequence QuorResourceAnimator::AnimateGridLayout(int cellsPerRow)
{
    // Kept because the view is moved to the top for measuring and must be put back before the
    // player sees it. The timeline also starts its scrolling from here.
    const float scrolled = _scrollRect->VerticalNormalizedPosition();
    const Sequence timeline =
        Sequence().Append(FadeCollectedItems()).Append(ScrollRectToTop(scrolled)).AppendInterval(Beat);

    // The places are read as they will be by then, scrolled to the top.
    _scrollRect->SetVerticalNormalizedPosition(1);
    const auto& cells = _rewardsLayout->OrderedCells();
    int rows = 0;
    for (int index = 0; index < std::ssize(cells); ++index) {
        RewardCell& cell = *cells[index];
        if (cell.Data().Collected)
            continue;
        // With 3 columns and nothing collected, index 3 moves the remaining cells up by 3 places
        // and index 6 by 6. The shift grows because the targets are the places the cells had at
        // the start, not those they have reached.
        if (index > 0 && index % cellsPerRow == 0)
            timeline.Append(MoveElementsRowUp(index, cellsPerRow * ++rows));
        // Lifted only when its turn comes, after the rows have moved, so that until then the cell
        // stays with the others in the scroll view.
        const auto lift = [&cell, layer = Handle<Node>(&_animationLayer->GetNode())] {
            QuorAnimator::MoveToAnimationLayer(layer, {&cell.GetNode()});
            cell.SetOverlayActive(false);
        };
        // Index 0 means no waiting time of its own: here the cells follow one another because they
        // are appended.
        timeline.AppendInterval(Beat).AppendCallback({&cell, lift}).Append(ShowcaseElementAnimation(cell, 0));
    }
    // Puts the view back where it was, so that the jump made for measuring does not show.
    _scrollRect->SetVerticalNormalizedPosition(scrolled);
    return timeline;
}

Sequence QuorResourceAnimator::FadeCollectedItems()
{
    // The fades are joined and run together. With nothing collected the sequence stays empty.
    const Sequence fades;
    for (const auto& cell : _rewardsLayout->OrderedCells())
        if (cell->Data().Collected)
            fades.Join(Tweens::Fade(cell->Canvas(), 0, _fadeElementDuration));
    return fades;
}

// The start is handed in because the view itself stands at the top while the rest of the timeline
// is built.
Tween QuorResourceAnimator::ScrollRectToTop(float from)
{
    ScrollView& view = *_scrollRect;
    return Tweens::FromTo<float>(view, "position", from, 1, _scrollUpDuration,
                                 [&view](float position) { view.SetVerticalNormalizedPosition(position); });
}

Sequence QuorResourceAnimator::MoveElementsRowUp(int first, int shift)
{
    const Sequence moves;
    const auto& cells = _rewardsLayout->OrderedCells();
    // Every cell from the first on moves, not just one row, so the rows keep their distance. The
    // shift must not exceed the first index, or a place before the first cell would be read.
    for (int index = first; index < std::ssize(cells); ++index)
        moves.Join(Tweens::Move(cells[index]->GetNode(), cells[index - shift]->GetNode().WorldPosition(),
                                _moveElementsUpDuration));
    return moves;
}

Sequence QuorResourceAnimator::ShowcaseElementAnimation(RewardCell& cell, int index)
{
    const std::string& name = cell.GetNode().Name();
    const bool isClothes = Mentions(name, GameResource::Clothes.Name);
    const bool isTrophy = Mentions(name, RewardCellData::TrophyName);
    Node& icon = cell.GetIcon().GetNode();

    const Sequence timeline;
    // With 0.2 between spins, 1 for the showcase and 0.3 to the centre, index 2 waits 3 seconds,
    // which leaves the cells before it time in the centre.
    timeline
        .AppendInterval((_delayBetweenCellSpins + _showcaseDuration + _toCenterMoveDuration) *
                        static_cast<float>(index))
        .AppendCallback(Spin(cell, isTrophy ? COLLECT_TROPHY : COLLECT_BASIC));
    if (isClothes)
        timeline.AppendCallback(PlayEffect(SoundParameters::RewardShineSmall()));
    timeline.AppendInterval(_spinDuration).AppendCallback(PutBack(cell));

    // The trophy is tested first and has its own ending. Clothes and followers go to the centre,
    // and any other cell only spins and returns to the layout.
    if (isTrophy)
        timeline.Append(ShowcaseTrophy(icon));
    else if (isClothes || Mentions(name, GameResource::Followers.Name))
        timeline.Append(Showcase(icon));
    // Appended after the showcase, so the folding is heard once the garment has had its turn.
    if (cell.CanFold())
        timeline.AppendCallback(PlayEffect(SoundParameters::ClothesFolding()));
    return timeline;
}

Sequence QuorResourceAnimator::Showcase(Node& icon)
{
    const Sequence timeline = BringToCenter(icon, _showcaseScale);
    // The short pause belongs to the particles, so without them the hold begins at once.
    if (_showcaseParticles)
        timeline.AppendInterval(0.15f).AppendCallback(Restart(*_showcaseParticles));

    const Sequence wiggle;
    // Three steps of 0.1 make 0.3 seconds, and the last one ends at 0 so that the icon is upright
    // again. Joined to the hold below, the wiggle takes place during it.
    for (const float degrees : {-5.0f, 5.0f, 0.0f})
        wiggle.Append(Tweens::Rotate(icon, degrees, Beat));
    timeline.AppendInterval(_showcaseDuration).Join(wiggle).Append(Tweens::Scale(icon, 0, 0.2f));

    return _showcaseParticles ? timeline.AppendCallback(Hide(*_showcaseParticles)) : timeline;
}

Sequence QuorResourceAnimator::ShowcaseTrophy(Node& icon)
{
    const Sequence timeline;
    // The shine sound goes with the closing background, so without an animator neither happens.
    if (Animator* animator = _animator)
        timeline.AppendCallback({animator, [animator] { animator->SetTrigger(CLOSE_BACKGROUND); }})
            .AppendCallback(PlayEffect(SoundParameters::RewardShine()));
    timeline.Append(BringToCenter(icon, _trophyShowcaseScale));
    if (_trophyShowcaseParticles)
        timeline.AppendCallback(Restart(*_trophyShowcaseParticles));
    // The hold lies between starting and hiding the particles, and lasts just as long when there
    // are none.
    timeline.AppendInterval(_trophyShowcaseDuration);
    if (_trophyShowcaseParticles)
        timeline.AppendCallback(Hide(*_trophyShowcaseParticles));

    // The flight takes 0.5 seconds, and the bounce from 1 to 1.15 and back brings the total to
    // 0.82. The HUD trophy changes colour after that, as if the icon had filled it.
    if (Image* target = _animationTargetTrophy)
        timeline.Append(Tweens::Move(icon, target->GetNode().WorldPosition(), 0.5f))
            .AppendCallback(PlayEffect(SoundParameters::TrophyCollect))
            .Append(Tweens::Scale(icon, 1, Beat))
            .Append(Tweens::Scale(icon, 1.15f, 0.15f))
            .Append(Tweens::Scale(icon, 1, 0.07f))
            .AppendCallback({target, [target] { target->SetColor(WonTrophyColor); }});
    // Reached with or without a target, so the icon does not stay behind on the layer.
    return timeline.AppendCallback(Hide(icon));
}

Sequence QuorResourceAnimator::BringToCenter(Node& icon, float scale)
{
    // Turning upright and scaling are over after one beat, while the move goes on for its own
    // duration.
    return QuorAnimator::MoveToScreenCenter(icon, _toCenterMoveDuration, _animationLayer->GetNode(), false)
        .Join(Tweens::Rotate(icon, 0, Beat))
        .Join(Tweens::Scale(icon, scale, Beat));
}

Action<> QuorResourceAnimator::Spin(RewardCell& cell, const char* trigger)
{
    // The animator is looked up when the step runs, and a cell without one is skipped while the
    // timeline keeps its timing. Only the pointer to the trigger's name is kept, so pass a
    // constant that outlives the timeline.
    return {&cell, [&cell, trigger] {
                if (auto* animator = cell.GetComponent<Animator>())
                    animator->SetTrigger(trigger);
            }};
}

Action<> QuorResourceAnimator::PutBack(RewardCell& cell)
{
    // Keeps the cell's place in the world, and with the layout group switched off nothing
    // rearranges it there.
    return {&cell, [&cell, layout = _rewardsLayout] { cell.GetNode().SetParent(&layout->GetNode(), Keep::World); }};
}

} // namespace Quorvel::Game
