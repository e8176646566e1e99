/*
 * Lets callers watch and release one asset request. A handle holds nothing but a pointer to an
 * operation shared by its copies, so a release through one shows in all of them. Queries on an
 * empty handle give plain defaults, and late completion callbacks go through the store's queue.
 */
#include "host/assets/AssetHandle.h"

#include "host/assets/AssetOperation.h"
#include "host/assets/AssetStore.h"

#include <utility>

namespace Quorvel::Host {

bool AssetHandle::IsValid() const
{
    return _operation && !_operation->Released;
}

bool AssetHandle::IsDone() const
{
    return Status() != AssetStatus::None;
}

AssetStatus AssetHandle::Status() const
{
    // Release leaves the status alone, so a released handle can still report that it is done.
    return _operation ? _operation->Status : AssetStatus::None;
}

const std::string& AssetHandle::Key() const
{
    static const std::string none;
    return _operation ? _operation->Key : none;
}

const std::vector<std::shared_ptr<Asset>>& AssetHandle::Results() const
{
    static const std::vector<std::shared_ptr<Asset>> none;
    return _operation ? _operation->Results : none;
}

Node* AssetHandle::Instance() const
{
    return _operation ? _operation->Instance.Get() : nullptr;
}

void AssetHandle::OnCompleted(Action<const AssetHandle&> callback) const
{
    if (!IsValid())
        return;
    _operation->OnCompleted.push_back(std::move(callback));
    // A finished request has left the queue and must be queued again for the new callback to run.
    if (IsDone())
        AssetStore::CompleteLater(*this);
}

void AssetHandle::OnReleased(Action<const AssetHandle&> callback) const
{
    if (IsValid())
        _operation->OnReleased.push_back(std::move(callback));
}

bool AssetHandle::Release() const
{
    if (!IsValid())
        return false;
    // A callback may overwrite the handle we were called on.
    const AssetHandle self = *this;
    AssetOperation& operation = *self._operation;
    // Set before anything is let go, so that a second Release from code reached below returns
    // false at once.
    operation.Released = true;
    operation.Work = nullptr;
    AssetStore::Forget(std::exchange(operation.Results, {}));
    operation.OnCompleted.clear();
    if (operation.Instance)
        operation.Instance->Destroy();
    // The list is taken out first, so each callback runs once.
    for (const auto& callback : std::exchange(operation.OnReleased, {}))
        callback(self);
    return true;
}

} // namespace Quorvel::Host
