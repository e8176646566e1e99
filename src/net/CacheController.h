#pragma once

#include "net/Cache.h"
#include "net/Request.h"
#include "net/Response.h"

#include <filesystem>

namespace Quorvel::Game {

/// Keeps what the connection must not lose: requests not yet sent (the queue), requests sent and not yet answered (the
/// cache), and answers that came before the game could take them (the in-queue). They are on disk after every change.
class CacheController
{
public:
    /// Loads what an earlier run left in the folder.
    explicit CacheController(const std::filesystem::path& folder);

    /// Both refuse a request without a type, or whose identifier they hold already.
    bool AddToQueue(const Request& request);
    bool AddToCache(const Request& request);
    /// The next batch: the cache first, then queued requests, which thereby move to the cache.
    std::vector<Request> GetCachedAndQueued(int limit);
    int OutgoingCount() const { return _cache.Count() + _queue.Count(); }
    /// Forgets an answered request. False when it was not known.
    bool RemoveMessage(std::string_view identifier);

    bool AddMessageToInQueue(const WorkerResponse& response);
    const std::vector<WorkerResponse>& GetInQueue() const { return _inQueue.Data; }
    /// Reaches the disk with the next change.
    void ClearInQueue() { _inQueue.Clear(); }

    /// The retry list lives in memory only. Adding a request counts as its first attempt.
    void AddToRetryRequests(const Request& request);
    /// The requests that are due again; each counts one more attempt.
    std::vector<Request> GetRequestsForRetry(int limit);
    /// Takes out the requests that have used up their attempts.
    std::vector<Request> GetAndClearFailedRequests();
    void ClearRequests() { _requests.Clear(); }

private:
    struct RequestData : Request
    {
        double LastTimestamp = 0;
        int AttemptsNumber = 0;

        void AddRequestAttempt();
    };

    struct File
    {
        std::filesystem::path Path;
        /// What this run last wrote. Most changes concern only one of the two files.
        PayloadBytes Written;

        void Save(PayloadList lists);
    };

    bool Add(Cache<Request>& list, const Request& request);
    void InitializeCaches();
    void SaveCaches();

    Cache<Request> _cache;
    Cache<Request> _queue;
    Cache<RequestData> _requests;
    Cache<WorkerResponse> _inQueue;
    File _cacheFile;
    File _queueFile;
};

} // namespace Quorvel::Game
