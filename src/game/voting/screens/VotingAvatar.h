#pragma once

#include "core/model/QuorBehaviour.h"
#include "game/voting/screens/NewVotingMenu.h"

namespace Quorvel::Host {
class TextureImage;
}

namespace Quorvel::Game {

/// One side of the voting page: a stack of images, one for each slot, of which one shows. It holds a slot's render from
/// its arrival until it has faded out.
class VotingAvatar final : public QuorBehaviour
{
public:
    using PlayerData = NewVotingMenu::PlayerData;

    static void Describe(Type<VotingAvatar>& type);

    /// Says what a slot is to show. True when that takes a new render, tagged with the entry, for Display.
    bool Expect(int slot, const std::optional<PlayerData>& entry);
    /// Destroys a render that is no longer expected.
    void Display(CharacterRenderController& render);
    bool IsReady(int slot) const { return _slots.at(slot).Ready; }
    /// Fades the slot in after the delay, and the one that showed out at once. Without a slot, nothing shows.
    void CrossFade(std::optional<int> slot, float duration, float delay);

private:
    struct Slot
    {
        std::optional<PlayerData> Entry;
        Handle<CharacterRenderController> Render;
        bool Ready = false;
    };

    void Release(int slot);

    std::vector<Handle<TextureImage>> _images;
    std::array<Slot, NewVotingMenu::MAX_ROUNDS> _slots;
    std::optional<int> _shownSlot;
};

} // namespace Quorvel::Game
