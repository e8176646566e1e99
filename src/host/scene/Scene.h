#pragma once

#include "host/base/Signal.h"
#include "host/scene/Engine.h"
#include "host/scene/Node.h"

#include <chrono>
#include <functional>
#include <optional>
#include <unordered_map>

namespace Quorvel::Host {

/// The owner of every node and component, and the lists that a frame walks. Private to this folder.
class Scene
{
public:
    struct TimedCall
    {
        Handle<Component> Owner;
        Action<> Call;
        double Due = 0;
        std::optional<float> Period;
    };

    static Scene& Get();

    Node& NewNode(std::string name, Node* parent);
    Component& NewComponent(Node& node, std::unique_ptr<Component> component);
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void DestroyEverything();

    void RunUpdates();
    void RunLateUpdates();
    void RunTimedCalls();
    /// Destroys what was doomed. What is buried is freed a little at a time, in frames with time to spare.
    void FinishFrame(std::chrono::steady_clock::time_point frameStart);

    std::array<Signal<>, static_cast<std::size_t>(Stage::Draw) + 1> Stages;
    Signal<Node&> LayoutChanged;
    Handle<Node> Root;
    std::vector<Node*> Parentless;
    /// Shown components that may still want a start, update or late hook.
    std::vector<Component*> Running;
    std::vector<TimedCall> TimedCalls;
    std::vector<Handle<Node>> DoomedNodes;
    std::vector<Handle<Component>> DoomedComponents;
    Rect SafeArea{{0, 0}, Screen::Size()};
    std::size_t NodeCount = 0;
    bool RedrawRequested = true;

private:
    void Bury(Component& component);
    void Bury(Node& node);
    void MoveToBuried(const Object& object);
    void DestroyDoomed();
    /// Frees the buried in the order they were buried, until the frame has used its share.
    void FreeBuried(const std::function<bool()>& mayGoOn);
    void UnlistStopped();

    std::unordered_map<const Object*, std::unique_ptr<Object>> _living;
    std::vector<std::unique_ptr<Object>> _buried;
    int _framesBuriedWaited = 0;
};

/// Builds a subtree without running any hook until Finish. Dropped unfinished, it destroys what it built.
class Construction
{
public:
    Construction(std::string rootName, Node* parent);
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;
    ~Construction();

    Node& Root() const { return *_root; }
    Node& AddNode(std::string name, Node& parent);
    Component& AddComponent(Node& node, const TypeInfo& type);
    Node& Finish();

private:
    static void ChildrenFirst(const Node& node, std::vector<Component*>& components);

    Node* _root;
    bool _finished = false;
};

} // namespace Quorvel::Host
