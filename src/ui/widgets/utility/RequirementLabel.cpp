/*
 * Shows a requirement's name and switches label color, icon and icon color between a success and a
 * failure look. Initialize sets the text and hands over to SetRequirementMet, which can be called
 * again whenever the answer changes.
 */
#include "ui/widgets/utility/RequirementLabel.h"

#include "host/base/Type.h"
#include "host/draw/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void RequirementLabel::Describe(Type<RequirementLabel>& type)
{
    type.Base<QuorBehaviour>()
        .Field("nameLabel", &RequirementLabel::_nameLabel)
        .Field("usesCheckbox", &RequirementLabel::_usesCheckbox)
        .Field("changeLabelColor", &RequirementLabel::_changeLabelColor)
        .Field("checkbox", &RequirementLabel::_checkbox)
        .Field("checkboxIcon", &RequirementLabel::_checkboxIcon)
        .Field("successLabelColor", &RequirementLabel::_successLabelColor)
        .Field("successIconColor", &RequirementLabel::_successIconColor)
        .Field("successIcon", &RequirementLabel::_successIcon)
        .Field("failureLabelColor", &RequirementLabel::_failureLabelColor)
        .Field("failureIconColor", &RequirementLabel::_failureIconColor)
        .Field("failureIcon", &RequirementLabel::_failureIcon);
}

void RequirementLabel::Initialize(const std::string& name, bool requirementMet)
{
    _nameLabel->SetText(name);
    SetRequirementMet(requirementMet);
}

void RequirementLabel::SetRequirementMet(bool met)
{
    // Stored whatever the two flags say, so RequirementMet answers even when the look stays the
    // same.
    _requirementMet = met;
    if (_changeLabelColor)
        _nameLabel->SetColor(met ? _successLabelColor : _failureLabelColor);
    // Without this flag the checkbox is left as it is, not hidden, and neither it nor its icon is
    // used here.
    if (_usesCheckbox) {
        _checkbox->SetActive(true);
        _checkboxIcon->SetSprite(met ? _successIcon : _failureIcon);
        _checkboxIcon->SetColor(met ? _successIconColor : _failureIconColor);
    }
}

} // namespace Quorvel::Game
