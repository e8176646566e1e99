/*
 * Fills a duel's page from its subtheme: the rewards, the replay badge, and the tags and
 * requirements of the current challenge. Initialize runs the base setup first and stops unless
 * SetupInfo succeeds, since the later steps read the subtheme's profile without checking it. The
 * challenge that SetUpSubthemeCell stores is the one that OnApplyButton later sends out through
 * the signal.
 */
#include "game/duels/screens/DuelSubthemeCell.h"

#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "core/log/GameLog.h"
#include "core/utility/StringUtility.h"
#include "data/tunables/ParametersData.h"
#include "game/closet/screens/TagElement.h"
#include "game/duels/DuelController.h"
#include "game/duels/records/DuelChallengeProfile.h"
#include "game/duels/records/DuelRewardsData.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/scroll/CellContainer.h"
#include "ui/widgets/controls/QuorButton.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<DuelSubthemeCell>({0.88f, 0.27f, 0.48f});

} // namespace

void DuelSubthemeCell::Describe(Type<DuelSubthemeCell>& type)
{
    type.Base<SubthemeCell>()
        .Field("tagContainer", &DuelSubthemeCell::_tagContainer)
        .Field("gachaCoinsAmount", &DuelSubthemeCell::_gachaCoinsAmount)
        .Method("OnApplyButton", &DuelSubthemeCell::OnApplyButton)
        .Event("OnDuelChallengeSelectedTriggered", &DuelSubthemeCell::OnDuelChallengeSelectedTriggered);
}

void DuelSubthemeCell::Initialize(BaseMenuView* view, const CellData& data)
{
    SubthemeCell::Initialize(view, data);
    if (!SetupInfo())
        return;
    // OnApplyButton turns the button off, so a page that is set up again has to turn it back on.
    _applyButton->SetInteractable(true);
    SetupRewards();
    SetUpSubthemeCell();
}

void DuelSubthemeCell::SetUpSubthemeCell()
{
    const DuelController& career = Systems().GetDuelController();
    const auto& rewards = Systems().GetParametersData().DuelRewards;
    // Without reward data the label reads 0.
    SetLabel(_gachaCoinsAmount, rewards ? rewards->GetMaxGachaCoinsWin() : 0);
    SetUpReplayBadge();

    _currentChallenge = career.GetChallengeInSubtheme(*SubthemeProfile());
    if (_tagContainer) {
        _tagContainer->InitializeWithoutView();
        // Emptied first, since a chip that stayed would keep its old place in the row.
        _tagContainer->UpdateList(std::vector<CellData>());
        if (_currentChallenge)
            _tagContainer->UpdateList(TagElement::DataFor(_currentChallenge->PrimaryTags, Systems().GetLocalization()));
    }
    // Runs without a challenge too, and then passes null.
    UpdateRequirementContainer(career.GetRequirementDataForChallenge(_currentChallenge.get()));
    SetupButtons();
}

void DuelSubthemeCell::SetUpReplayBadge()
{
    const DuelController& career = Systems().GetDuelController();
    _replayBadge->SetActive(career.IsSubthemeCompleted(*SubthemeProfile()));
    // The text is chosen and set even while the badge is hidden. A finished collection selects the
    // star coin text.
    const char* key = career.IsCollectionInSubthemeFinished(*SubthemeProfile()) ? "DuelSubthemeCell.ReplayStarCoinInfo"
                                                                                : "DuelSubthemeCell.ReplayInfo";
    SetLabel(_replayLabel, StringUtility::ToUpper(Systems().GetLocalization().GetStringForKey(key)));
}

void DuelSubthemeCell::OnApplyButton()
{
    // Turned off before the signal goes out, so that a second tap can't send the same choice
    // again.
    _applyButton->SetInteractable(false);
    if (_currentChallenge)
        OnDuelChallengeSelectedTriggered(ThemeProfile(), SubthemeProfile(), _currentChallenge);
    else
        Logger.W("Missing both challenge and voting event!!");
    // Sent even when there was no challenge to choose and a warning was logged instead.
    SendAnalytics();
}

} // namespace Quorvel::Game
