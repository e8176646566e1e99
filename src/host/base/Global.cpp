/*
 * Keeps a stack of destroy functions, one pushed for each global made, and unwinds it on reset.
 */
#include "host/base/Global.h"

#include <vector>

namespace Quorvel::Host {

namespace {

std::vector<void (*)()>& Destroyers()
{
    static std::vector<void (*)()> destroyers;
    return destroyers;
}

} // namespace

void Detail::AtReset(void (*destroy)())
{
    Destroyers().push_back(destroy);
}

void ResetGlobals()
{
    while (!Destroyers().empty()) {
        // Popped before it is called, because a destructor may make a global again and push onto
        // this list, which could also move its storage.
        const auto destroy = Destroyers().back();
        Destroyers().pop_back();
        destroy();
    }
}

} // namespace Quorvel::Host
