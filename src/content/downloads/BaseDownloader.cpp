/*
 * Follows groups of addresses through one DownloadQueue and starts JSON jobs that bypass it. Each
 * address the queue finishes is offered to the listed jobs; a job crosses it off, raises
 * JobComplete when none is left, and is then dropped from the list.
 */
#include "content/downloads/BaseDownloader.h"

#include "core/log/GameLog.h"
#include "core/time/GameTime.h"
#include "core/time/Scheduler.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<BaseDownloader>({0.85f, 0.5f, 0.26f});

} // namespace

// Members are initialized in the order of their declaration, so _addresses copies the list before
// _pendingAddresses takes it over.
AddressableDownloadJob::AddressableDownloadJob(std::vector<std::string> addresses)
    : _name(Format("DownloadJob@{0}", GameTime::Current())), _addresses(addresses),
      _pendingAddresses(std::move(addresses))
{
}

void AddressableDownloadJob::AddressCompleted(const std::string& address)
{
    // Erases repeated entries of the address together. The count keeps a foreign address, or one
    // that comes again after the end, from raising JobComplete once more.
    if (std::erase(_pendingAddresses, address) > 0 && IsJobComplete())
        JobComplete(*this);
}

BaseDownloader::BaseDownloader(IPackageSource& source) : _queue(source)
{
    _queue.AddressCompleted += {this, &BaseDownloader::OnAddressCompleted};
    _queue.Drained += [] { Logger.IR("PRE DOWNLOAD COMPLETED"); };
}

std::shared_ptr<DirectJSONDownloadJob> BaseDownloader::QueueJSONDownload(std::string url, std::string name)
{
    return DirectJSONDownloadJob::Start(std::move(name), std::move(url));
}

std::shared_ptr<IDownloadJob> BaseDownloader::QueueDownload(std::string address)
{
    return QueueDownloads({std::move(address)});
}

std::shared_ptr<IDownloadJob> BaseDownloader::QueueDownloads(const std::vector<std::string>& addresses)
{
    const auto job = std::make_shared<AddressableDownloadJob>(addresses);
    if (addresses.empty()) {
        // No address will ever finish an empty job, so it is signalled here, a frame later to let
        // the caller subscribe first.
        Scheduler::ScheduleNextFrame(Unowned([job] { job->JobComplete(*job); }));
    } else {
        // Listed before Enqueue, so that no completed address can pass the job by.
        _downloadJobs.push_back(job);
        _queue.Enqueue(addresses);
    }
    return job;
}

void BaseDownloader::OnAddressCompleted(const std::string& address)
{
    // Over a copy: a job's listener may queue another.
    for (const auto& job : std::vector(_downloadJobs))
        job->AddressCompleted(address);
    std::erase_if(_downloadJobs, [](const auto& job) { return job->IsJobComplete(); });
}

} // namespace Quorvel::Game
