#pragma once

#include "ui/menus/BaseGameMenu.h"

#include <map>

namespace Quorvel::Game {

struct PageLoaded;

/// The base of the full-screen pages, of which one is current at a time.
class BaseMenuPage : public BaseGameMenu
{
public:
    using StateInfo = std::map<std::string, std::string>;

    static void Describe(Type<BaseMenuPage>& type);

    /// When set, the top bar calls it on every load of the page in place of its own back-button rule.
    virtual Action<const PageLoaded&> CustomBackButtonHandler() { return {}; }
    bool CustomBackButtonHandling() { return static_cast<bool>(CustomBackButtonHandler()); }
    /// What requirements can ask about the page's state.
    virtual std::string CurrentSubpageName() const { return {}; }
    virtual StateInfo AdditionalStateInfo() const { return {}; }
    virtual bool AllowQueuedPopups() const { return true; }
    virtual bool CanBeReopened() const { return false; }

    /// The page was asked for while it is the current one.
    void Reopen();
    /// Moves the view among the other pages' views; -1 is in front of all.
    void Reorder(int newSiblingIndex);
    std::optional<int> TryGetSiblingIndex() const;

    Signal<> OnPageLoaded;

protected:
    /// An override calls this too.
    void OnViewLoaded() override { OnPageLoaded(); }
    virtual void OnReopen() {}
};

} // namespace Quorvel::Game
