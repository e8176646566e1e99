#pragma once

#include "data/progression/ChallengeRequirement.h"
#include "ui/menus/BaseGameMenuCell.h"

namespace Quorvel::Game {

class AsyncSprite;
class CellContainer;
class DuelSubthemeProfile;
class DuelThemeProfile;
class QuorButton;

/// What the pages of an open theme share. Its data is a DuelSubthemeProfile, and its file starts from
/// "UI.Cells.SubthemeCard". A page is reused for other subthemes, so a subclass's Initialize sets all that it shows.
class SubthemeCell : public BaseGameMenuCell
{
public:
    static void Describe(Type<SubthemeCell>& type);

    /// Null when no theme lists the subtheme.
    const std::shared_ptr<DuelThemeProfile>& ThemeProfile() const { return _theme; }
    const std::shared_ptr<DuelSubthemeProfile>& SubthemeProfile() const { return _subtheme; }

protected:
    /// Finds the profiles and shows the name and description. False without data.
    bool SetupInfo();
    /// Apply, replay or locked.
    void SetupButtons();
    void SetupRewards();
    /// The area shows only while there are any.
    void UpdateRequirementContainer(const ChallengeRequirement::List& requirements);
    void SendAnalytics();
    void ShowThemeRewardsHelp();

    Handle<QuorButton> _applyButton;
    Handle<QuorButton> _lockedButton;
    Handle<Label> _applyButtonLabel;
    Handle<Node> _replayBadge;
    Handle<Label> _replayLabel;
    Handle<CellContainer> _collectionContainer;

private:
    Handle<Label> _nameLabel;
    Handle<Label> _descriptionLabel;
    /// Optional.
    Handle<AsyncSprite> _cover;
    Handle<Node> _requirementsGO;
    Handle<Label> _requirementsLabel;
    std::shared_ptr<DuelThemeProfile> _theme;
    std::shared_ptr<DuelSubthemeProfile> _subtheme;
};

} // namespace Quorvel::Game
