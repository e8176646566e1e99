/*
 * Shows a clothing tag as a cell that can be toggled, and prepares the data for it. DataFor turns
 * tag names into data with localized text, Fill spreads that data over a fixed set of elements,
 * and InitializeWithoutView draws each one. A toggle goes back out as a signal with the original
 * tag name.
 */
#include "game/closet/screens/TagElement.h"

#include "content/localization/LocalizationManager.h"
#include "core/utility/StringUtility.h"
#include "host/base/Type.h"
#include "host/scene/Node.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

TagElement::TagElementData::TagElementData(std::string tag, const LocalizationManager& localization, bool disabled)
    : TagElementData(std::move(tag), DEFAULT_COLOR, localization, disabled)
{
}

// The parameter has been moved from by the time the text is looked up, so the key is built from
// the member Tag, which must be declared before LocalizedTag. The name is lowered first: "Boho"
// looks up "Clothes.Tag.boho".
TagElement::TagElementData::TagElementData(std::string tag, Color color, const LocalizationManager& localization,
                                           bool disabled)
    : Tag(std::move(tag)), TagColor(color), Disabled(disabled),
      LocalizedTag(localization.GetStringForKey("Clothes.Tag." + StringUtility::ToLower(Tag)))
{
}

void TagElement::Describe(Type<TagElement>& type)
{
    type.Base<ShopChoiceCell>()
        .Field("background", &TagElement::_background)
        .Field("canBeDisabled", &TagElement::_canBeDisabled)
        .Field("enabledSection", &TagElement::_enabledSection)
        .Field("disabledSection", &TagElement::_disabledSection)
        .Field("disabledLabel", &TagElement::_disabledLabel)
        .Method("OnCellToggled", &TagElement::OnCellToggled)
        .Event("OnToggleTagFilterTriggered", &TagElement::OnToggleTagFilterTriggered);
}

// Keeps the order of the names and any duplicates. The caller may still change Disabled before
// passing the result to Fill.
std::vector<TagElement::TagElementData> TagElement::DataFor(const std::vector<std::string>& tags,
                                                            const LocalizationManager& localization)
{
    std::vector<TagElementData> data;
    for (const std::string& tag : tags)
        data.emplace_back(tag, localization);
    return data;
}

// With 5 elements and 3 tags, the first 3 are shown and filled and the last 2 hidden. With more
// tags than elements, the extra tags are dropped.
void TagElement::Fill(const std::vector<Handle<TagElement>>& elements, const std::vector<TagElementData>& tags)
{
    for (size_t i = 0; i < elements.size(); ++i) {
        elements[i]->GetNode().SetActive(i < tags.size());
        if (i < tags.size())
            elements[i]->InitializeWithoutView(tags[i]);
    }
}

void TagElement::InitializeWithoutView(const CellData& data)
{
    ShopChoiceCell::InitializeWithoutView(data);
    const auto tag = data.As<TagElementData>();
    const std::string text = StringUtility::ToUpper(tag.LocalizedTag);
    GetNode().SetName("TAG[" + tag.Tag + "]");
    SetLabel(_label, text);
    SetLabel(_disabledLabel, text);
    _background->SetColor(tag.TagColor);
    // Elements are filled again with other tags, so a selection left from the earlier one is
    // cleared.
    SetSelected(false);

    // An element not marked as able to be disabled ignores the flag in its data. Either section
    // may be absent, hence the checks below.
    const bool isDisabled = _canBeDisabled && tag.Disabled;
    if (_enabledSection)
        _enabledSection->SetActive(!isDisabled);
    if (_disabledSection)
        _disabledSection->SetActive(isDisabled);
}

void TagElement::OnCellToggled(bool isOn)
{
    // Sends the tag's own name, not the text on the label, so listeners do not depend on the
    // language.
    OnToggleTagFilterTriggered(BaseData().As<TagElementData>().Tag, isOn);
}

} // namespace Quorvel::Game
