#pragma once

#include "game/duels/records/Duel.h"
#include "game/duels/screens/DuelBaseSubview.h"
#include "host/motion/Tweens.h"

namespace Quorvel::Game {

class DuelScoreSide;
class QuorButton;

/// The scoring as a show: a round for each tag, one for the unworn bonus, then the verdict.
class DuelView final : public DuelBaseSubview
{
public:
    static constexpr int BONUS_ROUNDS = 1;

    static void Describe(Type<DuelView>& type);

    void SetOutcome(const std::vector<DuelRoundOutcome>& outcome) { _outcome = outcome; }
    void SetUserWonDuel(bool won) { _userWonDuel = won; }
    void SetIsAutomated(bool isAutomated);
    void Initialize() override;

private:
    void OnNextButton() { ProceedRound(); }
    void OnSkipButton();

    void ProceedRound();
    void ScheduleNextRound();
    void ShowTagRound(const DuelRoundOutcome& round);
    void ShowBonusRound();
    void ScoreRound(const std::string& tag, int userPoints, int opponentPoints);
    void ShowResult();
    void RequestResults();

    void PlayRoundScoreSFX();
    void OnLastRound();
    void PlayLastRoundSFX(bool scoringSkipped);
    void PlaySFX(const std::string& clipName, float volume, float delay = 0) const;

    Handle<DuelScoreSide> _userSide;
    Handle<DuelScoreSide> _opponentSide;
    /// The challenge's name and the subtitle.
    Handle<CanvasGroup> _infoBlock;
    Handle<Label> _subtitleLabel;
    Handle<Label> _resultLabel;
    Handle<Node> _nextButton;
    Handle<QuorButton> _skipButton;
    /// Takes "UserWon", "OpponentWon" and "EqualScore", and raises its event as the round's winner shows.
    Handle<Animator> _roundScoreAnimator;
    Handle<AnimationEventListener> _roundScoreListener;
    float _countingVolume = 1, _chargingVolume = 1;
    float _miniWinVolume = 1, _miniLossVolume = 1;
    float _winVolume = 1, _lossVolume = 1;
    float _firstDelay = 3;
    float _roundDelay = 3;
    float _roundFillDuration = 0.5f;

    std::vector<DuelRoundOutcome> _outcome;
    /// How many steps have been shown.
    size_t _step = 0;
    bool _isAutomated = true;
    bool _nextStepDisabled = false;
    bool _userWonRound = false;
    bool _isScoreEqual = false;
    bool _userWonDuel = false;
    bool _resultsRequested = false;
};

} // namespace Quorvel::Game
