#pragma once

#include "core/codec/Encodable.h"

#include <memory>

namespace Quorvel::Core {

class UserState;

/// What the root of any save holds. The game derives its own and adds its features' records.
class BaseGameState : public IMultiSerializable
{
public:
    /// The one key of a save's text.
    static constexpr char RootKey[] = "gameState";

    BaseGameState();

    UserState& GetUserState() const { return *_userState; }

    /// The whole save's text.
    std::string ToString() const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    const std::shared_ptr<UserState> _userState;
};

} // namespace Quorvel::Core
