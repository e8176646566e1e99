/*
 * Sends a request, waits through the scheduler until it is done, then parses the body or logs what
 * went wrong. The job completes in either case.
 */
#include "content/downloads/DirectJSONDownloadJob.h"

#include "content/ContentFiles.h"
#include "core/log/GameLog.h"
#include "core/time/Scheduler.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger("DownloadJob", {1, 0.92f, 0.016f});

} // namespace

DirectJSONDownloadJob::DirectJSONDownloadJob(std::string name, std::string url)
    : _name(std::move(name)), _url(std::move(url)), _request(_url)
{
}

std::shared_ptr<DirectJSONDownloadJob> DirectJSONDownloadJob::Start(std::string name, std::string url)
{
    const std::shared_ptr<DirectJSONDownloadJob> job(new DirectJSONDownloadJob(std::move(name), std::move(url)));
    // The condition holds the job too, so it survives a caller who drops the returned pointer.
    Scheduler::ScheduleWhen({job, &DirectJSONDownloadJob::Complete}, Unowned([job] { return job->_request.IsDone(); }));
    return job;
}

void DirectJSONDownloadJob::Complete()
{
    // A request error goes before the status. The integer division gives 2 for 200 to 299, while
    // 404 gives 4 and leaves _data null.
    if (!_request.Error().empty()) {
        Logger.ER(_request.Error());
    } else if (_request.Status() / 100 != 2) {
        Logger.E("HTTP status {0} for {1}", _request.Status(), _url);
    } else {
        _data = ContentFiles::TryParse(_request.Body());
        if (!_data)
            Logger.E("No JSON in the answer for {0}", _url);
    }
    // Set before the signal, so listeners find the job complete and its data final.
    _isComplete = true;
    JobComplete(*this);
}

} // namespace Quorvel::Game
