#pragma once

#include "app/audio/IHeadlessSoundEmitter.h"
#include "host/ui/Selectable.h"

#include <string>

namespace Quorvel::Game {

/// The base of the game's controls: it sounds as the finger goes down, and the whole game takes one click a frame.
class QuorBaseButton : public Selectable, public IClickHandler, public IHeadlessSoundEmitter
{
public:
    static void Describe(Type<QuorBaseButton>& type);

    static bool WasClickTriggeredThisFrame();

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;

    void RegisterSoundManager(SoundManager& soundManager) override;
    void PlayClickSound();
    /// An empty name keeps the override that was set before.
    void SetupClickSound(bool enable, bool useOverride, const std::string& overrideSoundName = {});
    void ToggleClickSound(bool enable) { _useClickSFX = enable; }

protected:
    /// Returns whether the press counts as this frame's click.
    virtual bool OnPress() = 0;

    void OnHidden() override;

private:
    bool _useClickSFX = true;
    bool _overrideClickSFX = false;
    std::string _onClickSFXOverride;
    Handle<SoundManager> _soundManager;
};

} // namespace Quorvel::Game
