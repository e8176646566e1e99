#include "game/duels/screens/DuelResultsView.h"

#include "core/log/GameLog.h"
#include "core/utility/StringUtility.h"
#include "game/duels/screens/DuelMenuView.h"
#include "host/base/Type.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "ui/widgets/progress/FillableStar.h"

namespace Quorvel::Game {

void DuelResultsView::Describe(Type<DuelResultsView>& type)
{
    using Self = DuelResultsView;
    type.Base<DuelBaseSubview>()
        .Field("subtitleLabel", &Self::_subtitleLabel)
        .Field("totalScoreLabel", &Self::_totalScoreLabel)
        .Field("followersLabel", &Self::_followersLabel)
        .Field("stars", &Self::_stars)
        .Field("celebration", &Self::_celebration)
        .Method("OnContinueButton", &Self::OnContinueButton);
}

void DuelResultsView::SetUserScore(const ScoringStruct& score, double maxScore)
{
    float stars = 0;
    if (maxScore > 0)
        stars = static_cast<float>((score.Base + score.Recommended + score.Unworn) * MAX_DISPLAY_SCORE / maxScore);
    else
        GameLog::Warning("The duel has no maximum score, so it earns no stars.");
    _totalScoreLabel->SetText(ToText(stars, "F2"));
    _stars->SetProgress(stars);
}

void DuelResultsView::SetIsWon(bool isWon)
{
    _subtitleLabel->SetText(Text(isWon ? "DuelMenu.VictoryTitle" : "DuelMenu.LossTitle"));
    _celebration->SetActive(isWon);
}

void DuelResultsView::SetFollowers(int followers)
{
    _followersLabel->SetText(StringUtility::ToThousandsString(followers));
}

void DuelResultsView::PrepareCelebration() const
{
    // The halo's rays are as large as the screen and bloom as the page fades in, before a worker could make them
    // after they are first drawn: made while the rounds play, or the player skips them, they are sharp from the first
    // frame.
    if (_celebration->ActiveSelf())
        for (Image* image : _celebration->GetComponentsInChildren<Image>())
            image->PrepareBeforeShown();
}

void DuelResultsView::OnContinueButton()
{
    _parentView->ResultsSeen();
}

} // namespace Quorvel::Game
