#pragma once

#include "core/codec/JSONDecoder.h"

#include <gtest/gtest.h>

namespace Quorvel::Game {

/// A record read from a JSON text that it must accept.
template <class T>
std::shared_ptr<T> Decoded(const std::string& json)
{
    auto record = std::make_shared<T>();
    JSONDecoder coder(json);
    EXPECT_TRUE(record->Decode(coder)) << json;
    return record;
}

template <class T>
bool Accepts(const std::string& json)
{
    JSONDecoder coder(json);
    return T().Decode(coder);
}

} // namespace Quorvel::Game
