#pragma once

#include "host/base/Geometry.h"
#include "host/scene/Component.h"

namespace Quorvel::Host {
class Label;
}

namespace Quorvel::Game {

class AsyncSprite;

/// An icon and an amount.
class ResourceCell : public Component
{
public:
    static void Describe(Type<ResourceCell>& type);

    virtual void Initialize(int amount, const std::string& spriteAddress, Color tintColor);
    /// Keeps the icon's colour.
    void Initialize(int amount, const std::string& spriteAddress);

    AsyncSprite* GetIcon() const { return _icon; }

protected:
    void LoadIcon(const std::string& spriteAddress, Color tintColor);

private:
    void TintIcon(Color color);

    Handle<Label> _amountLabel;
    Handle<AsyncSprite> _icon;
};

/// The picture of a garment, with no amount.
class ResourceCellClothes final : public ResourceCell
{
public:
    static void Describe(Type<ResourceCellClothes>& type);

    using ResourceCell::Initialize;
    void Initialize(int amount, const std::string& spriteAddress, Color tintColor) override;
};

} // namespace Quorvel::Game
