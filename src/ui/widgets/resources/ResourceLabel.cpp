/*
 * Builds one string from an inline sprite tag and an amount, and gives it to a label. The
 * overloads narrow step by step, from a collection to its primary resource to an icon name, and
 * the last one does the writing.
 */
#include "ui/widgets/resources/ResourceLabel.h"

#include "core/utility/StringUtility.h"
#include "data/player/ResourceCollection.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void ResourceLabel::Describe(Type<ResourceLabel>& type)
{
    type.Base<Component>().Field("label", &ResourceLabel::_label);
}

void ResourceLabel::Initialize(const ResourceCollection& collection, std::optional<Color> tint)
{
    const GameResource& resource = collection.GetPrimaryResource();
    Initialize(resource, collection.GetAmountForResource(resource), tint);
}

void ResourceLabel::Initialize(const GameResource& resource, int amount, std::optional<Color> tint)
{
    Initialize(resource.AtlasSpriteName, amount, tint);
}

void ResourceLabel::Initialize(std::string_view icon, int amount, std::optional<Color> tint)
{
    // Looked up on the first use and kept, so a label that was set as a field is not replaced.
    if (!_label)
        _label = GetComponent<Label>();
    // The colour is written into the text, so a later change of the label's colour reaches the
    // icon only at the next Initialize.
    _label->SetText(GenerateIconString(icon, amount, tint.value_or(_label->GetColor())));
}

std::string ResourceLabel::GenerateIconString(std::string_view icon, int amount, Color tint)
{
    // Clothes have no inline icon, and a tag without a name would show as text.
    const std::string tag =
        icon.empty() ? "" : "<sprite name=\"" + std::string(icon) + "\" color=#" + tint.ToHex() + ">";
    return tag + StringUtility::ToThousandsString(amount);
}

} // namespace Quorvel::Game
