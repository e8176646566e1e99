#pragma once

#include "net/WorkerRequestData.h"

namespace Quorvel::Game {

class Duel;
class DuelThemeProfile;
class GameSystemProvider;
class ResourceCollection;
class ThemeSetProfile;

/// Where in the career something happened, as the server is told. Numbers count from 1, and are 0 for what is unknown.
struct CareerPosition
{
    /// The set's number is that of the order as it was last built.
    static CareerPosition Of(const GameSystemProvider& systems, const ThemeSetProfile& set);
    static CareerPosition Of(const GameSystemProvider& systems, const DuelThemeProfile& theme, int subthemeId = 0);
    static CareerPosition Of(const GameSystemProvider& systems, const ThemeSetProfile& set,
                             const DuelThemeProfile& theme, int subthemeId = 0);

    int SetId = 0;
    int ThemeId = 0;
    int SubthemeId = 0;
    int SetNumber = 0;
    int ThemeNumber = 0;
    int SubthemeNumber = 0;
};

/// Opponents are waiting for these challenges.
struct AvailableDuelsUpdated : EventData
{
    AvailableDuelsUpdated(const Object* sender, std::vector<int> updatedChallenges);

    const std::vector<int> UpdatedChallenges;
};

struct DuelRequestOpponentsEvent : WorkerRequestData
{
    DuelRequestOpponentsEvent(const Object* sender, int challengeId);
};

/// From here until DuelEndedEvent, the server keeps the duel in its save.
struct DuelStartedEvent : WorkerRequestData
{
    DuelStartedEvent(const Object* sender, const Duel& duel);
};

struct DuelRoundPlayedEvent : WorkerRequestData
{
    DuelRoundPlayedEvent(const Object* sender, const GameSystemProvider& systems, const Duel& duel);
};

struct DuelEndedEvent : WorkerRequestData
{
    DuelEndedEvent(const Object* sender, const GameSystemProvider& systems, const Duel& duel, bool didWin,
                   const ResourceCollection& rewards);

    const bool IsWin;
};

struct DuelSubmitOutfitEvent : WorkerRequestData
{
    DuelSubmitOutfitEvent(const Object* sender, const GameSystemProvider& systems, const Duel& duel,
                          double timeInCloset);
};

/// The player could not pay to enter the duel.
struct PVPNoStaminaEvent : WorkerRequestData
{
    PVPNoStaminaEvent(const Object* sender, const GameSystemProvider& systems, const Duel& duel);
};

struct ThemeSetStartedEvent : WorkerRequestData
{
    ThemeSetStartedEvent(const Object* sender, const CareerPosition& position);
};

struct ThemeStartedEvent : WorkerRequestData
{
    ThemeStartedEvent(const Object* sender, const CareerPosition& position);
};

struct SubthemeStartedEvent : WorkerRequestData
{
    SubthemeStartedEvent(const Object* sender, const CareerPosition& position);
};

struct ThemeSetUnlockedEvent : WorkerRequestData
{
    ThemeSetUnlockedEvent(const Object* sender, const CareerPosition& position);
};

struct ThemeUnlockedEvent : WorkerRequestData
{
    ThemeUnlockedEvent(const Object* sender, const CareerPosition& position);
};

} // namespace Quorvel::Game
