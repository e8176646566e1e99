#pragma once

namespace Quorvel::Host {

void RegisterUITypes();

} // namespace Quorvel::Host
