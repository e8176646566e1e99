// These go over whatever is registered and shipped, so a new screen is covered without a line here.

#include "host/base/TypeInfo.h"
#include "host/scene/SceneFile.h"
#include "support/game/GameTest.h"
#include "ui/frame/HUDSectionView.h"
#include "ui/menus/BaseMenu.h"
#include "ui/menus/BaseMenuCell.h"
#include "ui/menus/BaseMenuView.h"
#include "ui/menus/MenuMetadataCache.h"

#include <set>

namespace Quorvel::Game {
namespace {

/// The classes derived from T that can be created.
template <class T>
std::vector<const TypeInfo*> ClassesOf()
{
    // The list is a local vector, so erasing from it leaves the registry as it was.
    std::vector<const TypeInfo*> classes = TypeRegistry::All();
    std::erase_if(classes, [](const TypeInfo* type) {
        // Classes that tests describe for themselves have no files.
        return !type->IsA<T>() || !type->CanCreate() || type->FullName().find("anonymous") != std::string::npos;
    });
    return classes;
}

// Compares direct bases only, and over the unfiltered registry, so a subclass that cannot be
// created counts too.
bool HasSubclass(const TypeInfo& type)
{
    return std::ranges::count(TypeRegistry::All(), &type, &TypeInfo::Base) > 0;
}

// Searches every registered type, not just menus, so a match on the name alone is enough.
bool SomeModelHas(const std::string& property)
{
    return std::ranges::any_of(TypeRegistry::All(), [&](const TypeInfo* type) { return type->FindProperty(property); });
}

class ScreenFilesTest : public GameTest
{
protected:
    /// Null, with a failure, when the file is missing or bad.
    static Node* Build(const std::string& address)
    {
        // InstantiateNow hands back a reference, so a missing file shows as a throw. The pointer
        // then keeps its null, and callers must test it.
        Node* root = nullptr;
        EXPECT_NO_THROW(root = &AssetStore::InstantiateNow(address, &Engine::Root())) << address;
        return root;
    }

    // A handler may take fewer parameters than its event gives: none against one passes, two
    // against one fails.
    void NoteRules(const std::vector<EventDelegateCache>& rules)
    {
        for (const auto& [event, handler] : rules) {
            EXPECT_LE(handler->Parameters.size(), event->Parameters.size())
                << handler->Owner->Name() << "." << handler->Name << " takes more than " << event->Name << " gives";
            // Noted even when the check above fails, so one bad handler is not reported a second
            // time as an event without an answer.
            Answered.insert(event);
        }
    }

    MenuMetadataCache Wiring;
    // Filled by NoteRules and read when the units are checked, so all menus and cells must be gone
    // through first.
    std::set<const EventInfo*> Answered;
};

TEST_F(ScreenFilesTest, EveryFileBuildsAndEveryViewAndCellHasOne)
{
    std::set<const TypeInfo*> built;
    for (const char* prefix : {"UI.", "Scene."})
        for (const std::string& address : AssetStore::AddressesStartingWith(prefix)) {
            if (address == "UI.Theme" || !AssetStore::Exists<SceneFile>(address))
                continue;
            // A template may name handlers that only its users bring.
            if (address.starts_with("UI.Kit.")) {
                // Kit files are read but not instantiated. Their components enter the set below
                // only through a screen that uses them.
                EXPECT_NO_THROW(AssetStore::Get<SceneFile>(address)) << address;
            } else if (Node* root = Build(address)) {
                // Parts that start out hidden must count as well, hence the inactive ones.
                for (const Component* component : root->ComponentsInSubtree(Search::IncludeInactive))
                    built.insert(TypeRegistry::Find(typeid(*component)));
                root->DestroyImmediate();
                // Taking the faults out empties the log, so a fault is blamed on the file that
                // caused it and not on those built later.
                EXPECT_THAT(std::exchange(Logged.Faults, {}), testing::IsEmpty()) << address;
            }
        }

    for (const TypeInfo* type : ClassesOf<BaseUIUnitView>()) {
        // A unit without a file passes if another class derives from it, if its name starts with
        // "Base", or if it is the HUD section view itself.
        const bool isFrameworkBase = type->Name().starts_with("Base") || type->Id() == typeid(GameHUDSectionView);
        EXPECT_TRUE(built.contains(type) || HasSubclass(*type) || isFrameworkBase)
            << "no file holds a " << type->Name();
    }
}

TEST_F(ScreenFilesTest, EveryBindingHasAPropertyAndEveryEventAHandler)
{
    for (const TypeInfo* menu : ClassesOf<BaseMenu>()) {
        for (const TypeInfo* cell : ClassesOf<BaseMenuCell>())
            NoteRules(Wiring.GetEventDelegateCacheForMenuCell(*menu, *cell));

        const std::string address = BaseMenu::ViewAddressOf(menu->Name());
        // A menu without a view file is excused only as a base for others. Any other goes on to
        // Build, which reports the missing file.
        if (!AssetStore::Exists<SceneFile>(address) && (HasSubclass(*menu) || menu->Name().starts_with("Base")))
            continue;
        const Node* root = Build(address);
        const auto* view = root ? root->GetComponent<BaseMenuView>() : nullptr;
        if (!view) {
            // Also reached when Build failed. The loop must move on, since what follows reads the
            // class of the view.
            ADD_FAILURE() << address << " has no view on its root";
            continue;
        }
        const TypeInfo& viewClass = TypeRegistry::Of(*view);
        NoteRules(Wiring.GetEventDelegateCacheForMenuView(*menu, viewClass));
        // A source other than 0 is a model the menu adds through a binder, so its properties are
        // not looked up on the menu.
        for (const BindingInfo* binding : viewClass.Bindings())
            EXPECT_TRUE(binding->SourceId != 0 || menu->FindProperty(binding->Name))
                << menu->Name() << " describes no property " << binding->Name << " for " << viewClass.Name();
    }

    for (const TypeInfo* unit : ClassesOf<BaseUIUnitView>()) {
        // No menu is known here, so this is looser than the check above: any model with a property
        // of that name will do.
        for (const BindingInfo* binding : unit->Bindings())
            EXPECT_TRUE(SomeModelHas(binding->Name)) << "no model has " << binding->Name << " for " << unit->Name();
        // An event that belongs to another class is passed over, so an inherited one is not
        // reported again for each subclass.
        for (const EventInfo* event : unit->Events())
            EXPECT_TRUE(event->Owner != unit || Answered.contains(event))
                << "no menu answers " << unit->Name() << "." << event->Name
                << "; is its Method or ControlsCell missing?";
    }
}

} // namespace
} // namespace Quorvel::Game
