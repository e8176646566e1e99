#pragma once

namespace Quorvel::Host {

void RegisterMotionTypes();

} // namespace Quorvel::Host
