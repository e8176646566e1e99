#pragma once

#include "core/model/QuorBehaviour.h"

namespace Quorvel::Game {

class LocalizationManager;
class LocalizedLabel;

/// The base of menu views, cells and HUD sections, which get the game's systems later than they are created. It keeps
/// their labels waiting until then.
class BaseUIUnitView : public QuorBehaviour
{
public:
    static void Describe(Type<BaseUIUnitView>& type);

    /// Null until the unit has its systems.
    virtual LocalizationManager* GetLocalizationManager() const = 0;
    bool IsLocalizationAvailable() const { return GetLocalizationManager() != nullptr; }

    /// Now if it can, else at SystemProviderReady.
    void TryLocalizeLabel(LocalizedLabel& label);
    /// For the menu framework, once it has handed the unit its systems. An override calls this one.
    virtual void SystemProviderReady();

private:
    std::vector<Handle<LocalizedLabel>> _localizedLabels;
};

} // namespace Quorvel::Game
