#pragma once

#include "host/base/Delegate.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace Quorvel::Host {

/// Replaces files whole or not at all, as Files::WriteAtomically does, or removes them, on a thread of its own: a frame
/// that saves never waits for the disk. Writes land one at a time, in the order they were asked for. Newer bytes for a
/// file whose write has not begun take its place, at the back of the queue, and so does its removal. Everything but the
/// thread itself runs on the main thread.
class FileWriter : public Object
{
public:
    /// Told on the main thread once the bytes are on the disk (null), or why they are not.
    using Done = Delegate<void(const std::system_error* failure)>;
    /// Stands for fsync: takes the open file, and returns 0 once its bytes are on the disk, or -1 with errno set.
    using Sync = std::function<int(int descriptor)>;

    explicit FileWriter(Sync sync);
    /// Finishes every write asked for.
    ~FileWriter() override;

    /// The game's writer, which tells the outcomes at the start of each frame's asset stage.
    static FileWriter& Shared();
    /// Finishes the game's writes, if it has a writer: before the data folder is let go, or a file read back as a
    /// whole.
    static void FinishShared();
    /// Finishes the game's writes of that file, and tells the outcomes in hand: before it is read from the disk itself.
    /// The other files' writes go on meanwhile.
    static void FinishShared(const std::filesystem::path& path);
    /// The bytes the file will hold once the game's writes are done, and otherwise what it holds now: nothing once it
    /// is to be removed.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    /// For a test, before the game's first write: its writer syncs with this until the globals are reset.
    static void SetGameSync(Sync sync);

    /// A write replaced before it began is dropped with its `done`: the newer one tells for the file.
    void Write(std::filesystem::path path, std::string bytes, Done done = nullptr);
    /// Removes the file in its turn, so that no write asked for earlier brings it back. A missing file is no failure.
    void Remove(std::filesystem::path path, Done done = nullptr);
    /// What the newest write asked for the file and not yet done leaves in it: no bytes for a removal. Null when none
    /// waits.
    std::optional<std::optional<std::string>> Pending(const std::filesystem::path& path) const;
    /// Tells the outcomes of the writes done since last time.
    void Deliver();
    /// Waits for every write asked for, then tells their outcomes.
    void Finish();
    /// Waits for the writes asked for the file, then tells the outcomes of those done.
    void Finish(const std::filesystem::path& path);

private:
    struct Job
    {
        std::filesystem::path Path;
        /// None for a removal.
        std::optional<std::string> Bytes;
        Done WhenDone;
    };
    struct Outcome
    {
        Done WhenDone;
        std::optional<std::system_error> Failure;
    };

    void Ask(Job job);
    /// Until nothing that `waiting` tells of is queued or in hand, and what a caller does on hearing asks no more.
    void FinishWhile(const std::function<bool(const Job& job)>& waiting);
    void Serve(const std::stop_token& stop);

    const Sync _sync;
    mutable std::mutex _lock;
    std::condition_variable_any _queued;
    std::condition_variable _idle;
    std::deque<Job> _queue;
    /// What the thread has in hand: read by the main thread, changed only with the lock held.
    std::optional<Job> _writing;
    std::vector<Outcome> _done;
    /// Started by the first write. Last, so that it stops first.
    std::jthread _thread;
};

} // namespace Quorvel::Host
