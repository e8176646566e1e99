#pragma once

namespace Quorvel::Core {

void RegisterCoreTypes();

} // namespace Quorvel::Core
