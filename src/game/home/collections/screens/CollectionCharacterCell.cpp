/*
 * Shows a model in one look and counts how much of that look is owned. The picture arrives through
 * a callback, so Initialize hides the image behind a spinner and OnRendered reveals it. _look
 * tells a current render from a late one, and _isLoaded holds back the emphasis until there is a
 * picture. Progress takes its own path, from Initialize and from every owned-clothes event.
 */
#include "game/home/collections/screens/CollectionCharacterCell.h"

#include "app/GameSystemProvider.h"
#include "data/player/InventoryState.h"
#include "game/closet/character/CharacterCache.h"
#include "game/home/collections/CollectionController.h"
#include "game/home/records/CollectionProfile.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

namespace {

// Shared by the two fades and the scaling, so that they end together.
constexpr float EmphasisDuration = 0.25f;

} // namespace

void CollectionCharacterCell::Describe(Type<CollectionCharacterCell>& type)
{
    using Self = CollectionCharacterCell;
    type.Base<BaseGameMenuCell>()
        .Field("characterImage", &Self::_characterImage)
        .Field("statusGroup", &Self::_statusGroup)
        .Field("completedNode", &Self::_completedNode)
        .Field("progressNode", &Self::_progressNode)
        .Field("progressFill", &Self::_progressFill)
        .Field("progressLabel", &Self::_progressLabel)
        .Field("spinner", &Self::_spinner)
        .Field("unselectedAlpha", &Self::_unselectedAlpha)
        .Field("unselectedScale", &Self::_unselectedScale)
        .Method("OnClicked", &Self::OnClicked)
        .Event("OnCollectionLookSelectedTriggered", &Self::OnCollectionLookSelectedTriggered);
}

void CollectionCharacterCell::Initialize(BaseMenuView* view, const CellData& data)
{
    BaseGameMenuCell::Initialize(view, data);
    _look = data.As<std::shared_ptr<CollectionLookData>>();
    // Cleared before the request: should the render be delivered at once, clearing it afterwards
    // would undo what OnRendered set.
    _isLoaded = false;
    // A fade still running for the former look would go on writing over the zero alpha set next.
    Tweens::Kill(*_characterImage);
    _characterImage->SetAlpha(0);
    _spinner->SetActive(true);
    // The callback carries its own copy of the look, which OnRendered compares with whatever _look
    // is by then.
    Systems().GetCharacterCache().GetRenderedLook(
        _look->DisplayedLook(), CharacterRenderScope::BodySmall,
        {this, [this, look = _look](CharacterRenderController& render) { OnRendered(render, look); }});

    UpdateProgress();
    SubscribeToGameEvent(&CollectionCharacterCell::OnOwnedClothesUpdated);
}

void CollectionCharacterCell::OnRendered(CharacterRenderController& render,
                                         const std::shared_ptr<CollectionLookData>& look)
{
    // The cell may have been given another look meanwhile.
    if (look != _look)
        return render.GetNode().Destroy();
    render.DisplayIn(_characterImage);
    _isLoaded = true;
    _spinner->SetActive(false);
    // Catches up with a selection made while the render was pending, when SetSelected could only
    // store the flag.
    UpdateEmphasis();
}

void CollectionCharacterCell::SetSelected(bool selected)
{
    _isSelected = selected;
    UpdateEmphasis();
}

void CollectionCharacterCell::UpdateEmphasis()
{
    if (!_isLoaded)
        return;
    const float alpha = _isSelected ? 1 : _unselectedAlpha;
    Tweens::Fade(*_characterImage, alpha, EmphasisDuration);
    Tweens::Fade(*_statusGroup, alpha, EmphasisDuration);
    // Only the model shrinks; the status group just fades.
    Tweens::Scale(_characterImage->GetNode(), _isSelected ? 1 : _unselectedScale, EmphasisDuration);
}

void CollectionCharacterCell::UpdateProgress()
{
    const int owned = Systems().GetCollections().GetNumberOfItemsOwned(_look->CollectableClothes);
    const int count = static_cast<int>(_look->CollectableClothes.size());
    _progressFill->SetFillAmount(InverseLerp(0, static_cast<float>(count), static_cast<float>(owned)));
    SetLabel(_progressLabel, Format("{0}/{1}", owned, count));
    // Exactly one of the two nodes shows. Owning 3 of 4 gives a fill of 0.75 and the progress
    // node. A look without collectable clothes counts as completed, since 0 < 0 is false.
    _progressNode->SetActive(owned < count);
    _completedNode->SetActive(owned >= count);
}

} // namespace Quorvel::Game
