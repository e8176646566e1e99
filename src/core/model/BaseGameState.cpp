/*
 * Writes and reads the part common to every save's root, the user state, and renders the whole as
 * text under RootKey.
 */
#include "core/model/BaseGameState.h"

#include "core/codec/Codec.h"
#include "core/codec/JSONEncoder.h"
#include "core/model/UserState.h"

namespace Quorvel::Core {

// Made once and never replaced, so GetUserState needs no null check.
BaseGameState::BaseGameState() : _userState(std::make_shared<UserState>()) {}

std::string BaseGameState::ToString() const
{
    JSONEncoder encoder;
    encoder.Add(RootKey, *this);
    return encoder.GetStoredString(true);
}

void BaseGameState::Encode(IEncoder& coder) const
{
    coder.Add("userState", *_userState);
}

bool BaseGameState::Decode(IDecoder& coder)
{
    return coder.Get("userState", *_userState);
}

} // namespace Quorvel::Core
