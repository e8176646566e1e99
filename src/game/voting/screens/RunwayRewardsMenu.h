/*
 * Declares a menu of prizes, its view and the row type between them. The menu owns the data and
 * exposes it as two properties, which the view receives through bindings of the same names.
 * ChallengeList is the shared format: one Data per challenge, handed on unchanged to a row.
 */
#pragma once

#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseGameMenuCell.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class CellContainer;
class VotingChallengeProfile;
class VotingTierProfile;

/// One challenge and its prizes.
class RunwayChallengeRewardsCell final : public BaseGameMenuCell
{
public:
    struct Data
    {
        std::shared_ptr<VotingChallengeProfile> Challenge;
        /// It is the tier's current one.
        bool Active = false;
    };

    static void Describe(Type<RunwayChallengeRewardsCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;

private:
    Handle<Node> _activeMark;
    Handle<Label> _nameLabel;
    // A list within the list: it holds the reward cells of this one challenge.
    Handle<CellContainer> _rewardsContainer;
};

/// The prizes of all the challenges of a tier.
class RunwayRewardsMenu final : public BaseGameMenu
{
public:
    using ChallengeList = std::vector<RunwayChallengeRewardsCell::Data>;

    static void Describe(Type<RunwayRewardsMenu>& type);

    // Has to be called for the menu to have a title and rows, since both properties are filled
    // here.
    void Setup(const VotingTierProfile& tier);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    bool IsUnique() const override { return true; }

    QUORVEL_PROPERTY(std::string, Name, _name);
    QUORVEL_PROPERTY(ChallengeList, ChallengeRewards, _challengeRewards);
};

// Passes the menu's title to the label and its challenges to the container, and keeps no copy of
// either.
class RunwayRewardsMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<RunwayRewardsMenuView>& type);

private:
    void SetName(const std::string& name) { SetLabel(_titleLabel, name); }
    void SetChallengeRewards(const RunwayRewardsMenu::ChallengeList& challenges);

    Handle<Label> _titleLabel;
    Handle<CellContainer> _container;
};

} // namespace Quorvel::Game
