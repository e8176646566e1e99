#pragma once

#include "host/base/Handle.h"

#include <string_view>
#include <vector>

namespace Quorvel::Host {
struct BindingInfo;
}

namespace Quorvel::Core {
class ModelBase;
}

namespace Quorvel::Game {

/// Keeps the `BindTo` setters of a view or cell in step with the `Property` values of a model, until it is unbound or
/// destroyed. It keeps neither alive.
class BindingEngine : public Object
{
public:
    /// Serves the destination's bindings that have this source id.
    BindingEngine(Object& destination, ModelBase& source, int sourceId);
    ~BindingEngine() override;

    static std::unique_ptr<BindingEngine> InitializeGeneric(Object& destination, ModelBase& source, int sourceId = 0);

    int Index() const { return _index; }
    /// In the order the bindings were described.
    void PullInitialValues();
    void Unbind();

private:
    void OnPropertyChanged(ModelBase& source, std::string_view name);
    void SetPropertyValue(const BindingInfo& binding) const;

    Handle<Object> _destination;
    Handle<ModelBase> _source;
    std::vector<const BindingInfo*> _bindings;
    int _index;
};

} // namespace Quorvel::Game
