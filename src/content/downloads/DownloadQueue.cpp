/*
 * Asks the source how much each address still needs, then downloads the pending ones in turn and
 * raises Drained at the end. The chain starts once the open queries are answered, and
 * OnDependencyDone moves it on from one address to the next. The head of _pending stays in place
 * while its operations run.
 */
#include "content/downloads/DownloadQueue.h"

#include "core/time/Scheduler.h"
#include "host/assets/AssetStore.h"

#include <algorithm>

namespace Quorvel::Game {

namespace {

class ShippedPackages final : public IPackageSource
{
    void QueryDownloadSize(const std::string& address, Action<long> answer) override
    {
        Scheduler::ScheduleNextFrame(Unowned([address, answer] { answer(AssetStore::DownloadSize(address)); }));
    }

    std::vector<AssetHandle> DownloadDependencies(const std::string&) override { return {}; }
};

} // namespace

IPackageSource& IPackageSource::Shipped()
{
    static ShippedPackages source;
    return source;
}

void DownloadQueue::Enqueue(const std::vector<std::string>& addresses)
{
    for (const std::string& address : addresses) {
        // Each query has to be answered once: a missing answer would keep the count above zero and
        // Drained from being raised.
        ++_openQueries;
        _source.QueryDownloadSize(address, {this, [this, address](long bytes) { OnSizeKnown(address, bytes); }});
    }
}

void DownloadQueue::OnSizeKnown(const std::string& address, long bytes)
{
    --_openQueries;
    if (bytes <= 0)
        AddressCompleted(address);
    else if (std::ranges::find(_pending, address) == _pending.end())
        _pending.push_back(address);

    // A chain that is running takes the new addresses up by itself.
    if (_openQueries == 0 && _inProgress.empty())
        DownloadNextBundle();
}

void DownloadQueue::DownloadNextBundle()
{
    // An address without operations completes at once and the loop goes on. Otherwise the loop
    // stops here until OnDependencyDone resumes it.
    while (!_pending.empty()) {
        _inProgress = _source.DownloadDependencies(_pending.front());
        for (const AssetHandle& operation : _inProgress)
            operation.OnCompleted({this, &DownloadQueue::OnDependencyDone});
        if (!_inProgress.empty())
            return;
        CompleteHead();
    }
    // Also reached with nothing downloaded, when no address needed any bytes.
    if (_openQueries == 0)
        Drained();
}

void DownloadQueue::OnDependencyDone(const AssetHandle& operation)
{
    // Of three operations, the first two return here and the third completes the head. One that is
    // not in the list is ignored.
    if (std::erase(_inProgress, operation) == 0 || !_inProgress.empty())
        return;
    CompleteHead();
    DownloadNextBundle();
}

void DownloadQueue::CompleteHead()
{
    // Taken out before the signal, so a listener no longer finds the address among the pending
    // ones.
    const std::string address = std::move(_pending.front());
    _pending.pop_front();
    AddressCompleted(address);
}

} // namespace Quorvel::Game
