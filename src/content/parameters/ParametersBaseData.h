#pragma once

#include "core/codec/Encodable.h"
#include "host/base/Namespaces.h"

namespace Quorvel::Game {

/// What the parameters store decodes into on every load. By itself it reads nothing.
class ParametersBaseData : public IDecodable
{
public:
    bool Decode(IDecoder&) override { return true; }
};

} // namespace Quorvel::Game
