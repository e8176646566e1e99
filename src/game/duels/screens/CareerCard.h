#pragma once

#include "host/motion/Tween.h"
#include "ui/menus/BaseGameMenuCell.h"
#include "ui/widgets/panels/IExpandableCell.h"

namespace Quorvel::Host {
class Graphic;
class Mask;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class AsyncSprite;
class QuorButton;

namespace CareerColors {

inline constexpr Color TrophyWon{241 / 255.f, 222 / 255.f, 196 / 255.f, 1};
inline constexpr Color TrophyMissing{180 / 255.f, 180 / 255.f, 180 / 255.f, 180 / 255.f};
inline constexpr Color CollectionComplete{245 / 255.f, 221 / 255.f, 193 / 255.f, 1};

} // namespace CareerColors

/// What the cards of sets and themes share: a cover that a panel can grow from, a count of the clothes collected, and
/// a lock that answers a tap with a shake.
class CareerCard : public BaseGameMenuCell, public IThumbnailCell
{
public:
    static void Describe(Type<CareerCard>& type);

    std::shared_ptr<Sprite> Thumbnail() const override;
    Node& OverlayableRect() const override;
    Vec4 OverlayableRadius() const override;

protected:
    void OnCreate() override;
    void OnUnregistered() override;
    /// A tap while it is not locked.
    virtual void OnChosen() = 0;

    void ShowCover(const std::string& address);
    void ShowCollectionProgress(int owned, int total);
    void ShowLocked(bool locked);

    Handle<Label> _nameLabel;
    Handle<Node> _overlayComplete;
    Handle<Node> _collectionProgressRoot;

private:
    void OnCellSelected();

    Handle<QuorButton> _cellButton;
    Handle<Node> _contentRoot;
    Handle<Node> _lockOverlay;
    Handle<AsyncSprite> _thumbnail;
    /// Its node is the cover's rectangle.
    Handle<Mask> _thumbnailMask;
    Handle<Label> _collectionProgressLabel;
    Handle<Graphic> _collectionProgressIcon;
    Color _collectionIncompleteColor;
    float _shakeDuration = 1;
    float _shakeStrength = 5;
    int _shakeVibrato = 10;
    float _shakeRandomness = 90;
    Tween _lockedShakeAnimation;
};

} // namespace Quorvel::Game
