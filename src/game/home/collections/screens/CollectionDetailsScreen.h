#pragma once

#include "host/base/Signal.h"
#include "host/motion/Tween.h"
#include "ui/menus/BaseGameMenuCell.h"
#include "ui/widgets/panels/IExpandableCell.h"

namespace Quorvel::Host {
class CanvasGroup;
class Mask;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class CellContainer;
class CollectionLookData;
class CollectionProfile;
class ScrollPositionSegmentSelector;
struct OwnedClothesUpdated;

/// A collection over the whole page: a row of its looks, and a list of their clothes that scrolls in step with it.
class CollectionDetailsScreen final : public BaseGameMenuCell, public IExpandableCell
{
public:
    using Look = std::shared_ptr<CollectionLookData>;

    static void Describe(Type<CollectionDetailsScreen>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;
    /// Scrolls to its clothes. Null is the first look.
    void SetSelectedLook(Look look);

    /// The card has no picture of its own.
    void LoadSprite() override {}
    void OverlayOnCell(Node& source, const std::shared_ptr<Sprite>& thumbnail, Vec4 radius) override;
    void Expand(Action<> onComplete) override;
    void ExpandInstant() override;
    void Collapse(Node& collapseAnchor, Action<> onComplete, Vec4 radius) override;

    Signal<> OnOpenCollectionDetailHelpTriggered;

private:
    void OnUnregistered() override;
    void MarkSelectedLook();
    void OnDetailsSegmentActivated(int index);
    void UpdateProgress();
    void OnOwnedClothesUpdated(const OwnedClothesUpdated&) { UpdateProgress(); }
    void OnHelpClicked() { OnOpenCollectionDetailHelpTriggered(); }

    Sequence RestartTransition();
    Tween Reshape(Vec2 anchorMin, Vec2 anchorMax, Vec4 radius, float duration);

    Handle<CellContainer> _characters;
    Handle<CellContainer> _details;
    Handle<ScrollPositionSegmentSelector> _segmentSelector;
    Handle<Label> _titleLabel;
    Handle<Label> _progressLabel;
    Handle<CanvasGroup> _rootGroup;
    Handle<CanvasGroup> _contentGroup;
    Handle<Mask> _rootMask;
    float _expandDuration = 0.2f;
    float _collapseDuration = 0.75f;
    float _fadeDuration = 0.25f;

    std::shared_ptr<CollectionProfile> _collection;
    Look _selectedLook;
    Tween _scriptedScroll;
    Tween _transition;
};

} // namespace Quorvel::Game
