/*
 * Gives scene tests a component that records its hooks as "node.hook" strings in one static list,
 * plus a fixture that resets this shared state. Each hook goes through one function, which logs it
 * and then runs an optional callback, so a test can act from inside it.
 */
#pragma once

#include "host/base/Type.h"
#include "host/scene/Handlers.h"
#include "support/HostTest.h"

namespace Quorvel::Host {

struct ProbeEntry
{
    static void Describe(Type<ProbeEntry>& type)
    {
        // The names used in markup are set here, and "value" fills Target.
        type.Field("key", &ProbeEntry::Key).Field("value", &ProbeEntry::Target);
    }

    std::string Key;
    Handle<Node> Target;
};

/// A component with a field of each kind that writes down its hooks.
class Probe : public Component
{
public:
    static void Describe(Type<Probe>& type)
    {
        type.Base<Component>()
            .Field("number", &Probe::Number)
            .Field("tint", &Probe::Tint)
            .Field("other", &Probe::Other)
            .Field("nodes", &Probe::Nodes)
            .Field("entries", &Probe::Entries)
            .Field("note", &Probe::Note)
            .Field("onFired", &Probe::OnFired)
            .Method("Add", &Probe::Add);
    }

    // The method that handlers in markup call; it adds up, so repeated or misdirected calls show
    // in Number.
    void Add(int amount) { Number += amount; }

    static inline std::vector<std::string> Hooks;
    /// Runs inside every hook.
    static inline std::function<void(Probe&, std::string_view)> During;

    int Number = 0;
    Color Tint;
    Handle<Probe> Other;
    std::vector<Handle<Node>> Nodes;
    std::vector<ProbeEntry> Entries;
    std::shared_ptr<TextAsset> Note;
    Handlers OnFired;

private:
    void Record(const std::string& hook)
    {
        // Logged before the callback, so the entry stays even if that throws or destroys this
        // probe. Nothing may touch the probe afterwards. The name passed on points into Hooks, so
        // the callback must read it before it causes further hooks.
        Hooks.push_back(GetNode().Name() + "." + hook);
        if (During)
            During(*this, Hooks.back());
    }

    void OnCreate() override { Record("create"); }
    void OnShown() override { Record("shown"); }
    void OnHidden() override { Record("hidden"); }
    void OnStart() override { Record("start"); }
    void OnUpdate() override { Record("update"); }
    void OnLateUpdate() override { Record("late"); }
    void OnRectResized() override { Record("resized"); }
    void OnDestroy() override { Record("destroy"); }
};

// Adds nothing; it exists so that tests can tell a subclass from its base.
class SpecialProbe : public Probe
{
};

class ProbeTest : public HostTest
{
protected:
    ProbeTest() { RegisterType<SpecialProbe, Probe>(); }
    // Callbacks often capture a test's locals, so none may be left for the next test.
    ~ProbeTest() override { Probe::During = nullptr; }

    // Also drops whatever was logged while fixtures were constructed.
    void SetUp() override { Probe::Hooks.clear(); }

    static std::vector<std::string> TakeHooks() { return std::exchange(Probe::Hooks, {}); }
};

} // namespace Quorvel::Host
