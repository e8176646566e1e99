/*
 * Queues file writes and removals on the main thread and carries them out one at a time on a
 * second thread. Write and Remove both go through Ask into `_queue`; Serve moves the front job to
 * `_writing`, works on the disk without the lock, then leaves the outcome in `_done` for Deliver
 * to tell. `_lock` guards all three, so the main thread can ask, look up and wait while a write is
 * under way.
 */
#include "host/device/FileWriter.h"

#include "host/base/Files.h"
#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/scene/Engine.h"

#include <unistd.h>

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace Quorvel::Host {

namespace {

struct GameSync
{
    // GameWriter takes this when it is made, so a later change would not reach it; SetGameSync
    // refuses one.
    FileWriter::Sync Sync = fsync;
};

class GameWriter final : public FileWriter
{
public:
    GameWriter() : FileWriter(Global<GameSync>().Sync) { Engine::At(Stage::Assets) += {this, &FileWriter::Deliver}; }
};

} // namespace

FileWriter::FileWriter(Sync sync) : _sync(std::move(sync)) {}

FileWriter::~FileWriter()
{
    // Comes before the members go, since the jobs left still need the queue and the thread.
    Finish();
}

FileWriter& FileWriter::Shared()
{
    return Global<GameWriter>();
}

void FileWriter::FinishShared()
{
    if (GameWriter* writer = ExistingGlobal<GameWriter>())
        writer->Finish();
}

void FileWriter::FinishShared(const std::filesystem::path& path)
{
    if (GameWriter* writer = ExistingGlobal<GameWriter>())
        writer->Finish(path);
}

std::optional<std::string> FileWriter::Read(const std::filesystem::path& path)
{
    // The outer optional tells whether a job waits; the inner one is empty for a removal, so a
    // file about to be removed reads as missing while it is still on the disk.
    if (const GameWriter* writer = ExistingGlobal<GameWriter>())
        if (std::optional<std::optional<std::string>> bytes = writer->Pending(path))
            return *std::move(bytes);
    return Files::Read(path);
}

void FileWriter::SetGameSync(Sync sync)
{
    if (ExistingGlobal<GameWriter>())
        throw std::logic_error("The game's writer has begun with another sync.");
    Global<GameSync>().Sync = std::move(sync);
}

void FileWriter::Write(std::filesystem::path path, std::string bytes, Done done)
{
    Ask({std::move(path), std::move(bytes), std::move(done)});
}

void FileWriter::Remove(std::filesystem::path path, Done done)
{
    Ask({std::move(path), std::nullopt, std::move(done)});
}

void FileWriter::Ask(Job job)
{
    {
        const std::scoped_lock hold(_lock);
        // A job already in `_writing` is not in the queue and runs to its end. With A and B
        // queued, new bytes for A leave B, A.
        std::erase_if(_queue, [&job](const Job& waiting) { return waiting.Path == job.Path; });
        _queue.push_back(std::move(job));
    }
    if (!_thread.joinable())
        _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    _queued.notify_one();
}

std::optional<std::optional<std::string>> FileWriter::Pending(const std::filesystem::path& path) const
{
    const std::scoped_lock hold(_lock);
    // The queue comes before `_writing`: a queued job for the same path was asked for later than
    // the one in hand.
    const auto newest = std::ranges::find(_queue | std::views::reverse, path, &Job::Path);
    if (newest != (_queue | std::views::reverse).end())
        return newest->Bytes;
    if (_writing && _writing->Path == path)
        return _writing->Bytes;
    return std::nullopt;
}

void FileWriter::Deliver()
{
    std::vector<Outcome> done;
    {
        const std::scoped_lock hold(_lock);
        // Taken out under the lock but told without it, because a callback may call Write, which
        // takes the lock again.
        done.swap(_done);
    }
    for (const Outcome& outcome : done)
        Guarded([&outcome] { outcome.WhenDone(outcome.Failure ? &*outcome.Failure : nullptr); });
}

void FileWriter::Finish()
{
    FinishWhile([](const Job&) { return true; });
}

void FileWriter::Finish(const std::filesystem::path& path)
{
    FinishWhile([&path](const Job& job) { return job.Path == path; });
}

void FileWriter::FinishWhile(const std::function<bool(const Job& job)>& waiting)
{
    // What a caller does on hearing may ask for more.
    for (;;) {
        {
            std::unique_lock lock(_lock);
            _idle.wait(lock,
                       [&] { return std::ranges::none_of(_queue, waiting) && !(_writing && waiting(*_writing)); });
            // Outcomes of other files count too, so finishing one path also tells theirs.
            if (_done.empty())
                return;
        }
        Deliver();
    }
}

void FileWriter::Serve(const std::stop_token& stop)
{
    std::unique_lock lock(_lock);
    // Once a stop is requested the wait returns whether the queue holds anything, so jobs left are
    // still done before the thread ends.
    while (_queued.wait(lock, stop, [this] { return !_queue.empty(); })) {
        // Moved within one hold of the lock, or Pending and FinishWhile could miss the job between
        // the two places.
        _writing = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        std::optional<std::system_error> failure;
        try {
            if (_writing->Bytes)
                Files::WriteAtomically(_writing->Path, *_writing->Bytes, _sync);
            else if (std::error_code error; !std::filesystem::remove(_writing->Path, error) && error)
                throw std::system_error(error, "Cannot remove " + _writing->Path.string());
        } catch (const std::system_error& error) {
            failure = error;
        } catch (const std::exception& error) {
            // Done takes a system_error, so other exceptions are wrapped in one.
            failure.emplace(std::make_error_code(std::errc::io_error),
                            "Cannot write " + _writing->Path.string() + ": " + error.what());
        }
        lock.lock();
        // Added under the same lock that clears `_writing`, so a waiter that finds nothing in hand
        // also finds the outcome.
        _done.push_back({std::move(_writing->WhenDone), std::move(failure)});
        _writing.reset();
        _idle.notify_all();
    }
}

} // namespace Quorvel::Host
