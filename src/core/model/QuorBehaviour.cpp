/*
 * Tells the host's type description that Component is the base.
 */
#include "core/model/QuorBehaviour.h"

#include "host/base/Type.h"

namespace Quorvel::Core {

void QuorBehaviour::Describe(Type<QuorBehaviour>& type)
{
    type.Base<Component>();
}

} // namespace Quorvel::Core
