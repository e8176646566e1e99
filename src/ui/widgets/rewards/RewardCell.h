#pragma once

#include "ui/menus/BaseGameMenuCell.h"
#include "ui/widgets/rewards/RewardCellData.h"

namespace Quorvel::Host {
class CanvasGroup;
class Image;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class AsyncSprite;
class ResourceLabel;

/// One reward: its icon, its amount, and a mark when it is owned already. Its data is a RewardCellData.
class RewardCell final : public BaseGameMenuCell
{
public:
    static void Describe(Type<RewardCell>& type);

    static std::string GetAtlasSpriteNameFromResourceName(std::string_view resourceName);

    void Initialize(BaseMenuView* view, const CellData& data) override;
    /// Takes only the collected mark from the new record.
    void RefreshCell(const RewardCellData& data);
    void SetOverlayActive(bool active) { _overlay->SetActive(active); }

    const RewardCellData& Data() const { return _data; }
    CanvasGroup& Canvas() const { return *_canvas; }
    Image& GetIcon() const;
    /// It is a garment, and not hair, make-up or a tan.
    bool CanFold() const;

private:
    void OpenClothingPopup();

    Handle<ResourceLabel> _resourceLabel;
    Handle<AsyncSprite> _image;
    Handle<Node> _collectedGO;
    Handle<Node> _overlay;
    Handle<CanvasGroup> _canvas;
    RewardCellData _data;
};

} // namespace Quorvel::Game
