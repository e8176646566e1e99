#pragma once

#include "host/assets/AssetHandle.h"
#include "host/base/Signal.h"

#include <deque>

namespace Quorvel::Game {

/// Where the packages behind asset addresses come from.
class IPackageSource
{
public:
    virtual ~IPackageSource() = default;

    /// The source of a build that ships with everything.
    static IPackageSource& Shipped();

    /// Answers in a later frame with the bytes that are not on the device yet.
    virtual void QueryDownloadSize(const std::string& address, Action<long> answer) = 0;
    /// Starts fetching all that the address needs.
    virtual std::vector<AssetHandle> DownloadDependencies(const std::string& address) = 0;
};

/// Fetches the packages of addresses ahead of their use, one address at a time. A failure counts as finished.
class DownloadQueue : public Object
{
public:
    explicit DownloadQueue(IPackageSource& source) : _source(source) {}

    /// Those that need nothing, or are waiting already, do not join the queue.
    void Enqueue(const std::vector<std::string>& addresses);

    /// The first is being downloaded.
    const std::deque<std::string>& PendingDownloads() const { return _pending; }
    const std::vector<AssetHandle>& DownloadsInProgress() const { return _inProgress; }

    /// Downloaded, or found to need nothing.
    Signal<const std::string&> AddressCompleted;
    /// Nothing is left to ask about or to download.
    Signal<> Drained;

private:
    void OnSizeKnown(const std::string& address, long bytes);
    void DownloadNextBundle();
    void OnDependencyDone(const AssetHandle& operation);
    void CompleteHead();

    IPackageSource& _source;
    std::deque<std::string> _pending;
    std::vector<AssetHandle> _inProgress;
    int _openQueries = 0;
};

} // namespace Quorvel::Game
