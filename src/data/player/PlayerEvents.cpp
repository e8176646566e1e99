/*
 * Fills in the payloads of the requests about the player's name, look, stamina, shortages and
 * watched ads. The simplest hand their payload to the base constructor, while the rest set Data in
 * the constructor body. Both shortage events nest their values under "analytics"; the others that
 * send values put them at the top level.
 */
#include "data/player/PlayerEvents.h"

#include "core/codec/JSONEncoder.h"
#include "data/player/PlayerLook.h"

namespace Quorvel::Game {

PlayerNameChanged::PlayerNameChanged(const std::string& name, const Object* sender)
    : WorkerRequestData(sender, RequestType::PlayerNameChanged, {{"playerName", name}}), Name(name)
{
}

ProfileLookChanged::ProfileLookChanged(std::shared_ptr<PlayerLook> look, const Object* sender)
    : WorkerRequestData(sender, RequestType::ProfileLookChanged), Look(std::move(look))
{
    // The look travels as JSON text inside one string value. A null look is sent as a
    // default-constructed one, but the Look member stays null, so listeners must check it. The
    // member is read here because the parameter has been moved from.
    Data["look"] = JSONEncoder::ToJsonString(Look ? *Look : PlayerLook());
}

PlayerAddStaminaEvent::PlayerAddStaminaEvent(const Object* sender, int stamina, int maxStamina,
                                             std::int64_t staminaRechargeTimestamp)
    : WorkerRequestData(sender, RequestType::PlayerAddStamina), Stamina(stamina), MaxStamina(maxStamina),
      StaminaRechargeTimestamp(staminaRechargeTimestamp)
{
    // Set in the body because it reads the members, which are not yet initialised while the base
    // is being constructed.
    Data = {{"stamina", Stamina}, {"maxStamina", MaxStamina}, {"staminaRechargeTimestamp", StaminaRechargeTimestamp}};
}

// Sends no values of its own: the request type is the whole message.
PlayerUseStaminaEvent::PlayerUseStaminaEvent(const Object* sender)
    : WorkerRequestData(sender, RequestType::PlayerUseStamina)
{
}

// All five amounts are plain ints, so the compiler will not notice swapped arguments. The price
// comes first, then the contents.
NotEnoughGemsEvent::NotEnoughGemsEvent(const Object* sender, int price, int cash, int stamina, int gachaCoins,
                                       int tickets)
    : WorkerRequestData(sender, RequestType::NotEnoughGems)
{
    Data["analytics"] = PayloadMap{
        {"price", price}, {"cash", cash}, {"stamina", stamina}, {"gachaCoins", gachaCoins}, {"tickets", tickets}};
}

// The ids are strings and the positions are numbers. The challenge id comes first among the four
// ids here, though the payload lists it third, so callers must follow the parameter order. Two
// keys differ from their parameters: ticket is sent as "tickets" and requirementCategories as
// "requirementCategory".
NotEnoughTicketsEvent::NotEnoughTicketsEvent(const Object* sender, int ticket, const std::string& challengeId,
                                             const std::string& themeId, const std::string& subthemeId,
                                             const std::string& setId, int setNumber, int themeNumber,
                                             int subthemeNumber, const std::string& requirementCategories,
                                             int cashReward, int gachaCoinsReward)
    : WorkerRequestData(sender, RequestType::NotEnoughTickets)
{
    Data["analytics"] = PayloadMap{{"tickets", ticket},
                                   {"themeId", themeId},
                                   {"subthemeId", subthemeId},
                                   {"challengeId", challengeId},
                                   {"setId", setId},
                                   {"setNumber", setNumber},
                                   {"themeNumber", themeNumber},
                                   {"subthemeNumber", subthemeNumber},
                                   {"requirementCategory", requirementCategories},
                                   {"cashReward", cashReward},
                                   {"gachaCoinsReward", gachaCoinsReward}};
}

ResetAdsWatchedEvent::ResetAdsWatchedEvent(const Object* sender, int currentDay)
    : WorkerRequestData(sender, RequestType::ResetAdsWatchedEvent, {{"currentDay", currentDay}})
{
}

} // namespace Quorvel::Game
