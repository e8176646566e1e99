#pragma once

#include "game/duels/screens/DuelBaseSubview.h"

namespace Quorvel::Game {

class FillableStarSet;
struct ScoringStruct;

/// The verdict, and the outfit's score in stars.
class DuelResultsView final : public DuelBaseSubview
{
public:
    static constexpr int MAX_DISPLAY_SCORE = 5;

    static void Describe(Type<DuelResultsView>& type);

    void SetUserScore(const ScoringStruct& score, double maxScore);
    void SetIsWon(bool isWon);
    void SetFollowers(int followers);

    /// Has the pictures of a win made ahead, a few seconds before it opens.
    void PrepareCelebration() const;

private:
    void OnContinueButton();

    Handle<Label> _subtitleLabel;
    Handle<Label> _totalScoreLabel;
    Handle<Label> _followersLabel;
    Handle<FillableStarSet> _stars;
    /// Shown after a win.
    Handle<Node> _celebration;
};

} // namespace Quorvel::Game
