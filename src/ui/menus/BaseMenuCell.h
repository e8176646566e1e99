#pragma once

#include "content/localization/BaseUIUnitView.h"
#include "core/events/EventSubscription.h"
#include "host/scene/Node.h"
#include "ui/menus/BindingEngine.h"
#include "ui/menus/CellData.h"

namespace Quorvel::Host {
class Label;
}

namespace Quorvel::Game {

class BaseMenuView;
class GameSystemProvider;

/// One element of a list. While it is registered with a view, the view's menu answers its events and its `BindTo`
/// setters follow the menu's changes. It gets no initial values from them: it starts from its data. Cells are reused.
class BaseMenuCell : public BaseUIUnitView
{
public:
    static void Describe(Type<BaseMenuCell>& type);

    BaseMenuCell() = default;
    BaseMenuCell(const BaseMenuCell&) = delete;

    /// Override it to fill the widgets, calling this first.
    virtual void Initialize(BaseMenuView* view, const CellData& data);
    /// The one to override in a cell that never joins a view.
    virtual void InitializeWithoutView(const CellData& data);
    void InitializeAndRegister(BaseMenuView* view, const CellData& data);
    /// The list was updated and kept this cell's item.
    void Refresh() { OnRefreshed(); }
    virtual void Unload() { _isInitialized = false; }

    /// Does nothing without a view.
    void Register(BaseMenuView* view);
    void Register();
    /// Also ends the cell's game-event subscriptions.
    void Unregister(BaseMenuView* view);
    void Unregister();
    bool IsRegistered() const { return _isRegistered; }
    bool IsInitialized() const { return _isInitialized; }

    const CellData& BaseData() const { return _baseData; }
    /// The index that came with the data, else the cell's place among its siblings when it got it.
    int CellDataIndex() const { return _baseCellDataIndex; }
    void SetCellDataIndex(int index) { _baseCellDataIndex = index; }

    /// Replaces an earlier binding with the same source id.
    void BindTo(ModelBase& model, int sourceId);
    void Unbind(int sourceId);
    void AddSystemProviderReference(GameSystemProvider& systems);
    LocalizationManager* GetLocalizationManager() const override;

protected:
    /// The cell's memory may be freed frames later: no model reaches it meanwhile.
    void OnDestroy() override;
    virtual void OnRefreshed() {}
    virtual void OnUnregistered() {}

    /// The subscription lasts until the cell is unregistered.
    void SubscribeToGameEvent(const EventSubscription& subscription);
    template <class Cell, class Event>
    void SubscribeToGameEvent(void (Cell::*handler)(Event&))
    {
        SubscribeToGameEvent(EventSubscription::To<std::remove_const_t<Event>>({static_cast<Cell*>(this), handler}));
    }
    void UnsubscribeFromAllGameEvents();

    /// Does nothing without a label.
    static void SetLabel(Label* label, const FormatArg& text);

    BaseMenuView* BaseView() const { return _baseView; }
    /// Null until the cell is registered or is handed one.
    GameSystemProvider* GetSystemProvider() const { return _systemProvider; }

private:
    Handle<BaseMenuView> _baseView;
    CellData _baseData;
    int _baseCellDataIndex = 0;
    GameSystemProvider* _systemProvider = nullptr;
    std::vector<std::unique_ptr<BindingEngine>> _binders;
    std::vector<EventSubscription> _eventSubscriptions;
    bool _isInitialized = false;
    bool _isRegistered = false;
};

} // namespace Quorvel::Game
