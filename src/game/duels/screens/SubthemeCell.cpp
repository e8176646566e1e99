/*
 * Holds the building steps from which a subtheme page is put together. SetupInfo must come first
 * and return true, because it finds the profiles and the other steps use the subtheme without a
 * check. The theme may still be missing after that, which SetupButtons and SendAnalytics each
 * handle.
 */
#include "game/duels/screens/SubthemeCell.h"

#include "app/GameSystemProvider.h"
#include "content/assets/AsyncSprite.h"
#include "content/localization/LocalizationManager.h"
#include "core/events/EventQueue.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "game/duels/DuelController.h"
#include "game/duels/DuelEvents.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/tutorial/TutorialController.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/scroll/CellContainer.h"
#include "ui/widgets/controls/QuorButton.h"
#include "ui/widgets/rewards/RewardsUtility.h"

namespace Quorvel::Game {

namespace {

// Only the first category counts. If it asks for a specific item whose profile exists, the item's
// own name is used; otherwise, and for an item that can't be found, the requirement's display
// name.
std::string NameOf(const ChallengeRequirement& requirement, const ProfileManager& profiles)
{
    const auto& categories = requirement.Categories();
    if (!categories.empty() && categories.front().Type == ChallengeRequirementType::SpecificItem)
        if (const auto item = profiles.GetProfile<ClothesProfile>(categories.front().ParsedId))
            return item->Name;
    return requirement.DisplayName();
}

} // namespace

void SubthemeCell::Describe(Type<SubthemeCell>& type)
{
    type.Base<BaseGameMenuCell>()
        .Field("nameLabel", &SubthemeCell::_nameLabel)
        .Field("descriptionLabel", &SubthemeCell::_descriptionLabel)
        .Field("cover", &SubthemeCell::_cover)
        .Field("applyButton", &SubthemeCell::_applyButton)
        .Field("lockedButton", &SubthemeCell::_lockedButton)
        .Field("applyButtonLabel", &SubthemeCell::_applyButtonLabel)
        .Field("replayBadge", &SubthemeCell::_replayBadge)
        .Field("replayLabel", &SubthemeCell::_replayLabel)
        .Field("collectionContainer", &SubthemeCell::_collectionContainer)
        .Field("requirementsGO", &SubthemeCell::_requirementsGO)
        .Field("requirementsLabel", &SubthemeCell::_requirementsLabel)
        .Method("ShowThemeRewardsHelp", &SubthemeCell::ShowThemeRewardsHelp);
}

bool SubthemeCell::SetupInfo()
{
    // Data of another type and a null pointer both end up as null here, so one test covers them.
    _subtheme = BaseData().TryAs<std::shared_ptr<DuelSubthemeProfile>>().value_or(nullptr);
    // The page's labels are untouched at this point, so a caller that gets false should not go on
    // to the other steps.
    if (!_subtheme)
        return false;
    _theme = ProfileUtility::GetThemeForSubtheme(Systems().GetProfileLinker(), _subtheme->ProfileId);
    GetNode().SetName(_subtheme->ToString());
    SetLabel(_nameLabel, _subtheme->Name);
    SetLabel(_descriptionLabel, _subtheme->Description);
    if (_cover)
        _cover->FadeTo(_subtheme->CoverAddress());
    return true;
}

void SubthemeCell::SetupButtons()
{
    const DuelController& career = Systems().GetDuelController();
    // A subtheme without a theme counts as locked. The test for _theme comes first because the
    // next operand dereferences it.
    const bool unlocked = _theme && career.IsSubthemeUnlocked(*_theme, *_subtheme);
    // One of the two buttons shows, and both are set each time because a reused page may carry the
    // other state.
    _applyButton->GetNode().SetActive(unlocked);
    _lockedButton->GetNode().SetActive(!unlocked);
    const char* key = career.IsSubthemeCompleted(*_subtheme) ? "Common.ReplayButton" : "Common.ApplyButton";
    SetLabel(_applyButtonLabel, Systems().GetLocalization().GetStringForKey(key));
}

void SubthemeCell::SetupRewards()
{
    _collectionContainer->Initialize(BaseView());
    _collectionContainer->UpdateList(RewardsUtility::GetSubthemeCellData(*_subtheme, Systems()));
}

void SubthemeCell::UpdateRequirementContainer(const ChallengeRequirement::List& requirements)
{
    std::string text;
    // The separator goes before each name but the first, so two names give "A, B" and one gives
    // "A".
    for (const ChallengeRequirement& requirement : requirements)
        text += (text.empty() ? "" : ", ") + NameOf(requirement, Systems().GetProfileManager());
    // With no requirements the label is emptied too, so no text from an earlier subtheme remains.
    SetLabel(_requirementsLabel, text);
    _requirementsGO->SetActive(!requirements.empty());
}

void SubthemeCell::SendAnalytics()
{
    // The event needs the position within a theme, so nothing is sent without one.
    if (_theme)
        EventQueue::CallEvent(SubthemeStartedEvent(this, CareerPosition::Of(Systems(), *_theme, _subtheme->ProfileId)));
}

void SubthemeCell::ShowThemeRewardsHelp()
{
    Systems().GetTutorial().ShowHelpOverlay(HelpTopic::ThemeRewards);
}

} // namespace Quorvel::Game
