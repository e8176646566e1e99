/*
 * Ties a reusable list cell to its data, view, models and game events. Initializing stores the
 * view, the data and an index; registering announces the cell through the view and sets a flag.
 * Binders and event subscriptions gather in two separate lists: unregistering ends the
 * subscriptions, while a binder stays until its source id is unbound or the cell is destroyed.
 */
#include "ui/menus/BaseMenuCell.h"

#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/menus/BaseMenuView.h"

#include <optional>
#include <utility>

namespace Quorvel::Game {

void BaseMenuCell::Describe(Type<BaseMenuCell>& type)
{
    type.Base<BaseUIUnitView>();
}

void BaseMenuCell::Initialize(BaseMenuView* view, const CellData& data)
{
    _baseView = view;
    InitializeWithoutView(data);
}

void BaseMenuCell::InitializeWithoutView(const CellData& data)
{
    _baseData = data;
    const std::optional<int> index = data.Index();
    // Without an index in the data, the sibling position is read once here; moving the node later
    // does not update it.
    _baseCellDataIndex = index ? *index : GetNode().SiblingIndex();
    _isInitialized = true;
}

void BaseMenuCell::InitializeAndRegister(BaseMenuView* view, const CellData& data)
{
    // Registration comes first, so an Initialize override runs on a cell that has already joined
    // the view. A reused cell still registered with the same view skips it.
    if (_baseView != view || !_isRegistered)
        Register(view);
    Initialize(view, data);
}

void BaseMenuCell::Register(BaseMenuView* view)
{
    if (!view)
        return;
    // The view is not stored here, so the overload without arguments has one to use only after
    // Initialize.
    view->RegisterCell(*this);
    _isRegistered = true;
}

void BaseMenuCell::Register()
{
    Register(_baseView);
}

void BaseMenuCell::Unregister(BaseMenuView* view)
{
    if (view) {
        view->UnregisterCell(*this);
        _isRegistered = false;
    }
    // Runs for a null view too.
    UnsubscribeFromAllGameEvents();
    OnUnregistered();
}

void BaseMenuCell::Unregister()
{
    Unregister(_baseView);
}

void BaseMenuCell::BindTo(ModelBase& model, int sourceId)
{
    // Erasing the old binder destroys it, and its destructor detaches it from its model.
    Unbind(sourceId);
    _binders.push_back(BindingEngine::InitializeGeneric(*this, model, sourceId));
}

void BaseMenuCell::Unbind(int sourceId)
{
    std::erase_if(_binders, [&](const auto& binder) { return binder->Index() == sourceId; });
}

void BaseMenuCell::OnDestroy()
{
    for (const auto& binder : _binders)
        binder->Unbind();
}

void BaseMenuCell::AddSystemProviderReference(GameSystemProvider& systems)
{
    _systemProvider = &systems;
    SystemProviderReady();
}

LocalizationManager* BaseMenuCell::GetLocalizationManager() const
{
    return _systemProvider ? &_systemProvider->GetLocalization() : nullptr;
}

void BaseMenuCell::SubscribeToGameEvent(const EventSubscription& subscription)
{
    if (EventQueue::Subscribe(subscription))
        _eventSubscriptions.push_back(subscription);
}

void BaseMenuCell::UnsubscribeFromAllGameEvents()
{
    // The member is emptied before the loop, so changes to it meanwhile cannot disturb the
    // iteration.
    for (const EventSubscription& subscription : std::exchange(_eventSubscriptions, {}))
        EventQueue::Unsubscribe(subscription);
}

void BaseMenuCell::SetLabel(Label* label, const FormatArg& text)
{
    if (label)
        label->SetText(text.ToString());
}

} // namespace Quorvel::Game
