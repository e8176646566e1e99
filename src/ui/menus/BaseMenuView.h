#pragma once

#include "content/localization/BaseUIUnitView.h"
#include "core/containers/IndexedDataPackage.h"
#include "host/base/Signal.h"
#include "host/scene/Node.h"
#include "ui/menus/BindingEngine.h"

namespace Quorvel::Host {
class Animator;
class CanvasGroup;
class Label;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class AnimationEventListener;
class BackgroundFader;
class BaseMenu;
class BaseMenuCell;
class UIController;

/// The component on the root of a menu's screen file. It shows the menu's properties and raises events for it, and
/// calls no game logic. Its animator has the flag "IsOpen" and raises the int events 0 (opened) and 1 (closed).
class BaseMenuView : public BaseUIUnitView
{
public:
    static void Describe(Type<BaseMenuView>& type);

    BaseMenuView() = default;
    BaseMenuView(const BaseMenuView&) = delete;

    /// Closes the menu. A close button can name it: onClick="Close".
    void Close();
    /// Binds the `BindTo` setters with this source id to a further model.
    void AddBinder(ModelBase& model, int sourceId);
    void PullInitialBindingValues();
    /// Off lets touches through to what lies below.
    void ToggleInteractability(bool interactable);

    /// For cells: wires one to the menu, or unwires it. Registering twice counts once.
    void RegisterCell(BaseMenuCell& cell) { OnCellAddedTriggered(cell); }
    void UnregisterCell(BaseMenuCell& cell) { OnCellRemovedTriggered(cell); }

    LocalizationManager* GetLocalizationManager() const override;

    Signal<BaseMenuCell&> OnCellAddedTriggered;
    Signal<BaseMenuCell&> OnCellRemovedTriggered;

protected:
    /// Hides the view until it is opened. An override calls this first.
    void OnCreate() override;
    void OnHidden() override;
    /// The view's memory may be freed frames later: no model reaches it meanwhile.
    void OnDestroy() override;

    virtual void OnBeforeInitialValuesPulled() {}
    virtual void OnPostInitialize() {}
    /// The open animation has ended.
    virtual void OnOpen() {}
    /// The close animation has ended; the view is about to go.
    virtual void OnClose() {}

    UIController* GetUIController() const { return _uiController; }

    /// Does nothing without a label.
    static void SetLabel(Label* label, const FormatArg& text);

    template <class Container, class List>
    static void SetList(const Container& container, const List& list)
    {
        container->UpdateList(list);
    }
    /// An absent list changes nothing.
    template <class Container, class List>
    static void SetList(const Container& container, const std::optional<List>& list)
    {
        if (list)
            container->UpdateList(*list);
    }
    /// Equal items get a cell each.
    template <class Container, class Item>
    static void SetListIndexed(const Container& container, const std::vector<Item>& list)
    {
        std::vector<IndexedDataPackage<Item>> packages;
        for (const Item& item : list)
            packages.push_back({static_cast<int>(packages.size()), item});
        container->UpdateList(packages);
    }
    template <class Container, class Item>
    static void SetListIndexed(const Container& container, const Item& item, int count)
    {
        if (count > 0)
            SetListIndexed(container, std::vector<Item>(count, item));
    }

    /// Unless the file says otherwise: the one on the view's node, and the first fader under it.
    Handle<Animator> _animator;
    Handle<BackgroundFader> _backgroundFader;

private:
    friend class BaseMenu;

    void Initialize(std::shared_ptr<BaseMenu> controller, UIController& uiController);
    void Open();
    bool HasBeenOpened() const { return _hasBeenOpened; }
    bool IsShowing() const;
    void StartClosing();
    void SetOpen(bool open);
    void OnAnimationComplete(int code);
    void FinishClosing();
    void LoseFocus();
    void GrabFocus();
    void UnbindDataBinders();
    void DestroySelf();

    /// The view keeps its menu alive through the close animation.
    std::shared_ptr<BaseMenu> _controller;
    UIController* _uiController = nullptr;
    std::vector<std::unique_ptr<BindingEngine>> _binders;
    Handle<CanvasGroup> _interactionEnabler;
    Handle<AnimationEventListener> _animationEventListener;
    bool _hasBeenOpened = false;
    bool _finishedClosing = false;
};

} // namespace Quorvel::Game
