#pragma once

#include "host/assets/Asset.h"
#include "host/base/Delegate.h"

#include <memory>
#include <vector>

namespace Quorvel::Host {

class Node;
struct AssetOperation;

enum class AssetStatus
{
    None,
    Succeeded,
    Failed
};

/// One asynchronous request. Copies share it; it keeps its assets loaded until it is released or the last copy goes.
class AssetHandle
{
public:
    AssetHandle() = default;

    /// False for an empty handle and after Release.
    bool IsValid() const;
    bool IsDone() const;
    AssetStatus Status() const;
    float PercentComplete() const { return IsDone() ? 1.0f : 0.0f; }
    /// The address or label asked for.
    const std::string& Key() const;

    /// One asset for an address, any number for a label.
    const std::vector<std::shared_ptr<Asset>>& Results() const;
    template <class T>
    std::shared_ptr<T> Result() const
    {
        return Results().empty() ? nullptr : std::dynamic_pointer_cast<T>(Results().front());
    }
    /// What an instantiation made, while it lives.
    Node* Instance() const;

    /// Called on success and on failure, never inside this call: if the request is done already, at the next Assets
    /// stage.
    void OnCompleted(Action<const AssetHandle&> callback) const;
    /// Called by Release.
    void OnReleased(Action<const AssetHandle&> callback) const;
    /// Lets go of the assets and destroys the instance. A request still pending is cancelled and never completes.
    /// False if the handle was not valid.
    bool Release() const;

    bool operator==(const AssetHandle&) const = default;

private:
    friend class AssetStore;

    std::shared_ptr<AssetOperation> _operation;
};

} // namespace Quorvel::Host
