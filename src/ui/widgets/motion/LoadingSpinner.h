#pragma once

#include "host/assets/AssetHandle.h"
#include "host/scene/Component.h"

namespace Quorvel::Game {

/// Shows, through its animator's "Visible", for as long as any of the loads it was given is running.
class LoadingSpinner final : public Component
{
public:
    static void Describe(Type<LoadingSpinner>& type);

    /// Destroys itself when the last load ends, where it would otherwise hide.
    bool DestroyedOnEnd = false;

    void AddHandle(const AssetHandle& handle);
    void SetVisible(bool visible);
    /// Forgets every load.
    void Cleanup() { _handles.clear(); }
    void DestroySelf();

private:
    void OnShown() override { SetVisible(!_handles.empty()); }
    void OnHandleComplete(const AssetHandle& handle);
    void FinishIfIdle();

    std::vector<AssetHandle> _handles;
};

} // namespace Quorvel::Game
