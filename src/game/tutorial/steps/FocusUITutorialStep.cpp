/*
 * Runs a step that points at parts of other screens. The base Execute looks up the targets through
 * FillUIElements, then this step changes those screens and hands its layout and windows to the
 * tutorial menu. Restore undoes the changes to other screens when the step ends, and Unfocus does
 * a part of that early, on a press. The records keep the old state of their targets, so filling
 * has to come before the changes.
 */
#include "game/tutorial/steps/FocusUITutorialStep.h"

#include "core/codec/Codec.h"
#include "game/tutorial/screens/TutorialMenu.h"

namespace Quorvel::Game {

void FocusUITutorialStep::FillUIElements(const MenuManager& menus)
{
    TutorialStep::FillUIElements(menus);
    // The lists hold different record types, hence the generic lambda. Fill's result is dropped: a
    // record whose element is missing stays without a target, and the step still runs.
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
    // Has to come first, since it fills the records that the loops below work on.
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

// With the listeners off, a second press does nothing here. Themes, disabled controls and copied
// characters stay changed until Restore, and ProceedOnPress or the exit event can still end the
// step, as its phase isn't touched.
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

void FocusUITutorialStep::ListFields(auto&& fields, auto& self)
{
    fields.IfSet("focusTargets", self.FocusedUIElements);
    fields.IfSet("focusImageTargets", self.FocusedImages);
    fields.IfSet("copiedChars", self.CopiedCharacterRenders);
    fields.IfSet("darkLightSwitchTargets", self.DarkLightSwitchers);
    fields.IfSet("disableScrollTargets", self.DisableScrollingOnElements);
    fields.IfSet("disabledInteractables", self.DisabledInteractables);
    fields.IfSet("unfocusOnPress", self.UnfocusOnPress);
    fields.IfSet("contentPosition", self.ContentPosition);
    fields.IfSet("contentBoxSize", self.ContentBoxSize);
    fields.If(!self.OverlayVisible, "overlayVisible", self.OverlayVisible, true);
    fields.IfSet("blockTouchThroughFocus", self.BlockTouchThroughFocus);
    // An alpha within 0.001 of the default counts as the default: 0.5005 is left out, 0.6 is
    // written.
    fields.If(std::abs(self.ContentBoxAlpha - CONTENT_BOX_DEFAULT_ALPHA) > 0.001f, "contentBoxAlpha",
              self.ContentBoxAlpha, CONTENT_BOX_DEFAULT_ALPHA);
    fields.IfSet("spriteAddress", self.SpriteAddress);
}

void FocusUITutorialStep::Encode(IEncoder& coder) const
{
    TutorialStep::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool FocusUITutorialStep::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return TutorialStep::Decode(coder);
}

} // namespace Quorvel::Game
