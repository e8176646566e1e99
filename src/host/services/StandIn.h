#pragma once

#include "host/base/Namespaces.h"

#include <string_view>

namespace Quorvel::Host {

class Node;

/// What the desktop's test purchases and placeholder videos share. They invent receipts and rewards, so with a server
/// they work only in a debug run.
namespace StandIn {

void SetServerInUse(bool inUse);
bool IsAllowed();

/// Builds a screen file over the whole game. It outlasts a reload, as a platform's own sheet would.
Node& Show(std::string_view address);

} // namespace StandIn
} // namespace Quorvel::Host
