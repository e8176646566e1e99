#pragma once

namespace Quorvel::Host {

/// Describes every host class to the type registry and adds the host's asset loaders. Harmless to call again.
void RegisterTypes();

} // namespace Quorvel::Host
