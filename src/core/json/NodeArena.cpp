/*
 * Supplies arenas with blocks and keeps returned ones for reuse. Grow picks a size and asks
 * TakeBlock, which looks in the shared store before it turns to the heap; GiveBack refills that
 * store up to a byte limit. A mutex guards the store, as arenas on different threads share it.
 */
#include "core/json/NodeArena.h"

#include <algorithm>
#include <bit>
#include <mutex>

namespace Quorvel::Core {
namespace {

constexpr std::size_t Sizes = 21; // Up to the largest block, a megabyte.

struct KeptBlocks
{
    std::mutex Lock;
    std::vector<std::byte*> BySize[Sizes]; ///< By the power of two of the size.
    std::size_t Bytes = 0;
};

KeptBlocks& Kept()
{
    // Never destroyed, as nodes may be freed by the destructors of other statics.
    static auto* kept = new KeptBlocks;
    return *kept;
}

} // namespace

void NodeArena::Grow(std::size_t size)
{
    _blockSize = _blocks.empty() ? SmallestBlock : std::min(_blockSize * 2, LargestBlock);
    // A first request of 10000 bytes raises 4096 to 16384. A request above LargestBlock stops the
    // doubling there and gets a block of exactly its own size.
    while (_blockSize < std::min(size, LargestBlock))
        _blockSize *= 2;
    const std::size_t bytes = std::max(size, _blockSize);
    _next = _blocks.emplace_back(TakeBlock(bytes), bytes).first;
    _left = bytes;
}

std::byte* NodeArena::TakeBlock(std::size_t bytes)
{
    if (std::has_single_bit(bytes) && bytes <= LargestBlock) {
        KeptBlocks& kept = Kept();
        const std::scoped_lock lock(kept.Lock);
        // The index is the exponent, 12 for 4096 bytes, so every block in a slot has the same
        // size. GiveBack must file blocks by the same rule.
        std::vector<std::byte*>& blocks = kept.BySize[std::countr_zero(bytes)];
        if (!blocks.empty()) {
            std::byte* block = blocks.back();
            blocks.pop_back();
            kept.Bytes -= bytes;
            return block;
        }
    }
    // The lock is already released here, so other threads do not wait for the heap.
    return new std::byte[bytes];
}

void NodeArena::GiveBack(std::byte* block, std::size_t bytes)
{
    if (std::has_single_bit(bytes) && bytes <= LargestBlock) {
        KeptBlocks& kept = Kept();
        const std::scoped_lock lock(kept.Lock);
        if (kept.Bytes + bytes <= MostKeptBytes) {
            kept.BySize[std::countr_zero(bytes)].push_back(block);
            kept.Bytes += bytes;
            return;
        }
    }
    delete[] block;
}

} // namespace Quorvel::Core
