/*
 * Declares the cell for one look, whose selection is set from outside through SetSelected while a
 * tap only raises a signal.
 */
#pragma once

#include "host/base/Signal.h"
#include "ui/menus/BaseGameMenuCell.h"

namespace Quorvel::Host {
class CanvasGroup;
class Image;
class TextureImage;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class CharacterRenderController;
class CollectionLookData;
struct OwnedClothesUpdated;

/// A model in one look of a collection, over how much of it is owned.
class CollectionCharacterCell final : public BaseGameMenuCell
{
public:
    static void Describe(Type<CollectionCharacterCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;
    const std::shared_ptr<CollectionLookData>& LookData() const { return _look; }
    void SetSelected(bool selected);

    Signal<const std::shared_ptr<CollectionLookData>&> OnCollectionLookSelectedTriggered;

private:
    void OnRendered(CharacterRenderController& render, const std::shared_ptr<CollectionLookData>& look);
    void UpdateEmphasis();
    void UpdateProgress();
    void OnOwnedClothesUpdated(const OwnedClothesUpdated&) { UpdateProgress(); }
    void OnClicked() { OnCollectionLookSelectedTriggered(_look); }

    Handle<TextureImage> _characterImage;
    Handle<CanvasGroup> _statusGroup;
    Handle<Node> _completedNode;
    Handle<Node> _progressNode;
    Handle<Image> _progressFill;
    Handle<Label> _progressLabel;
    Handle<Node> _spinner;
    // Starting values that Describe also exposes as fields. UpdateEmphasis moves to them when the
    // cell is not selected, and to 1 when it is.
    float _unselectedAlpha = 0.6f;
    float _unselectedScale = 0.95f;

    std::shared_ptr<CollectionLookData> _look;
    // Initialize leaves this alone, so a cell given another look keeps its emphasis until
    // SetSelected is called.
    bool _isSelected = false;
    // True from the arrival of the current look's render until the next Initialize.
    bool _isLoaded = false;
};

} // namespace Quorvel::Game
