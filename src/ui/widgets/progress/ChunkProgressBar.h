#pragma once

#include "ui/widgets/progress/BaseProgressBar.h"

namespace Quorvel::Host {
class Graphic;
}

namespace Quorvel::Game {

/// A bar of chunks, shown up to and including the current one; at no progress that is the first.
class ChunkProgressBar final : public BaseProgressBar
{
public:
    static void Describe(Type<ChunkProgressBar>& type);

    /// Null beyond the ends.
    Node* TryGetChunkAtIndex(int index) const;
    /// -1 without chunks, and one past the last at full progress.
    int CurrentChunkIndex() const;
    Node* GetCurrentChunk() const { return TryGetChunkAtIndex(CurrentChunkIndex()); }

private:
    void UpdateGraphic() override;

    std::vector<Handle<Node>> _chunks;
};

/// A bar of chunks, of which those before the current one take the active colour.
class ColoredChunkProgressBar final : public BaseProgressBar
{
public:
    static void Describe(Type<ColoredChunkProgressBar>& type);

    /// Null beyond the ends.
    Graphic* TryGetChunkAtIndex(int index) const;
    /// -1 without chunks, and one past the last at full progress.
    int CurrentChunkIndex() const;
    Graphic* GetCurrentChunk() const { return TryGetChunkAtIndex(CurrentChunkIndex()); }
    /// New chunks are copies of the first, which always stays.
    void ResizeChunks(int newCount);

private:
    /// How near to a whole chunk counts as reaching it.
    static constexpr float PRECISION_MARGIN = 0.01f;

    void UpdateGraphic() override;

    std::vector<Handle<Graphic>> _chunks;
    Color _inactiveColor;
    Color _activeColor;
};

} // namespace Quorvel::Game
