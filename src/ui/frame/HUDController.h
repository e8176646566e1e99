#pragma once

#include "host/assets/AssetHandle.h"
#include "host/scene/Node.h"
#include "ui/frame/HUDSectionView.h"
#include "ui/menus/MenuAttributes.h"

#include <map>

namespace Quorvel::Game {

class UICanvas;

/// The bars at the top and bottom of the screen, and the named things in them that rewards fly to.
class HUDController final : public Object
{
public:
    static constexpr std::array Sections{HUDSection::Top, HUDSection::Bottom};

    /// Starts loading the sections, unless it has already. HUDReadyEvent follows when the last has arrived.
    void Initialize(UICanvas& canvas, GameSystemProvider& systems);
    void Destroy();
    bool IsInitialized() const { return !_sections.empty(); }
    bool IsReady() const { return _isReady; }

    /// Skips the sections that have not arrived; they open themselves when they do.
    void ToggleSection(HUDSection sections, bool show);
    /// All of these give null for a section that has not arrived.
    HUDSectionView* GetSection(HUDSection section) const;
    template <class T>
    T* TryGetSection() const
    {
        for (const HUDSection section : Sections)
            if (auto* view = dynamic_cast<T*>(GetSection(section)))
                return view;
        return nullptr;
    }
    template <class T>
    bool IsSectionAvailable() const
    {
        return TryGetSection<T>() != nullptr;
    }

    void RegisterInteractiveElement(const std::string& name, Node& element) { _interactiveElementMap[name] = &element; }
    void UnregisterInteractiveElement(const std::string& name) { _interactiveElementMap.erase(name); }
    /// Null when the name is not registered or its node has gone.
    Node* TryGetNode(std::string_view name) const;
    template <class T>
    T* TryGetNode(std::string_view name) const
    {
        const Node* node = TryGetNode(name);
        return node ? node->GetComponent<T>() : nullptr;
    }

    /// These do nothing, or give the origin, for a name that is not registered.
    void ResourceRefresh(std::string_view resourceName) const;
    void AnimateResourceRefresh(std::string_view resourceName, bool fullQueuedRefresh = false) const;
    Vec2 GetIconPosition(std::string_view resourceName) const;

private:
    struct Section
    {
        AssetHandle Load;
        Handle<HUDSectionView> View;
    };

    void OnSectionLoaded(HUDSectionView* view, HUDSection section, GameSystemProvider& systems);
    void CheckAllSectionsLoaded();

    std::map<HUDSection, Section> _sections;
    std::map<std::string, Handle<Node>, std::less<>> _interactiveElementMap;
    bool _isReady = false;
};

} // namespace Quorvel::Game
