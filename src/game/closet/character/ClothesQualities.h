#pragma once

#include "game/closet/character/ClothesComponent.h"

namespace Quorvel::Game {

/// Marks the body, which wears default garments wherever nothing else covers it.
class SkinMainQuality final : public ClothesQuality
{
public:
    struct ItemVisibility
    {
        static void Describe(Type<ItemVisibility>& type);

        /// A mask of DefaultItemsHidden.
        int Slot = 0;
        Handle<Node> Item;
    };

    static void Describe(Type<SkinMainQuality>& type);

    void SetShownItems(int hiddenSlots);

    std::vector<ItemVisibility> ItemVisibilities;
};

/// An item that is drawn once for each skin.
class SkinPartQuality final : public ClothesQuality
{
public:
    struct VariantLink
    {
        static void Describe(Type<VariantLink>& type);

        /// Of the skin.
        int Id = 0;
        Handle<Node> SceneObject;
    };

    static void Describe(Type<SkinPartQuality>& type);

    /// Keeps the current variant when it has none for that skin.
    void SelectVariant(int id);

private:
    std::vector<VariantLink> _variants;
    Handle<Node> _selectedVariant;
};

/// An item that looks different when tucked.
class TuckingQuality final : public ClothesQuality
{
public:
    struct TuckObject
    {
        static void Describe(Type<TuckObject>& type);

        Handle<Node> ObjectToTuck;
        bool IsActiveWhenTucked = false;
    };

    static void Describe(Type<TuckingQuality>& type);

    void Tuck(bool active);

    std::vector<TuckObject> TuckObjects;
    bool IsTuckingForced = false;
};

/// Marks an item whose layers come in variants. No rule depends on it.
class LayerVariantQuality final : public ClothesQuality
{
};

} // namespace Quorvel::Game
