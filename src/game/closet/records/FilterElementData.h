/*
 * Holds one filter option as a name and a type, where the type string decides which list of
 * ShopFilters it lands in.
 */
#pragma once

#include "core/codec/Encodable.h"

namespace Quorvel::Game {

/// One option of the closet's design filters.
struct FilterElementData : IMultiSerializable
{
    static constexpr char MaterialType[] = "material";
    static constexpr char ColourSetType[] = "colourSet";
    static constexpr char PatternType[] = "pattern";

    FilterElementData() = default;
    FilterElementData(std::string name, std::string type) : Name(std::move(name)), Type(std::move(type)) {}

    std::string Name;
    std::string Type;

    const std::string& CellKey() const { return Name; }

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    // self is const when called from Encode and mutable from Decode.
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
