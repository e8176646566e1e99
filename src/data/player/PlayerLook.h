#pragma once

#include "core/codec/Encodable.h"
#include "core/containers/OrderedSet.h"

namespace Quorvel::Game {

/// An outfit. Looks are shared, and their pictures cached by identity: make a new look rather than change one that has
/// been shown.
class PlayerLook : public IMultiSerializable
{
public:
    PlayerLook() = default;
    explicit PlayerLook(OrderedSet<int> clothes, bool tucking = false, int hairColorVariant = 0);

    OrderedSet<int> Clothes;
    bool Tucking = false;
    /// A hair colour's profile id or asset index; 0 for none.
    int HairColorVariant = 0;

    /// By content.
    bool Equals(const PlayerLook* other) const;
    std::string ToString() const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;
};

} // namespace Quorvel::Game
