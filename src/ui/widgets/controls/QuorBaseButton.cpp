/*
 * Turns pointer events into a click sound and a press. The sound starts on pointer down, whether
 * or not a click follows. The click then asks the subclass through OnPress, and if that accepts,
 * the frame is noted in a record that all controls share, so that a second click in the same frame
 * is refused wherever it lands.
 */
#include "ui/widgets/controls/QuorBaseButton.h"

#include "app/audio/SoundManager.h"
#include "content/assets/Address.h"
#include "host/base/Clock.h"
#include "host/base/Global.h"
#include "host/base/Type.h"

namespace Quorvel::Game {
namespace {

struct LastClick
{
    // Empty until a click has counted and again after a control is hidden; empty matches no frame.
    std::optional<int64_t> Frame;
};

} // namespace

void QuorBaseButton::Describe(Type<QuorBaseButton>& type)
{
    type.Base<Selectable>()
        .Field("useClickSFX", &QuorBaseButton::_useClickSFX)
        .Field("overrideClickSFX", &QuorBaseButton::_overrideClickSFX)
        .Field("onClickSFXOverride", &QuorBaseButton::_onClickSFXOverride);
}

bool QuorBaseButton::WasClickTriggeredThisFrame()
{
    return Global<LastClick>().Frame == Clock::FrameCount();
}

void QuorBaseButton::OnPointerDown(const PointerEvent& pointer)
{
    Selectable::OnPointerDown(pointer);
    PlayClickSound();
}

void QuorBaseButton::OnPointerClick(const PointerEvent& pointer)
{
    // The frame is noted only after OnPress returns true, so a refused press leaves it open for
    // another control. Noting it afterwards also means that the mark survives when the press
    // itself hides the control, since OnHidden clears the record.
    if (!WasClickTriggeredThisFrame() && Accepts(pointer) && OnPress())
        Global<LastClick>().Frame = Clock::FrameCount();
}

void QuorBaseButton::RegisterSoundManager(SoundManager& soundManager)
{
    _soundManager = &soundManager;
}

void QuorBaseButton::PlayClickSound()
{
    if (_useClickSFX && _soundManager)
        _soundManager->PlayEffect(_overrideClickSFX ? _onClickSFXOverride
                                                    : std::string(Address::SFX_DefaultButtonClick));
}

void QuorBaseButton::SetupClickSound(bool enable, bool useOverride, const std::string& overrideSoundName)
{
    _useClickSFX = enable;
    _overrideClickSFX = useOverride;
    if (!overrideSoundName.empty())
        _onClickSFXOverride = overrideSoundName;
}

void QuorBaseButton::OnHidden()
{
    Selectable::OnHidden();
    Global<LastClick>().Frame.reset();
}

} // namespace Quorvel::Game
