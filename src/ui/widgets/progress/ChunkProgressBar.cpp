/*
 * Draws progress as a number of chunks, by showing and hiding nodes in one bar and by colouring
 * graphics in the other. Both scale the fraction by the number of chunks, turn that into a current
 * index and redraw each chunk against it. The index can lie outside the list, so single chunks are
 * fetched through a lookup that checks the range.
 */
#include "ui/widgets/progress/ChunkProgressBar.h"

#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/ui/Graphic.h"
#include "ui/widgets/utility/SceneObjectUtility.h"

namespace Quorvel::Game {
namespace {

template <class T>
T* ChunkAt(const std::vector<Handle<T>>& chunks, int index)
{
    return index >= 0 && index < std::ssize(chunks) ? chunks[index].Get() : nullptr;
}

float InChunks(float progress, std::size_t count)
{
    return progress * static_cast<float>(count);
}

} // namespace

void ChunkProgressBar::Describe(Type<ChunkProgressBar>& type)
{
    type.Base<BaseProgressBar>().Field("chunks", &ChunkProgressBar::_chunks);
}

Node* ChunkProgressBar::TryGetChunkAtIndex(int index) const
{
    return ChunkAt(_chunks, index);
}

int ChunkProgressBar::CurrentChunkIndex() const
{
    return _chunks.empty() ? -1 : FloorToInt(InChunks(_progress, _chunks.size()));
}

void ChunkProgressBar::UpdateGraphic()
{
    // With 4 chunks, progress 0.5 gives index 2 and shows chunks 0 to 2.
    const int current = CurrentChunkIndex();
    for (int index = 0; index < std::ssize(_chunks); ++index)
        _chunks[index]->SetActive(index <= current);
}

void ColoredChunkProgressBar::Describe(Type<ColoredChunkProgressBar>& type)
{
    type.Base<BaseProgressBar>()
        .Field("chunks", &ColoredChunkProgressBar::_chunks)
        .Field("inactiveColor", &ColoredChunkProgressBar::_inactiveColor)
        .Field("activeColor", &ColoredChunkProgressBar::_activeColor);
}

Graphic* ColoredChunkProgressBar::TryGetChunkAtIndex(int index) const
{
    return ChunkAt(_chunks, index);
}

int ColoredChunkProgressBar::CurrentChunkIndex() const
{
    if (_chunks.empty())
        return -1;
    const float reached = InChunks(_progress, _chunks.size());
    // Progress 0.333 over 3 chunks comes to 0.999, which plain flooring would count as 0. It lies
    // within the margin of 1, so it counts as 1.
    const int nearest = RoundToInt(reached);
    return std::abs(static_cast<float>(nearest) - reached) > PRECISION_MARGIN ? FloorToInt(reached) : nearest;
}

void ColoredChunkProgressBar::ResizeChunks(int newCount)
{
    if (_chunks.empty())
        return;
    // One chunk is kept even for a count of 0, as the copies below need a source.
    for (; std::ssize(_chunks) > std::max(newCount, 1); _chunks.pop_back())
        _chunks.back()->GetNode().DestroyImmediate();
    const Graphic& first = *_chunks.front();
    while (std::ssize(_chunks) < newCount)
        _chunks.emplace_back(SceneObjectUtility::CreateCopy(first, first.GetNode().Parent(), true));
    // The current index depends on the number of chunks, so the colours are worked out anew.
    UpdateGraphic();
}

void ColoredChunkProgressBar::UpdateGraphic()
{
    const int current = CurrentChunkIndex();
    for (int index = 0; index < std::ssize(_chunks); ++index)
        _chunks[index]->SetColor(index < current ? _activeColor : _inactiveColor);
}

} // namespace Quorvel::Game
