/*
 * Keeps a list of running loads and drives the animator's flag from it. A load reports its
 * completion and its release to the same handler, which takes it off the list. Once the list is
 * empty, the spinner hides or destroys itself.
 */
#include "ui/widgets/motion/LoadingSpinner.h"

#include "content/assets/Assets.h"
#include "host/base/Log.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/scene/Node.h"

namespace Quorvel::Game {

void LoadingSpinner::Describe(Type<LoadingSpinner>& type)
{
    type.Base<Component>().Field("destroyedOnEnd", &LoadingSpinner::DestroyedOnEnd);
}

void LoadingSpinner::AddHandle(const AssetHandle& handle)
{
    if (!handle.IsValid() || handle.IsDone()) {
        FinishIfIdle();
        return;
    }
    // Listed before the callbacks are attached, so that one which fires at once finds its entry.
    _handles.push_back(handle);
    SetVisible(true);
    handle.OnCompleted({this, &LoadingSpinner::OnHandleComplete});
    handle.OnReleased({this, &LoadingSpinner::OnHandleComplete});
}

void LoadingSpinner::SetVisible(bool visible)
{
    if (auto* animator = GetNode().GetComponentInChildren<Animator>(Search::IncludeInactive))
        animator->SetBool("Visible", visible);
}

void LoadingSpinner::DestroySelf()
{
    try {
        Cleanup();
        Assets::Release(this);
    } catch (const std::exception&) {
        Log::Error("Spinner destroy error");
    }
}

void LoadingSpinner::OnHandleComplete(const AssetHandle& handle)
{
    // A second report for the same load erases nothing, so it cannot finish the spinner twice. The
    // copy keeps the compared value intact should the argument refer into the list.
    if (std::erase(_handles, AssetHandle(handle)) > 0)
        FinishIfIdle();
}

void LoadingSpinner::FinishIfIdle()
{
    if (!_handles.empty())
        return;
    if (DestroyedOnEnd)
        DestroySelf();
    else
        SetVisible(false);
}

} // namespace Quorvel::Game
