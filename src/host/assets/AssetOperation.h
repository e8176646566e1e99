#pragma once

#include "host/assets/AssetHandle.h"
#include "host/base/Handle.h"

#include <functional>

namespace Quorvel::Host {

/// What the copies of an AssetHandle share. Private to this folder.
struct AssetOperation
{
    std::string Key;
    /// Does the loading, once; false is failure.
    std::function<bool(AssetOperation&)> Work;
    AssetStatus Status = AssetStatus::None;
    bool Released = false;
    std::vector<std::shared_ptr<Asset>> Results;
    Handle<Node> Instance;
    std::vector<Action<const AssetHandle&>> OnCompleted;
    std::vector<Action<const AssetHandle&>> OnReleased;
};

} // namespace Quorvel::Host
