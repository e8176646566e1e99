#pragma once

#include "core/model/QuorBehaviour.h"

namespace Quorvel::Game {

class BaseUIUnitView;

/// Replaces the English text of the label on its node with the translation, if the player's language has one. A label
/// gets one by having a key: `<Label key="Title" text="Settings"/>`.
class LocalizedLabel : public QuorBehaviour
{
public:
    static void Describe(Type<LocalizedLabel>& type);

    /// "ShopMenu.Title" inside a ShopMenuView; "Common.Title" for a global key.
    std::string LocalizationKey() const;
    void Localize();

    bool AutoTranslates() const { return !_disableAutoTranslate; }
    /// For a label whose text the screen sets itself.
    void DisableAutoTranslate() { _disableAutoTranslate = true; }

protected:
    void OnCreate() override;

private:
    std::string MenuName() const;

    Handle<BaseUIUnitView> _menuComponent;
    bool _isGlobalKey = false;
    /// Empty unless the file overrides the view's.
    std::string _menuName;
    std::string _labelKey;
    bool _disableAutoTranslate = false;
};

} // namespace Quorvel::Game
