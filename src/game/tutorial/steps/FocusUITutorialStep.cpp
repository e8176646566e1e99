#include "game/tutorial/steps/FocusUITutorialStep.h"

#include "core/codec/Codec.h"
#include "game/tutorial/screens/TutorialMenu.h"

namespace Quorvel::Game {

void FocusUITutorialStep::FillUIElements(const MenuManager& menus)
{
    TutorialStep::FillUIElements(menus);
    const auto fill = [&](auto& records) {
        for (TutorialUIElementData& record : records)
            record.Fill(menus);
    };
    fill(UnfocusOnPress);
    fill(FocusedUIElements);
    fill(FocusedImages);
    fill(CopiedCharacterRenders);
    fill(DisableScrollingOnElements);
    fill(DarkLightSwitchers);
    fill(DisabledInteractables);
}

void FocusUITutorialStep::Execute()
{
    TutorialStep::Execute();
    TutorialMenu& menu = Menu();
    menu.SetFocusOverlayVisible(OverlayVisible);
    for (auto& button : UnfocusOnPress)
        button.AddListener({this, &FocusUITutorialStep::Unfocus});
    for (auto& switcher : DarkLightSwitchers)
        switcher.SwitchToLight();
    for (auto& control : DisabledInteractables)
        control.ToggleInteractable(false);
    menu.SetFocusedCharacters(CopiedCharacterRenders);
    menu.SetContentPosition(ContentPosition);
    menu.SetContentBoxSize(ContentBoxSize);
    menu.SetContentBoxAlpha(ContentBoxAlpha);
    menu.SetBlockTouchThroughFocusWindows(BlockTouchThroughFocus);
    menu.SetSpriteAddress(SpriteAddress);
    Focus();
}

void FocusUITutorialStep::Restore()
{
    for (auto& button : UnfocusOnPress)
        button.RemoveListener();
    for (auto& switcher : DarkLightSwitchers)
        switcher.Reset();
    for (auto& control : DisabledInteractables)
        control.ResetInteractable();
    Menu().SetFocusedCharacters({});
    ReenableScroll();
}

void FocusUITutorialStep::Focus()
{
    Menu().SetFocusedUIElements(FocusedUIElements);
    Menu().SetFocusedImages(FocusedImages);
    DisableScroll();
}

void FocusUITutorialStep::Unfocus()
{
    for (auto& button : UnfocusOnPress)
        button.RemoveListener();
    HideTapHand();
    Menu().SetContentPosition(TutorialContentPosition::None);
    Menu().Unfocus();
    ReenableScroll();
}

void FocusUITutorialStep::DisableScroll()
{
    for (auto& list : DisableScrollingOnElements)
        list.Block();
}

void FocusUITutorialStep::ReenableScroll()
{
    for (auto& list : DisableScrollingOnElements)
        list.Reset();
}

void FocusUITutorialStep::Encode(IEncoder& coder) const
{
    TutorialStep::Encode(coder);
    coder.AddIfSet("focusTargets", FocusedUIElements);
    coder.AddIfSet("focusImageTargets", FocusedImages);
    coder.AddIfSet("copiedChars", CopiedCharacterRenders);
    coder.AddIfSet("darkLightSwitchTargets", DarkLightSwitchers);
    coder.AddIfSet("disableScrollTargets", DisableScrollingOnElements);
    coder.AddIfSet("disabledInteractables", DisabledInteractables);
    coder.AddIfSet("unfocusOnPress", UnfocusOnPress);
    coder.AddIfSet("contentPosition", ContentPosition);
    coder.AddIfSet("contentBoxSize", ContentBoxSize);
    coder.AddIf(!OverlayVisible, "overlayVisible", OverlayVisible);
    coder.AddIfSet("blockTouchThroughFocus", BlockTouchThroughFocus);
    coder.AddIf(std::abs(ContentBoxAlpha - CONTENT_BOX_DEFAULT_ALPHA) > 0.001f, "contentBoxAlpha", ContentBoxAlpha);
    coder.AddIfSet("spriteAddress", SpriteAddress);
}

bool FocusUITutorialStep::Decode(IDecoder& coder)
{
    coder.Get("focusTargets", FocusedUIElements);
    coder.Get("focusImageTargets", FocusedImages);
    coder.Get("copiedChars", CopiedCharacterRenders);
    coder.Get("darkLightSwitchTargets", DarkLightSwitchers);
    coder.Get("disableScrollTargets", DisableScrollingOnElements);
    coder.Get("disabledInteractables", DisabledInteractables);
    coder.Get("unfocusOnPress", UnfocusOnPress);
    coder.Get("contentPosition", ContentPosition);
    coder.Get("contentBoxSize", ContentBoxSize);
    coder.Get("overlayVisible", OverlayVisible, true);
    coder.Get("blockTouchThroughFocus", BlockTouchThroughFocus);
    coder.Get("contentBoxAlpha", ContentBoxAlpha, CONTENT_BOX_DEFAULT_ALPHA);
    coder.Get("spriteAddress", SpriteAddress);
    return TutorialStep::Decode(coder);
}

} // namespace Quorvel::Game
