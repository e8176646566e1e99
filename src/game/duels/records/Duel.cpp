/*
 * Holds the duel in progress, adds up its points and stores it. The totals are worked out from the
 * outcome at every call, so they follow it without a cache to refresh. A stored duel comes back
 * with ids only, and UpdateProfiles must succeed before its profiles are used.
 */
#include "game/duels/records/Duel.h"

#include "core/codec/Codec.h"
#include "data/profiles/ProfileManager.h"
#include "game/duels/records/DuelChallengeProfile.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "host/base/Numbers.h"

namespace Quorvel::Game {

namespace {

ScoringStruct PointsOf(const std::vector<DuelRoundOutcome>& rounds, ScoringStruct DuelRoundOutcome::*side)
{
    if (rounds.empty())
        return {};
    // The first round is copied whole, and the others add only their base points. With base points
    // of 10, 20 and 30 and an unworn bonus of 5 in each round, the result is 60 and 5, not 60 and
    // 15.
    ScoringStruct points = rounds.front().*side;
    for (std::size_t i = 1; i < rounds.size(); ++i)
        points.Base += (rounds[i].*side).Base;
    return points;
}

int Total(const ScoringStruct& points)
{
    // Each part becomes an integer before the sum, so the total agrees with the three parts as the
    // methods below return them. A sum too large for an int stops at the limit.
    return SaturatingAdd(SaturatingAdd(ToInt(points.Base), ToInt(points.Recommended)), ToInt(points.Unworn));
}

} // namespace

DuelOpponentState::DuelOpponentState(std::string userName, std::optional<std::string> playerName,
                                     std::shared_ptr<PlayerLook> look)
    : _userName(std::move(userName)), _playerName(std::move(playerName)), _look(std::move(look))
{
}

Duel::Duel(std::shared_ptr<DuelThemeProfile> theme, std::shared_ptr<DuelSubthemeProfile> subtheme,
           std::shared_ptr<DuelChallengeProfile> challenge)
    : Theme(std::move(theme)), Subtheme(std::move(subtheme)), Challenge(std::move(challenge))
{
}

bool Duel::UpdateProfiles(const ProfileManager& profileManager)
{
    // Looks the profiles up only when all three are absent. A duel made with its profiles keeps
    // them, and one that has only some is not filled in and gives false.
    if (!Theme && !Subtheme && !Challenge) {
        Challenge = profileManager.GetProfile<DuelChallengeProfile>(_challengeId);
        Subtheme = profileManager.GetProfile<DuelSubthemeProfile>(_subthemeId);
        Theme = profileManager.GetProfile<DuelThemeProfile>(_themeId);
    }
    return Theme && Subtheme && Challenge;
}

int Duel::UserBasePoints() const
{
    return ToInt(PointsOf(Outcome, &DuelRoundOutcome::UserPoints).Base);
}

int Duel::UserRecommendedPoints() const
{
    return ToInt(PointsOf(Outcome, &DuelRoundOutcome::UserPoints).Recommended);
}

int Duel::UserUnwornPoints() const
{
    return ToInt(PointsOf(Outcome, &DuelRoundOutcome::UserPoints).Unworn);
}

int Duel::UserTotalPoints() const
{
    return Total(PointsOf(Outcome, &DuelRoundOutcome::UserPoints));
}

int Duel::OpponentTotalPoints() const
{
    return Total(PointsOf(Outcome, &DuelRoundOutcome::OpponentPoints));
}

int Duel::BackgroundId() const
{
    // A negative id means no background, while 0 is a real one. With -1 for the subtheme and 4 for
    // the theme the result is 4, and with -1 for both it is 0.
    return Subtheme->BackgroundId >= 0 ? Subtheme->BackgroundId : std::max(Theme->BackgroundId, 0);
}

bool Duel::IsBackgroundDark() const
{
    // Must test the same condition as BackgroundId, or the flag could describe another background
    // than the one shown.
    return Subtheme->BackgroundId >= 0 ? Subtheme->DarkBackground : Theme->DarkBackground;
}

void Duel::Encode(IEncoder& coder) const
{
    // A decoded duel whose profiles are not resolved yet still writes the id it was read with.
    coder.Add("challengeId", Challenge ? Challenge->ProfileId : _challengeId);
    coder.Add("userLook", PlayerLook);
    coder.Add("opponentLook", Opponent ? Opponent->OpponentLook() : nullptr);
    coder.Add("unwornItemsCount", UnwornItemsCount);
    // Read when a stored duel holds them, and never written.
    for (const std::string_view key : {"subthemeId", "themeId", "opponentName", "opponentPlayerName"})
        coder.LeaveOut(key);
}

bool Duel::Decode(IDecoder& coder)
{
    coder.Get("challengeId", _challengeId);
    coder.Get("subthemeId", _subthemeId);
    coder.Get("themeId", _themeId);
    PlayerLook = coder.GetOr<std::shared_ptr<Game::PlayerLook>>("userLook");
    // A decoded duel always gets an opponent object, even when no look was stored, so it is the
    // look that tells whether there is one to show.
    Opponent =
        std::make_shared<DuelOpponentState>(coder.GetOr("opponentName", ""), coder.GetOr("opponentPlayerName", ""),
                                            coder.GetOr<std::shared_ptr<Game::PlayerLook>>("opponentLook"));
    coder.Get("unwornItemsCount", UnwornItemsCount);
    return true;
}

} // namespace Quorvel::Game
