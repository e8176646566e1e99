#pragma once

#include "game/duels/screens/CareerCard.h"
#include "host/base/Signal.h"

namespace Quorvel::Host {
class CanvasGroup;
}

namespace Quorvel::Game {

class ColoredChunkProgressBar;
class DuelThemeProfile;
class VotingChallengeProfile;
struct VotingChallengeResultsAcknowledged;
struct VotingScoreReceivedEvent;

/// The card of one theme. Its data is a DuelThemeProfile. A file may leave out all but the cover and the lock.
class DuelThemeCell final : public CareerCard
{
public:
    static void Describe(Type<DuelThemeCell>& type);

    /// Every card of the list, in order.
    static void RefreshAll(const ICellProvider& cards);

    void Initialize(BaseMenuView* view, const CellData& data) override;
    const std::shared_ptr<DuelThemeProfile>& Profile() const { return _profile; }
    void RefreshCell();

private:
    void OnRefreshed() override { RefreshCell(); }
    void OnUnregistered() override;
    void OnChosen() override;

    void SetupProgress();
    void MarkComplete(bool isCompleted);
    void Lock(bool isLocked);
    void MoveNameLabel(float y);

    void SetupMiniVote();
    void UpdateVotingFlags();
    void Countdown();
    void OnScoreReceived(const VotingScoreReceivedEvent& event);
    void OnResultsAcknowledged(const VotingChallengeResultsAcknowledged& event);

    Handle<Label> _descriptionLabel;
    Handle<Node> _voteCooldownFlag;
    Handle<Label> _voteCooldownLabel;
    Handle<Node> _badgeVotingComplete;
    Handle<Node> _badgeNew;
    Handle<Node> _progressInfo;
    Handle<ColoredChunkProgressBar> _subthemeProgress;
    Handle<CanvasGroup> _subthemeProgressFader;
    Handle<Graphic> _trophyImage;
    /// Whether the count of clothes shows at all.
    bool _showCollectionInfoOnComplete = false;
    bool _hideProgressInfoIfLocked = false;
    bool _hideNewBadgeIfLocked = false;
    bool _offsetNameLabelPositionWhileLocked = false;
    float _unlockedNameLabelPositionY = 70;
    float _lockedNameLabelPositionY = 15;

    std::shared_ptr<DuelThemeProfile> _profile;
    /// Null unless the theme ends in one.
    std::shared_ptr<VotingChallengeProfile> _miniVote;
    std::int64_t _votingEndTime = 0;

    Signal<const std::shared_ptr<DuelThemeProfile>&> OnDuelThemeSelectedTriggered;
};

} // namespace Quorvel::Game
