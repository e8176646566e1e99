#pragma once

#include "data/player/ResourceCollection.h"
#include "ui/menus/BaseGameMenuCell.h"

namespace Quorvel::Game {

class AsyncSprite;
class BaseProgressBar;
class CollectionSetProfile;
class GachaProfile;
class PlayerResourceCell;
struct OpenGachaPack;

/// A set's pack on sale, with the way to the next certain garment. Its data is the gacha, which must have a set.
class GachaCell final : public BaseGameMenuCell
{
public:
    static void Describe(Type<GachaCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;
    void OnCardsAnimationFinished();

    /// The player's gacha coins.
    Handle<PlayerResourceCell> GachaResourceCell;
    Handle<Node> GachaResourceCellIcon;

private:
    /// Empty for the player's first pack.
    ResourceCollection Price() const;
    void UpdatePrice();
    void UpdateProgress();
    void OnPackOpened(const Game::OpenGachaPack&) { UpdatePrice(); }

    void OpenGachaPack();
    void InfoButtonClicked();
    void OpenInAppMenuGachaClicked();

    Handle<BaseProgressBar> _progressBar;
    Handle<Label> _setNameLabel;
    Handle<Label> _progressLabel;
    std::vector<Handle<AsyncSprite>> _gachaIcons;
    Handle<Node> _openButton;
    Handle<Label> _openButtonLabel;
    Handle<Node> _priceObject;
    Handle<Label> _costLabel;
    std::shared_ptr<GachaProfile> _gacha;
    std::shared_ptr<CollectionSetProfile> _set;
};

} // namespace Quorvel::Game
