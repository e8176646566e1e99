#pragma once

#include "core/model/QuorBehaviour.h"

namespace Quorvel::Host {
class Image;
class Label;
class Sprite;
} // namespace Quorvel::Host

namespace Quorvel::Game {

/// The name of an outfit requirement, in a look that tells whether it is met.
class RequirementLabel : public QuorBehaviour
{
public:
    static void Describe(Type<RequirementLabel>& type);

    void Initialize(const std::string& name, bool requirementMet);
    bool RequirementMet() const { return _requirementMet; }
    void SetRequirementMet(bool met);

private:
    Handle<Label> _nameLabel;
    bool _usesCheckbox = false;
    bool _changeLabelColor = false;
    Handle<Node> _checkbox;
    Handle<Image> _checkboxIcon;
    Color _successLabelColor = Color::White();
    Color _successIconColor = Color::White();
    std::shared_ptr<Sprite> _successIcon;
    Color _failureLabelColor = Color::White();
    Color _failureIconColor = Color::White();
    std::shared_ptr<Sprite> _failureIcon;
    bool _requirementMet = false;
};

} // namespace Quorvel::Game
