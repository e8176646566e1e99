#pragma once

#include "host/draw/RasterCache.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace Quorvel::Host {

/// Makes rasters for the shared cache on other threads. Only what is drawn depends on when they finish, never what
/// the game does. All of it is called from the main thread.
class RasterWorkers
{
public:
    /// Owns all that it reads. If it throws, a fault is logged and the raster is blank.
    using Work = std::function<std::shared_ptr<const Raster>()>;

    static RasterWorkers& Shared();
    /// Whether the calling thread is one of the workers.
    static bool OnWorker();

    /// True when the raster is in the cache. Otherwise it is now being made, unless it already was. It is dropped
    /// unless a frame asks for it within `frames` frames from now: 1 for what the next frame draws, 2 for what is drawn
    /// a frame later, such as art whose load completes then.
    bool Prepare(const RasterCache::Key& key, Work work, int frames = 1);
    /// The raster now: from the cache, from the worker that has it in hand, or made on the spot.
    std::shared_ptr<const Raster> Get(const RasterCache::Key& key, const Work& work);
    /// Moves what is finished into the cache, and calls off or drops what nobody asked for in the last frame.
    void BeginFrame();

private:
    using Task = std::packaged_task<std::shared_ptr<const Raster>()>;

    struct Job
    {
        std::shared_ptr<Task> Queued;
        std::future<std::shared_ptr<const Raster>> Result;
        /// How many more frames' starts count it as asked for.
        int Wanted = 1;
    };

    RasterWorkers();
    void Serve(const std::stop_token& stop);
    /// Hands the room of freed pictures back to the system, at most now and then, unless work comes first. Called with
    /// the queue's lock held.
    void TrimWhenIdle(std::unique_lock<std::mutex>& lock, const std::stop_token& stop);
    /// False when a worker has taken it already.
    bool Withdraw(const Job& job);

    std::map<RasterCache::Key, Job> _jobs;
    std::mutex _queueLock;
    std::condition_variable_any _queueFilled;
    std::deque<std::shared_ptr<Task>> _queue;
    std::chrono::steady_clock::time_point _lastTrim;
    /// Whether pictures were made or let go of since the room was last handed back.
    bool _trimDue = false;
    /// Last, so that they stop first.
    std::vector<std::jthread> _threads;
};

} // namespace Quorvel::Host
