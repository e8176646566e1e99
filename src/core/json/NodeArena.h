#pragma once

#include "host/base/Namespaces.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace Quorvel::Core {

/// The memory of the nodes of one parsed document, taken in blocks while it is read and given back with the last of
/// those nodes, so that reading costs a few allocations where it would cost several a node. Only its reader allocates
/// from it, until it seals it; nodes and their containers may be freed on any thread.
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

    /// One allocation is freed.
    void Release(std::size_t count = 1)
    {
        if (_users.fetch_sub(count, std::memory_order_acq_rel) == count)
            delete this;
    }

    static constexpr std::size_t Alignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

private:
    // The reader holds this many uses, so that it need not count each allocation atomically as it makes it.
    static constexpr std::size_t ReaderShare = std::size_t{1} << 62;
    static constexpr std::size_t SmallestBlock = 4096;
    static constexpr std::size_t LargestBlock = 1024 * 1024;

    NodeArena() = default;
    ~NodeArena() = default;

    void Grow(std::size_t size)
    {
        _blockSize = _blocks.empty() ? SmallestBlock : std::min(_blockSize * 2, LargestBlock);
        const std::size_t bytes = std::max(size, _blockSize);
        _blocks.emplace_back(new std::byte[bytes]);
        _next = _blocks.back().get();
        _left = bytes;
    }

    std::atomic<std::size_t> _users{ReaderShare};
    std::atomic<bool> _sealed{false};
    std::size_t _allocated = 0;
    std::vector<std::unique_ptr<std::byte[]>> _blocks;
    std::byte* _next = nullptr;
    std::size_t _left = 0;
    std::size_t _blockSize = 0;
};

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
            _arena->Release();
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
