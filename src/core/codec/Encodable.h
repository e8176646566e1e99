#pragma once

#include "host/base/Namespaces.h"

#include <string>
#include <typeinfo>

// All that a record's header needs. Its .cpp includes core/codec/Codec.h.

namespace Quorvel::Core {

class IEncoder;
class IDecoder;

class IEncodable
{
public:
    virtual ~IEncodable() = default;
    virtual void Encode(IEncoder& coder) const = 0;
};

class IDecodable
{
public:
    virtual ~IDecodable() = default;
    /// True when the record accepts what it read.
    virtual bool Decode(IDecoder& coder) = 0;
};

class IMultiSerializable : public IEncodable, public IDecodable
{
};

/// A record that also derives from this always names its class, even to an encoder with class fields off.
struct ForceClassField
{
    static bool IsForced(const IEncodable& record) { return dynamic_cast<const ForceClassField*>(&record) != nullptr; }
};

/// The key under which a nested record names its class.
inline constexpr char ClassField[] = "CLASS";

/// "Quorvel.Game.GameState"; a nested class follows its enclosing one after a "+".
std::string FullClassName(const std::type_info& type);

} // namespace Quorvel::Core
