#pragma once

#include "data/player/PlayerLook.h"
#include "host/base/Object.h"

#include <optional>
#include <vector>

namespace Quorvel::Game {

class DuelChallengeProfile;
class DuelSubthemeProfile;
class DuelThemeProfile;
class ProfileManager;

/// The three parts of a score, or of a round's points.
struct ScoringStruct
{
    double Base = 0;
    double Unworn = 0;
    double Recommended = 0;
};

/// How both sides did on one tag. The bonuses are the same in every round, and count once.
struct DuelRoundOutcome
{
    std::string Tag;
    ScoringStruct UserPoints;
    ScoringStruct OpponentPoints;
};

/// Another player or a bot, as met in a duel.
class DuelOpponentState
{
public:
    DuelOpponentState(std::string userName, std::optional<std::string> playerName, std::shared_ptr<PlayerLook> look);

    const std::string& OpponentUserName() const { return _userName; }
    /// The user name when there is no player name. An empty one counts as a name.
    const std::string& OpponentPlayerName() const { return _playerName ? *_playerName : _userName; }
    const std::shared_ptr<PlayerLook>& OpponentLook() const { return _look; }

private:
    std::string _userName;
    std::optional<std::string> _playerName;
    std::shared_ptr<PlayerLook> _look;
};

/// The duel in progress.
class Duel : public Object, public IMultiSerializable
{
public:
    Duel() = default;
    Duel(std::shared_ptr<DuelThemeProfile> theme, std::shared_ptr<DuelSubthemeProfile> subtheme,
         std::shared_ptr<DuelChallengeProfile> challenge);

    std::shared_ptr<DuelThemeProfile> Theme;
    std::shared_ptr<DuelSubthemeProfile> Subtheme;
    std::shared_ptr<DuelChallengeProfile> Challenge;
    std::shared_ptr<DuelOpponentState> Opponent;
    std::shared_ptr<Game::PlayerLook> PlayerLook;
    /// Empty until it is computed.
    std::vector<DuelRoundOutcome> Outcome;
    /// Scores, not points: each lies within its maximum.
    ScoringStruct UserScore;
    int UnwornItemsCount = 0;
    /// It has its opponent, and the server has been told.
    bool IsLocked = false;

    /// Finds the profiles of a decoded duel. False when one of them does not exist: such a duel cannot be played.
    bool UpdateProfiles(const ProfileManager& profileManager);

    /// All are 0 without a round.
    int UserBasePoints() const;
    int UserRecommendedPoints() const;
    int UserUnwornPoints() const;
    int UserTotalPoints() const;
    int OpponentTotalPoints() const;
    /// A tie loses.
    bool IsWon() const { return UserTotalPoints() > OpponentTotalPoints(); }

    /// The subtheme's, else the theme's, else the first.
    int BackgroundId() const;
    bool IsBackgroundDark() const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    int _challengeId = 0;
    int _subthemeId = 0;
    int _themeId = 0;
};

} // namespace Quorvel::Game
