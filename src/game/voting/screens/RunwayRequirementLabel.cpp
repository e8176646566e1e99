/*
 * Turns a challenge requirement into a line of text with an optional filter icon and an info
 * button. Initialize walks through the requirement's categories, remembers the garment and the
 * filter it finds, and shows only the controls that apply. The remembered garment is what the info
 * button later opens in a clothing popup.
 */
#include "game/voting/screens/RunwayRequirementLabel.h"

#include "app/GameSystemProvider.h"
#include "content/assets/AsyncSprite.h"
#include "core/utility/StringUtility.h"
#include "data/profiles/ClothesProfile.h"
#include "data/profiles/ProfileManager.h"
#include "data/progression/ChallengeRequirement.h"
#include "game/closet/screens/ClothingPopup.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

void RunwayRequirementLabel::Describe(Type<RunwayRequirementLabel>& type)
{
    using Self = RunwayRequirementLabel;
    type.Base<QuorBehaviour>()
        .Field("label", &Self::_label)
        .Field("filterIcon", &Self::_filterIcon)
        .Field("infoButton", &Self::_infoButton)
        .Method("OnInfoButtonClicked", &Self::OnInfoButtonClicked);
}

void RunwayRequirementLabel::Initialize(const ChallengeRequirement& requirement, GameSystemProvider& systems)
{
    _systems = &systems;
    // Clearing the garment lets the label be initialized again without keeping the button of an
    // earlier requirement.
    _item = nullptr;
    std::string text = requirement.DisplayName();
    std::string filter;
    for (const RequirementCategoryData& part : requirement.Categories()) {
        if (part.Type == ChallengeRequirementType::Filter) {
            filter = part.Value;
        } else if (const auto item = systems.GetProfileManager().GetProfile<ClothesProfile>(part.ParsedId)) {
            _item = item;
            // The raw value inside the text is swapped for the garment's name: with value "1234"
            // and a garment named "Red Dress", "Wear 1234" becomes "Wear Red Dress". Text without
            // the value stays as it is.
            if (const size_t at = text.find(part.Value); at != std::string::npos)
                text.replace(at, part.Value.size(), item->Name);
        }
    }

    _label->SetText(text);
    _infoButton->SetActive(_item != nullptr);
    _filterIcon->GetNode().SetActive(!filter.empty());
    if (!filter.empty())
        _filterIcon->Show("Thumbs.Filters." + StringUtility::RemoveWhitespace(StringUtility::Capitalize(filter)));
}

void RunwayRequirementLabel::OnInfoButtonClicked()
{
    // Dereferencing is possible because the button is active only while _item is set.
    _systems->GetUI().GetMenuManager().OpenMenu<ClothingPopup>()->Setup(*_item, false);
}

} // namespace Quorvel::Game
