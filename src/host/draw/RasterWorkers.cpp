#include "host/draw/RasterWorkers.h"

#include "host/base/Log.h"

#include <algorithm>
#include <malloc.h>
#include <utility>

namespace Quorvel::Host {

namespace {

// Past three, the same art took a quarter more CPU side by side and came no sooner: the workers only crowd each other
// and the frames for memory and the heap's locks.
constexpr unsigned MostThreads = 3;
thread_local bool IsWorker = false;
// How often the room of pictures gone may be handed back to the system, at most.
constexpr auto TrimInterval = std::chrono::seconds(2);

std::shared_ptr<const Raster> OrBlank(const RasterWorkers::Work& work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        Log::Fault(error.what());
        return std::make_shared<Raster>();
    }
}

} // namespace

RasterWorkers::RasterWorkers()
{
#ifdef M_ARENA_MAX
    // With a heap of its own, each thread would hold on to the room of the largest pictures it ever made.
    mallopt(M_ARENA_MAX, 4);
    // Pictures come and go by the megabyte. Using their room again is far cheaper than having the system clear more.
    constexpr int SpareBytes = 24 << 20;
    mallopt(M_MMAP_THRESHOLD, SpareBytes);
    mallopt(M_TRIM_THRESHOLD, SpareBytes);
#endif
    // One core is left to the frames.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, MostThreads + 1) - 1;
    while (_threads.size() < count)
        _threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
}

bool RasterWorkers::OnWorker()
{
    return IsWorker;
}

RasterWorkers& RasterWorkers::Shared()
{
    static RasterWorkers workers;
    return workers;
}

bool RasterWorkers::Prepare(const RasterCache::Key& key, Work work, int frames)
{
    if (RasterCache::Shared().Contains(key))
        return true;
    Job& job = _jobs[key];
    job.Wanted = std::max(job.Wanted, frames);
    if (!job.Queued) {
        job.Queued = std::make_shared<Task>(std::move(work));
        job.Result = job.Queued->get_future();
        const std::lock_guard lock(_queueLock);
        _queue.push_back(job.Queued);
        _queueFilled.notify_one();
    }
    return false;
}

std::shared_ptr<const Raster> RasterWorkers::Get(const RasterCache::Key& key, const Work& work)
{
    return RasterCache::Shared().Get(key, [&] {
        const auto job = _jobs.extract(key);
        if (!job || Withdraw(job.mapped()))
            return OrBlank(work);
        return OrBlank([&] { return job.mapped().Result.get(); });
    });
}

void RasterWorkers::BeginFrame()
{
    bool replaced = false;
    for (auto at = _jobs.begin(); at != _jobs.end();) {
        Job& job = at->second;
        const bool finished = job.Result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        // What the last frame did not draw, a cell scrolled away or a picture let go of, would only crowd the cache.
        const bool wanted = job.Wanted > 0;
        job.Wanted = std::max(job.Wanted - 1, 0);
        if (finished && wanted)
            RasterCache::Shared().Get(at->first, [&] { return OrBlank([&] { return job.Result.get(); }); });
        replaced = replaced || finished;
        const bool over = finished || (!wanted && Withdraw(job));
        at = over ? _jobs.erase(at) : std::next(at);
    }
    // What the new rasters pushed out of the cache is freed now, after the workers may have handed back the rest.
    if (replaced) {
        const std::lock_guard lock(_queueLock);
        _trimDue = true;
        _queueFilled.notify_one();
    }
}

bool RasterWorkers::Withdraw(const Job& job)
{
    const std::lock_guard lock(_queueLock);
    return std::erase(_queue, job.Queued) > 0;
}

void RasterWorkers::Serve(const std::stop_token& stop)
{
    IsWorker = true;
    std::unique_lock lock(_queueLock);
    while (!stop.stop_requested()) {
        if (!_queueFilled.wait(lock, stop, [this] { return !_queue.empty() || _trimDue; }) || stop.stop_requested())
            break;
        if (_queue.empty()) {
            TrimWhenIdle(lock, stop);
            continue;
        }
        const std::shared_ptr<Task> task = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        (*task)();
        lock.lock();
        _trimDue = true;
    }
}

void RasterWorkers::TrimWhenIdle(std::unique_lock<std::mutex>& lock, const std::stop_token& stop)
{
#ifdef M_ARENA_MAX
    // Pictures freed in the middle of a heap stay resident: at 1080x1920 that came to a hundred megabytes. A worker
    // with nothing to do hands them back, so that the frames do not wait for it. Waiting out the interval, rather than
    // passing it up, makes sure that the room of the last pictures replaced is handed back too.
    if (_queueFilled.wait_until(lock, stop, _lastTrim + TrimInterval,
                                [this] { return !_queue.empty() || !_trimDue; }) ||
        stop.stop_requested())
        return;
    _trimDue = false;
    _lastTrim = std::chrono::steady_clock::now();
    lock.unlock();
    malloc_trim(0);
    lock.lock();
#else
    (void)lock;
    (void)stop;
    _trimDue = false;
#endif
}

} // namespace Quorvel::Host
