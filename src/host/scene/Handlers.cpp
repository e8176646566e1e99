/*
 * Calls the methods bound to a control's event, reads such a list from a screen file and redirects
 * its targets through a remap.
 */
#include "host/scene/Handlers.h"

#include "host/base/TypeInfo.h"
#include "host/scene/SceneBuilder.h"

namespace Quorvel::Host {

// Each target is tested just before its own call, so one that an earlier handler destroyed is
// skipped.
void Handlers::operator()(const Value& value) const
{
    // A handler may destroy the control that holds this list.
    for (const Call& call : std::vector(_calls))
        if (call.Target)
            call.Method->Invoke(*call.Target, {call.Argument.IsEmpty() ? &value : &call.Argument, 1});
}

Handlers FieldCodec<Handlers>::Read(const FieldSource& source)
{
    const auto* inFile = dynamic_cast<const SceneBuilder::Source*>(&source);
    if (!inFile)
        source.Fail("only a screen file can name handlers");
    return inFile->AsHandlers();
}

void FieldCodec<Handlers>::Remap(Handlers& handlers, const ObjectRemap& remap)
{
    for (Handlers::Call& call : handlers._calls)
        FieldCodec<Handle<Component>>::Remap(call.Target, remap);
}

} // namespace Quorvel::Host
