#pragma once

#include "host/base/Namespaces.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quorvel::Core {

class NodeArena;

/// The frees of one thread that its arenas have not yet been told of.
struct NodeFrees
{
    NodeArena* Arena = nullptr;
    std::size_t Count = 0;
    int Depth = 0;

    void Add(NodeArena* arena)
    {
        if (Arena != arena) {
            Flush();
            Arena = arena;
        }
        ++Count;
    }
    inline void Flush();
};

inline thread_local NodeFrees UnreportedFrees;

/// The memory of the nodes of one parsed document, taken in blocks while it is read and given back with the last of
/// those nodes, so that reading costs a few allocations where it would cost several a node. Only its reader allocates
/// from it, until it seals it; nodes and their containers may be freed on any thread, each thread counting the frees
/// of one tree together.
class NodeArena
{
public:
    /// Held by the reader until Seal.
    static NodeArena* Open() { return new NodeArena; }

    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;

    bool IsSealed() const { return _sealed.load(std::memory_order_relaxed); }

    /// For the reader alone, before Seal. The memory is uninitialised.
    void* Allocate(std::size_t size)
    {
        size = (size + Alignment - 1) & ~(Alignment - 1);
        if (size > _left)
            Grow(size);
        std::byte* memory = _next;
        _next += size;
        _left -= size;
        ++_allocated;
        return memory;
    }

    /// The reader lets go: from now on only what it allocated keeps the arena.
    void Seal()
    {
        _sealed.store(true, std::memory_order_relaxed);
        Release(ReaderShare - _allocated);
    }

    /// One allocation is freed. While a tree is being freed, its arena is told once, at the end, how much went.
    static void Free(NodeArena* arena)
    {
        NodeFrees& frees = UnreportedFrees;
        frees.Add(arena);
        if (frees.Depth == 0)
            frees.Flush();
    }

    /// Held while a tree is freed, so that the frees of its nodes and containers are counted together.
    class FreeingTree
    {
    public:
        FreeingTree() : Frees(UnreportedFrees) { ++Frees.Depth; }
        ~FreeingTree()
        {
            if (--Frees.Depth == 0)
                Frees.Flush();
        }
        FreeingTree(const FreeingTree&) = delete;
        FreeingTree& operator=(const FreeingTree&) = delete;

        NodeFrees& Frees;
    };

    /// Enough for every node and every container's elements, and no more, so that small nodes lie close together.
    static constexpr std::size_t Alignment = alignof(void*);

private:
    // The reader holds this many uses, so that it need not count each allocation atomically as it makes it.
    static constexpr std::size_t ReaderShare = std::size_t{1} << 62;
    static constexpr std::size_t SmallestBlock = 4096;
    static constexpr std::size_t LargestBlock = 1024 * 1024;
    /// What the store keeps at most: enough for a document of a few megabytes.
    static constexpr std::size_t MostKeptBytes = 32 * LargestBlock;

    friend struct NodeFrees;

    NodeArena() = default;
    ~NodeArena()
    {
        for (const auto& [block, bytes] : _blocks)
            GiveBack(block, bytes);
    }

    void Release(std::size_t count)
    {
        if (_users.fetch_sub(count, std::memory_order_acq_rel) == count)
            delete this;
    }

    /// Out of line, so that Allocate stays small enough to be inlined.
    void Grow(std::size_t size);

    /// Blocks go back to a store shared by all arenas, which keeps some for the next documents, so that reading one
    /// after another does not ask the system for fresh memory each time.
    static std::byte* TakeBlock(std::size_t bytes);
    static void GiveBack(std::byte* block, std::size_t bytes);

    std::atomic<std::size_t> _users{ReaderShare};
    std::atomic<bool> _sealed{false};
    std::size_t _allocated = 0;
    std::vector<std::pair<std::byte*, std::size_t>> _blocks;
    std::byte* _next = nullptr;
    std::size_t _left = 0;
    std::size_t _blockSize = 0;
};

inline void NodeFrees::Flush()
{
    if (Arena)
        std::exchange(Arena, nullptr)->Release(std::exchange(Count, 0));
}

/// The allocator of the containers inside nodes: the heap, or the arena of the document that the node was read from.
/// A container of a read document that grows once the document is read takes its new room from the heap.
template <class T>
class NodeAllocator
{
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    NodeAllocator() = default;
    explicit NodeAllocator(NodeArena* arena) : _arena(arena) {}
    template <class U>
    NodeAllocator(const NodeAllocator<U>& other) : _arena(other.Arena()) // NOLINT(google-explicit-constructor)
    {
    }

    /// A copy of a read document's container lives on the heap.
    NodeAllocator select_on_container_copy_construction() const { return {}; }

    T* allocate(std::size_t count)
    {
        static_assert(alignof(T) <= NodeArena::Alignment);
        if (!_arena)
            return static_cast<T*>(::operator new(count * sizeof(T)));
        // Room from an arena starts with a mark that tells whence it came, for it may come from the heap instead.
        const bool fromHeap = _arena->IsSealed();
        const std::size_t bytes = count * sizeof(T) + NodeArena::Alignment;
        auto* room = static_cast<std::byte*>(fromHeap ? ::operator new(bytes) : _arena->Allocate(bytes));
        *reinterpret_cast<bool*>(room) = fromHeap;
        return reinterpret_cast<T*>(room + NodeArena::Alignment);
    }

    void deallocate(T* memory, std::size_t /*count*/)
    {
        if (!_arena)
            return ::operator delete(memory);
        std::byte* room = reinterpret_cast<std::byte*>(memory) - NodeArena::Alignment;
        if (*reinterpret_cast<bool*>(room))
            ::operator delete(room);
        else
            NodeArena::Free(_arena);
    }

    NodeArena* Arena() const { return _arena; }

    template <class U>
    bool operator==(const NodeAllocator<U>& other) const
    {
        return _arena == other.Arena();
    }

private:
    NodeArena* _arena = nullptr;
};

} // namespace Quorvel::Core
