#pragma once

#include "app/IGameSystem.h"
#include "content/downloads/DirectJSONDownloadJob.h"
#include "content/downloads/DownloadQueue.h"

namespace Quorvel::Game {

/// Waits for the packages of some addresses to be on the device.
class AddressableDownloadJob : public Object, public IDownloadJob
{
public:
    explicit AddressableDownloadJob(std::vector<std::string> addresses);

    const std::string& Name() const { return _name; }
    const std::vector<std::string>& Addresses() const { return _addresses; }
    bool IsJobComplete() const override { return _pendingAddresses.empty(); }

    void AddressCompleted(const std::string& address);

private:
    std::string _name;
    std::vector<std::string> _addresses;
    std::vector<std::string> _pendingAddresses;
};

/// Downloads in the background: JSON files side by side, asset packages one at a time. Pauses and reloads do not stop
/// it.
class BaseDownloader : public Object, public IGameSystem
{
public:
    explicit BaseDownloader(IPackageSource& source = IPackageSource::Shipped());

    std::shared_ptr<DirectJSONDownloadJob> QueueJSONDownload(std::string url, std::string name);
    std::shared_ptr<IDownloadJob> QueueDownload(std::string address);
    std::shared_ptr<IDownloadJob> QueueDownloads(const std::vector<std::string>& addresses);

    const std::vector<AssetHandle>& DownloadsInProgress() const { return _queue.DownloadsInProgress(); }

private:
    void OnAddressCompleted(const std::string& address);

    DownloadQueue _queue;
    std::vector<std::shared_ptr<AddressableDownloadJob>> _downloadJobs;
};

} // namespace Quorvel::Game
