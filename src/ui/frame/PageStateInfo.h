#pragma once

#include "core/codec/Encodable.h"
#include "host/base/Namespaces.h"

#include <map>

namespace Quorvel::Game {

class GameSystemProvider;

/// A state of the screen that a requirement can wait for.
struct PageStateInfo : IMultiSerializable
{
    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

    /// Whether the screen is in this state now.
    bool IsValid(const GameSystemProvider& systems) const;
    /// Whether the page reports every entry of AdditionalInfo; it may report more.
    bool MatchAdditionalInfo(const std::map<std::string, std::string>& pageInfo) const;

    std::string PageName;
    /// Empty matches any.
    std::string SubpageName;
    bool OpenMenusNotAllowed = false;
    std::map<std::string, std::string> AdditionalInfo;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
