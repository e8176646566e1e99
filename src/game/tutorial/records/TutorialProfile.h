#pragma once

#include "data/profiles/BaseProfile.h"

#include <map>

namespace Quorvel::Game {

class RequirementListener;
class TutorialStep;

enum class TutorialMenuType
{
    Popup,
    Overlay
};
QUORVEL_ENUM(TutorialMenuType, Popup, Overlay)

/// One tutorial: when it starts, and its steps.
class TutorialProfile final : public BaseProfile
{
public:
    std::string Title;
    bool IsInactive = false;
    TutorialMenuType MenuType = TutorialMenuType::Overlay;
    /// Never null once decoded.
    std::shared_ptr<RequirementListener> StartCondition;
    std::vector<std::shared_ptr<TutorialStep>> Steps;

    int StepCount() const { return static_cast<int>(Steps.size()); }
    /// For each checkpoint's name, the index of the last step that has it.
    const std::map<std::string, int>& CheckpointCache() const { return _checkpointCache; }

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    /// False when the menu type is missing or unknown.
    static bool ListFields(auto&& fields, auto& self);
    std::map<std::string, int> _checkpointCache;
};

} // namespace Quorvel::Game
