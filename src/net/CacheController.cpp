/*
 * Tracks outgoing requests in lists held in memory and mirrored to two files. A queued request
 * moves to the cache when a batch takes it, and is handed out again with later batches until
 * RemoveMessage drops it. A separate list, which is not written to disk, counts sending attempts
 * to tell what to retry from what has failed. Incoming responses have their own list, saved beside
 * the queue.
 */
#include "net/CacheController.h"

#include "core/log/GameLog.h"
#include "core/time/GameTime.h"
#include "host/base/Files.h"
#include "net/QGSUtility.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger("CacheController", {0.61f, 0.31f, 0.06f, 0.75f});

/// Fills the caches in order, and keeps those that were read before a failure.
void Load(const std::filesystem::path& path, auto&... caches)
{
    // The caches are filled from left to right, so they must be passed in the order in which
    // SaveCaches packs them. A file with too few lists makes at() throw, which ends in the log.
    try {
        const std::optional<std::string> content = Files::Read(path);
        if (!content) {
            // The next save replaces a file that is there but unreadable, so its loss is worth a line.
            if (std::filesystem::exists(path))
                Logger.ER("Cannot read " + path.string());
            return;
        }
        const PayloadValue lists = MsgPackContext::UnpackStored(PayloadBytes(content->begin(), content->end()));
        std::size_t index = 0;
        (caches.Deserialize(lists.As<PayloadList>().at(index++).As<PayloadBytes>()), ...);
    } catch (const std::exception& error) {
        Logger.X(error);
    }
}

} // namespace

CacheController::CacheController(const std::filesystem::path& folder)
    : _cacheFile{folder / "cache.qgs", {}}, _queueFile{folder / "queue.qgs", {}}
{
    InitializeCaches();
}

bool CacheController::AddToQueue(const Request& request)
{
    return Add(_queue, request);
}

bool CacheController::AddToCache(const Request& request)
{
    return Add(_cache, request);
}

bool CacheController::Add(Cache<Request>& list, const Request& request)
{
    if (request.RequestType == RequestType::NoRequestType || !list.AddMessageData(request))
        return false;
    SaveCaches();
    return true;
}

std::vector<Request> CacheController::GetCachedAndQueued(int limit)
{
    const auto cached = _cache.Oldest(limit);
    std::vector<Request> batch(cached.begin(), cached.end());
    // With a limit of 5 and 3 cached, room is 2: the two oldest queued requests join the batch and
    // move to the cache. They are copied before Flush, which erases what the view looks at.
    const int room = limit - static_cast<int>(batch.size());
    if (const auto queued = _queue.Oldest(room); !queued.empty()) {
        batch.insert(batch.end(), queued.begin(), queued.end());
        _queue.Flush(_cache, room);
        SaveCaches();
    }
    return batch;
}

bool CacheController::RemoveMessage(std::string_view identifier)
{
    bool removed = _requests.RemoveMessageData(identifier);
    // Unlike ||, |= runs each removal even after one has succeeded, so the identifier leaves all
    // three lists.
    removed |= _cache.RemoveMessageData(identifier);
    removed |= _queue.RemoveMessageData(identifier);
    if (removed)
        SaveCaches();
    return removed;
}

bool CacheController::AddMessageToInQueue(const WorkerResponse& response)
{
    if (!_inQueue.AddMessageData(response))
        return false;
    SaveCaches();
    return true;
}

void CacheController::RequestData::AddRequestAttempt()
{
    LastTimestamp = Time::CurrentTimeServer();
    ++AttemptsNumber;
}

void CacheController::AddToRetryRequests(const Request& request)
{
    // The first sending counts as an attempt. A request that is tracked already keeps its old
    // count, since the new entry is refused.
    RequestData entry{request};
    entry.AddRequestAttempt();
    _requests.AddMessageData(entry);
}

std::vector<Request> CacheController::GetRequestsForRetry(int limit)
{
    std::vector<Request> due;
    for (RequestData& entry : _requests.Data) {
        if (std::ssize(due) < limit && entry.AttemptsNumber < QGSUtility::REQUEST_SEND_ATTEMPTS_NUM &&
            entry.LastTimestamp + QGSUtility::REQUEST_TIMEOUT < Time::CurrentTimeServer()) {
            // Counted as it is handed out, so that the next call passes it over until the timeout
            // has run again.
            entry.AddRequestAttempt();
            due.push_back(entry);
        }
    }
    return due;
}

std::vector<Request> CacheController::GetAndClearFailedRequests()
{
    // The same limit as for retries: below it an entry may be retried, from it on it has failed,
    // never both.
    auto hasFailed = [](const RequestData& entry) {
        return entry.AttemptsNumber >= QGSUtility::REQUEST_SEND_ATTEMPTS_NUM;
    };
    std::vector<Request> failed;
    std::ranges::copy_if(_requests.Data, std::back_inserter(failed), hasFailed);
    std::erase_if(_requests.Data, hasFailed);
    return failed;
}

void CacheController::InitializeCaches()
{
    Load(_cacheFile.Path, _cache);
    Load(_queueFile.Path, _queue, _inQueue);
}

// Failures are logged and not thrown. When the first write fails the second is skipped, so a
// moving request stays in the queue's file.
void CacheController::SaveCaches()
{
    try {
        // The cache goes first: a crash between the two then leaves a moving request in both files, not in neither.
        _cacheFile.Save({_cache.Serialize()});
        _queueFile.Save({_queue.Serialize(), _inQueue.Serialize()});
    } catch (const PayloadError& error) {
        Logger.X(error);
    } catch (const std::exception& error) {
        Logger.ER(error.what());
    }
}

void CacheController::File::Save(PayloadList lists)
{
    PayloadBytes content = MsgPackContext::Pack(std::move(lists));
    if (content == Written)
        return;
    Files::WriteAtomically(Path, {reinterpret_cast<const char*>(content.data()), content.size()});
    // Set only once the write is through: after one that threw, the next save tries again even
    // with the same lists.
    Written = std::move(content);
}

} // namespace Quorvel::Game
