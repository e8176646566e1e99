/*
 * Copies a model's property values into the setters described for a view or cell, matched by name.
 * The constructor collects the destination's bindings for one source id and subscribes to the
 * model. Change notifications and PullInitialValues both end in SetPropertyValue, which reads the
 * current value through the type registry.
 */
#include "ui/menus/BindingEngine.h"

#include "core/log/GameLog.h"
#include "core/model/ModelBase.h"
#include "host/base/TypeInfo.h"

#include <algorithm>

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<BindingEngine>({1, 0, 0.57f});

} // namespace

BindingEngine::BindingEngine(Object& destination, ModelBase& source, int sourceId)
    : _destination(&destination), _source(&source), _index(sourceId)
{
    for (const BindingInfo* binding : TypeRegistry::Of(destination).Bindings()) {
        if (binding->SourceId != sourceId)
            continue;
        // A second binding of one property takes the first one's place.
        const auto earlier = std::ranges::find(_bindings, binding->Name, &BindingInfo::Name);
        // The replacement keeps the earlier slot: Title, Count, Title ends as the second Title
        // followed by Count.
        if (earlier == _bindings.end())
            _bindings.push_back(binding);
        else
            *earlier = binding;
    }
    // With no matching bindings there is no subscription.
    if (!_bindings.empty())
        source.PropertyChanged += {this, &BindingEngine::OnPropertyChanged};
}

BindingEngine::~BindingEngine()
{
    Unbind();
}

std::unique_ptr<BindingEngine> BindingEngine::InitializeGeneric(Object& destination, ModelBase& source, int sourceId)
{
    return std::make_unique<BindingEngine>(destination, source, sourceId);
}

void BindingEngine::PullInitialValues()
{
    for (const BindingInfo* binding : _bindings)
        if (binding->PullInitialValues)
            SetPropertyValue(*binding);
}

void BindingEngine::Unbind()
{
    // Only the subscription ends. The source stays set, so PullInitialValues would still write
    // values, and the destructor can repeat this call without effect.
    if (_source)
        _source->PropertyChanged.RemoveAll(this);
}

void BindingEngine::OnPropertyChanged(ModelBase&, std::string_view name)
{
    // Changes to properties without a binding here are ignored.
    if (const auto binding = std::ranges::find(_bindings, name, &BindingInfo::Name); binding != _bindings.end())
        SetPropertyValue(**binding);
}

void BindingEngine::SetPropertyValue(const BindingInfo& binding) const
{
    if (!_source || !_destination)
        return;
    const FieldInfo* property = TypeRegistry::Of(*_source).FindProperty(binding.Name);
    if (!property) {
        Logger.W("Couldn't read value from property {0}. Property is null.", binding.Name);
        return;
    }
    const Value value = property->Get(*_source);
    binding.Invoke(*_destination, {&value, 1});
}

} // namespace Quorvel::Game
