#pragma once

namespace Quorvel::Host {

void RegisterSceneTypes();

} // namespace Quorvel::Host
