#pragma once

#include "host/base/Signal.h"

namespace Quorvel::Game {

/// A download in the background. It runs to its end whether or not anybody holds it.
class IDownloadJob
{
public:
    virtual ~IDownloadJob() = default;

    virtual bool IsJobComplete() const = 0;

    /// Raised once, on success and on failure, in a later frame than the one that started the job.
    Signal<IDownloadJob&> JobComplete;
};

} // namespace Quorvel::Game
