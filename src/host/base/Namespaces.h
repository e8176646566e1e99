#pragma once

// Each layer sees the names of the layers below it.
namespace Quorvel::Host {
}

namespace Quorvel::Core {
using namespace Host;
}

namespace Quorvel::Game {
using namespace Core;
}
