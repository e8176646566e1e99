#pragma once

#include "host/base/FieldCodec.h"
#include "host/scene/Component.h"

namespace Quorvel::Host {

struct MethodInfo;

/// The methods that a screen file names for one event of a control: onClick="OnPlay; #Tabs.Select(2)".
class Handlers
{
public:
    struct Call
    {
        Handle<Component> Target;
        const MethodInfo* Method = nullptr;
        /// Empty unless the file gave one.
        Value Argument;
    };

    Handlers() = default;
    explicit Handlers(std::vector<Call> calls) : _calls(std::move(calls)) {}

    /// The value goes to each method that takes an argument and was given none in the file.
    void operator()(const Value& value = {}) const;
    bool IsEmpty() const { return _calls.empty(); }

private:
    friend struct FieldCodec<Handlers>;

    std::vector<Call> _calls;
};

template <>
struct FieldCodec<Handlers>
{
    static Handlers Read(const FieldSource& source);
    static void Remap(Handlers& handlers, const ObjectRemap& remap);
};

} // namespace Quorvel::Host
