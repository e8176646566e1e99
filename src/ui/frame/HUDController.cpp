/*
 * Loads the HUD sections separately and keeps one entry for each in _sections, which also serves
 * as the sign that loading has begun. Each view is initialized and opened as it arrives, and the
 * one that completes the set raises HUDReadyEvent. Apart from that, nodes registered by name are
 * kept in a second map, through which the resource methods find the cell to refresh or the
 * position to fly to.
 */
#include "ui/frame/HUDController.h"

#include "content/assets/Assets.h"
#include "core/events/EventQueue.h"
#include "core/utility/Format.h"
#include "ui/frame/UICanvas.h"
#include "ui/widgets/resources/PlayerResourceCell.h"

#include <algorithm>
#include <utility>

namespace Quorvel::Game {

void HUDController::Initialize(UICanvas& canvas, GameSystemProvider& systems)
{
    if (IsInitialized())
        return;
    // The entries exist before their views do, so a second Initialize during loading returns
    // early. The callback holds `systems` by reference, so it must outlive the loads.
    for (const HUDSection section : Sections)
        _sections[section].Load = Assets::Instantiate<HUDSectionView>(
            Format("UI.HUD.{0}", EnumName(section)),
            {this, [this, section, &systems](HUDSectionView* view) { OnSectionLoaded(view, section, systems); }},
            &canvas.GetLayer(UILayer::HUD));
}

void HUDController::OnSectionLoaded(HUDSectionView* view, HUDSection section, GameSystemProvider& systems)
{
    const Handle<HUDSectionView> loaded = _sections[section].View = view;
    loaded->Initialize(*this, systems);
    loaded->Open();
    CheckAllSectionsLoaded();
}

void HUDController::CheckAllSectionsLoaded()
{
    // A section counts only once its view is set: with Top loaded and Bottom still on its way,
    // this is false and no event is raised.
    _isReady = std::ranges::all_of(Sections, [this](HUDSection section) { return GetSection(section) != nullptr; });
    if (_isReady)
        EventQueue::CallEvent(HUDReadyEvent());
}

void HUDController::Destroy()
{
    _isReady = false;
    // The map is emptied before the views are destroyed, so IsInitialized is already false by then
    // and Initialize can start afresh.
    for (const auto& [name, section] : std::exchange(_sections, {})) {
        // A section without a view has only its load to give up.
        if (section.View)
            section.View->DestroySelf();
        else
            section.Load.Release();
    }
}

void HUDController::ToggleSection(HUDSection sections, bool show)
{
    for (const HUDSection section : Sections) {
        HUDSectionView* view = GetSection(section);
        // The argument is a set of bits, so one call can name several sections; those that share
        // no bit with it keep their state.
        if (!view || (static_cast<int>(sections) & static_cast<int>(section)) == 0)
            continue;
        if (show)
            view->Open();
        else
            view->Close();
    }
}

HUDSectionView* HUDController::GetSection(HUDSection section) const
{
    const auto found = _sections.find(section);
    return found == _sections.end() ? nullptr : found->second.View.Get();
}

Node* HUDController::TryGetNode(std::string_view name) const
{
    // The map compares with std::less<>, so a string_view can be looked up without building a
    // string.
    const auto found = _interactiveElementMap.find(name);
    return found == _interactiveElementMap.end() ? nullptr : found->second.Get();
}

void HUDController::ResourceRefresh(std::string_view resourceName) const
{
    if (auto* cell = TryGetNode<PlayerResourceCell>(resourceName))
        cell->Refresh(false, false);
}

void HUDController::AnimateResourceRefresh(std::string_view resourceName, bool fullQueuedRefresh) const
{
    if (auto* cell = TryGetNode<PlayerResourceCell>(resourceName))
        cell->AnimateCellRefresh(fullQueuedRefresh);
}

Vec2 HUDController::GetIconPosition(std::string_view resourceName) const
{
    const Node* node = TryGetNode(resourceName);
    return node ? node->WorldPosition() : Vec2(0);
}

} // namespace Quorvel::Game
