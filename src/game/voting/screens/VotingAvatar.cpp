/*
 * Matches renders that arrive later with the slots that wait for them, and cross-fades between the
 * slots. Expect records an entry, Display accepts or destroys the render tagged with it, and
 * CrossFade releases the old slot once it has faded out.
 */
#include "game/voting/screens/VotingAvatar.h"

#include "core/utility/Format.h"
#include "game/closet/character/CharacterRenderController.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Image.h"

namespace Quorvel::Game {

void VotingAvatar::Describe(Type<VotingAvatar>& type)
{
    type.Base<QuorBehaviour>().Field("images", &VotingAvatar::_images);
}

bool VotingAvatar::Expect(int slot, const std::optional<PlayerData>& entry)
{
    Slot& held = _slots.at(slot);
    // The same entry again keeps the slot's render and asks for no second one.
    if (held.Entry == entry)
        return false;
    Release(slot);
    held.Entry = entry;
    // A look that cannot be drawn must not hold up the vote.
    held.Ready = entry && !entry->Look;
    return entry && entry->Look;
}

void VotingAvatar::Display(CharacterRenderController& render)
{
    const auto entry = render.Tag.As<PlayerData>();
    Slot& held = _slots.at(entry.RoundIndex);
    // The slot may have moved on to another entry, or may already hold a render for this one.
    // Either way the newcomer is surplus.
    if (held.Entry != entry || held.Render) {
        render.GetNode().Destroy();
        return;
    }
    render.GetNode().SetName(Format("AVATAR-{0}", entry.ToString()));
    render.DisplayIn(_images.at(entry.RoundIndex));
    held.Render = &render;
    held.Ready = true;
}

void VotingAvatar::CrossFade(std::optional<int> slot, float duration, float delay)
{
    const std::optional<int> old = std::exchange(_shownSlot, slot);
    if (old == slot)
        return;
    if (slot)
        Tweens::Fade(*_images.at(*slot), 1, duration).SetDelay(delay);
    if (!old)
        return;
    // The slot may be given a new entry during the fade. Comparing with the entry captured at its
    // start keeps the newcomer's render from being released.
    const auto release = [this, old = *old, entry = _slots[*old].Entry] {
        if (_slots[old].Entry == entry)
            Release(old);
    };
    Tweens::Fade(*_images.at(*old), 0, duration).OnComplete({this, release});
}

void VotingAvatar::Release(int slot)
{
    // The exchange resets the whole slot, entry and readiness included, before the old render is
    // destroyed.
    if (const Handle<CharacterRenderController> render = std::exchange(_slots[slot], {}).Render)
        render->GetNode().Destroy();
    _images.at(slot)->SetTexture(nullptr);
}

} // namespace Quorvel::Game
