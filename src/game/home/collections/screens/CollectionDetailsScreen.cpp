/*
 * Fills a full-page card with one collection and animates it between a cell's rectangle and the
 * whole page. The row of looks and the list of clothes sections are fed the same looks, so one
 * index means the same look in both. _selectedLook ties them together: picking a look scrolls the
 * sections, and scrolling the sections moves the mark in the row. OverlayOnCell sets the shape
 * from which Expand grows, and Collapse shrinks the card towards an anchor node. Both animations
 * are kept in _transition, so that a new one can stop the last.
 */
#include "game/home/collections/screens/CollectionDetailsScreen.h"

#include "app/GameSystemProvider.h"
#include "data/player/InventoryState.h"
#include "game/home/collections/CollectionController.h"
#include "game/home/collections/screens/CollectionCharacterCell.h"
#include "game/home/records/CollectionProfile.h"
#include "host/base/Type.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/Label.h"
#include "ui/scroll/CellContainer.h"
#include "ui/scroll/ScrollPositionListeners.h"
#include "ui/widgets/motion/TweenUtility.h"
#include "ui/widgets/utility/SceneObjectUtility.h"

namespace Quorvel::Game {

namespace {

constexpr float ScrollDuration = 0.25f;
/// The card covers its cell before it grows.
constexpr float CoverDuration = 0.05f;

} // namespace

void CollectionDetailsScreen::Describe(Type<CollectionDetailsScreen>& type)
{
    using Self = CollectionDetailsScreen;
    type.Base<BaseGameMenuCell>()
        .Field("characters", &Self::_characters)
        .Field("details", &Self::_details)
        .Field("segmentSelector", &Self::_segmentSelector)
        .Field("titleLabel", &Self::_titleLabel)
        .Field("progressLabel", &Self::_progressLabel)
        .Field("rootGroup", &Self::_rootGroup)
        .Field("contentGroup", &Self::_contentGroup)
        .Field("rootMask", &Self::_rootMask)
        .Field("expandDuration", &Self::_expandDuration)
        .Field("collapseDuration", &Self::_collapseDuration)
        .Field("fadeDuration", &Self::_fadeDuration)
        .Method("OnHelpClicked", &Self::OnHelpClicked)
        .Event("OnOpenCollectionDetailHelpTriggered", &Self::OnOpenCollectionDetailHelpTriggered);
}

void CollectionDetailsScreen::Initialize(BaseMenuView* view, const CellData& data)
{
    BaseGameMenuCell::Initialize(view, data);
    _collection = data.As<std::shared_ptr<CollectionProfile>>();
    SetLabel(_titleLabel, _collection->Name);
    UpdateProgress();
    SubscribeToGameEvent(&CollectionDetailsScreen::OnOwnedClothesUpdated);

    _characters->OnListUpdated.AddOnce({this, &CollectionDetailsScreen::MarkSelectedLook});
    for (const auto& container : {_characters, _details}) {
        container->Initialize(view);
        // Even the same collection gets its cells afresh: they stopped listening when it was closed.
        container->UpdateList(std::vector<CellData>());
        container->UpdateList(_collection->Looks);
    }
    // One segment for each look, which lets a segment index serve as an item index in _details.
    _segmentSelector->SetNumberOfSegments(static_cast<int>(_collection->Looks.size()));
    _segmentSelector->SegmentActivated.AddOnce({this, &CollectionDetailsScreen::OnDetailsSegmentActivated});

    // A scripted scroll or leftover drag speed from the previous opening would go on moving the
    // list after it is put back to the top.
    _scriptedScroll.Kill();
    _segmentSelector->ScrollRect()->StopMovement();
    _details->GetNode().SetAnchoredPosition({0, 0});
    _selectedLook = _collection->Looks.empty() ? nullptr : _collection->Looks.front();
    // The lists were filled while _selectedLook still held its earlier value, so the mark is set
    // again.
    MarkSelectedLook();
}

void CollectionDetailsScreen::OnUnregistered()
{
    _characters->Unregister();
    _details->Unregister();
    // Undoes the subscription made in Initialize, so that a closed card no longer changes its
    // selection when the list moves.
    _segmentSelector->SegmentActivated -= {this, &CollectionDetailsScreen::OnDetailsSegmentActivated};
}

// Runs on opening and again on each change of the owned clothes. With 3 of 12 garments owned the
// label reads "3/12".
void CollectionDetailsScreen::UpdateProgress()
{
    const int owned = Systems().GetCollections().GetNumberOfItemsOwnedInCollection(*_collection);
    SetLabel(_progressLabel, Format("{0}/{1}", owned, _collection->ClothesCount()));
}

void CollectionDetailsScreen::SetSelectedLook(Look look)
{
    // Null stays null only in a collection without looks; otherwise it becomes the first look.
    _selectedLook = look || _collection->Looks.empty() ? std::move(look) : _collection->Looks.front();
    MarkSelectedLook();
    if (const BaseMenuCell* section = _details->GetCellFor(_selectedLook)) {
        Node& list = _details->GetNode();
        // The list moves by the opposite of the section's offset: a section at y = -600 needs the
        // list at y = 600 to reach the top. x is kept.
        const Vec2 end{list.AnchoredPosition().x, -section->GetNode().AnchoredPosition().y};
        _segmentSelector->ScrollRect()->StopMovement();
        _scriptedScroll = Tweens::MoveAnchored(list, end, ScrollDuration);
    }
}

void CollectionDetailsScreen::MarkSelectedLook()
{
    // Looks are compared by pointer, so the mark depends on the cell holding the very same object,
    // not an equal copy. Positions without a cell are skipped.
    for (int index = 0; index < _characters->Count(); ++index)
        if (auto* cell = _characters->GetCellAt<CollectionCharacterCell>(index))
            cell->SetSelected(cell->LookData() == _selectedLook);
}

void CollectionDetailsScreen::OnDetailsSegmentActivated(int index)
{
    // At the very ends the selector names no segment.
    const auto look = _details->GetItemAt<Look>(std::max(std::min(index, _details->Count() - 1), 0));
    // While a scripted scroll runs, the sections it passes would each take over the selection, so
    // they are ignored and the picked look stays marked.
    if (!look || _scriptedScroll.IsActive())
        return;
    _selectedLook = *look;
    MarkSelectedLook();
}

void CollectionDetailsScreen::OverlayOnCell(Node& source, const std::shared_ptr<Sprite>&, Vec4 radius)
{
    SceneObjectUtility::CopyPropertiesFrom(GetNode(), source);
    _rootMask->SetRadius(radius);
}

// A transition that is cut short must not go on to make its calls.
Sequence CollectionDetailsScreen::RestartTransition()
{
    _transition.Kill();
    const Sequence sequence;
    _transition = sequence.SetTarget(*this);
    return sequence;
}

// Anchors and corner radius share one duration and one easing, so the shape changes as a whole and
// the three tweens end together.
Tween CollectionDetailsScreen::Reshape(Vec2 anchorMin, Vec2 anchorMax, Vec4 radius, float duration)
{
    constexpr Ease easing = Ease::InOutCubic;
    return Sequence()
        .Append(TweenUtility::DOAnchorMinAndResetOffset(GetNode(), anchorMin, duration).SetEase(easing))
        .Join(TweenUtility::DOAnchorMaxAndResetOffset(GetNode(), anchorMax, duration).SetEase(easing))
        .Join(TweenUtility::DORadius(*_rootMask, radius, duration).SetEase(easing));
}

void CollectionDetailsScreen::Expand(Action<> onComplete)
{
    GetNode().SetActive(true);
    // Reshape animates the anchors, so the rectangle taken from the cell has to be expressed in
    // them before the growth starts.
    SceneObjectUtility::SetAnchorsToBounds(GetNode());
    _contentGroup->SetAlpha(0);
    _contentGroup->SetBlocksTouches(false);
    // With the default durations the card covers the cell by 0.05 s and fills the page by 0.25 s,
    // when onComplete runs. The content is opaque at 0.5 s and takes touches from then on.
    RestartTransition()
        .Append(Tweens::Fade(*_rootGroup, 1, CoverDuration))
        .Append(Reshape({0, 0}, {1, 1}, Vec4(0), _expandDuration))
        .AppendCallback(std::move(onComplete))
        .Append(Tweens::Fade(*_contentGroup, 1, _fadeDuration))
        .AppendCallback({this, [this] { _contentGroup->SetBlocksTouches(true); }});
}

void CollectionDetailsScreen::ExpandInstant()
{
    // A collapse still under way would go on to fade the card and deactivate it after the final
    // state is set here.
    _transition.Kill();
    GetNode().SetActive(true);
    GetNode().FillParent();
    _rootMask->SetRadius(Vec4(0));
    _rootGroup->SetAlpha(1);
    _contentGroup->SetAlpha(1);
    _contentGroup->SetBlocksTouches(true);
}

// With the default durations the content fades during the first 0.25 s of the 0.75 s shrink, then
// the card itself fades for 0.25 s. The node is already inactive when onComplete runs, at about 1
// s.
void CollectionDetailsScreen::Collapse(Node& collapseAnchor, Action<> onComplete, Vec4 radius)
{
    RestartTransition()
        .Append(Reshape(collapseAnchor.AnchorMin(), collapseAnchor.AnchorMax(), radius, _collapseDuration))
        .Join(Tweens::Fade(*_contentGroup, 0, _fadeDuration))
        .Append(Tweens::Fade(*_rootGroup, 0, _fadeDuration))
        .AppendCallback({this, [this] { GetNode().SetActive(false); }})
        .AppendCallback(std::move(onComplete));
}

} // namespace Quorvel::Game
