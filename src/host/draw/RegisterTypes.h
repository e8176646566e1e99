#pragma once

namespace Quorvel::Host {

void RegisterDrawTypes();

} // namespace Quorvel::Host
