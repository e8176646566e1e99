/*
 * Defines the message, status, response and request numbers as lists of X(name, number) entries,
 * with the enums made from them. Whoever expands a list passes a macro as X: here one that writes
 * an enumerator, in Protocol.cpp one that writes a case returning the name. The lists therefore
 * stay defined after this header, while the enumerator macro is removed. Numbers are unique only
 * within a list, so a bare number means nothing until it is known which enum it belongs to.
 */
#pragma once

#include <string>

// The numbers of the wire protocol (docs/protocol.md). Each list yields both an enum and its names for the log.

// clang-format off
#define QUORVEL_MESSAGE_TYPES(X) \
    X(NoMessage, 0) \
    X(Control, 1) \
    X(Game, 2) \
    X(WebserverResponse, 3) \
    X(WorkerResponse, 4)

// The numbers have gaps and carry meaning on the wire, so a new entry needs its own explicit
// number and must not renumber others. OK is 0, which is also what StatusType{} yields; code that
// finds no status must therefore choose NoStatus itself, as Response::Status does, or the answer
// would read as a success.
#define QUORVEL_STATUS_TYPES(X) \
    X(OK, 0) \
    X(Exception, 1) \
    X(Disallowed, 2) \
    X(Unknown, 3) \
    X(NoStatus, 4) \
    X(Duplicate, 5) \
    X(Timeout, 6) \
    X(AlreadyExists, 10) \
    X(DoesntExist, 11) \
    X(Failed, 100) \
    X(NewLogin, 112)

// These share numbers with the requests without always sharing the meaning: 206 is the duel
// leaderboard in both lists, but 101 is SessionStart here and FirstCommunication there, and 110 is
// SessionEndAccepted here and SessionEnd there. Rejected is also used for answers made on the
// device, when Response::CreateTimeoutResponse pairs it with the Timeout status.
#define QUORVEL_RESPONSE_TYPES(X) \
    X(NoResponseType, 0) \
    X(SessionInit, 100) \
    X(SessionStart, 101) \
    X(FirstCommunicationEnd, 102) \
    X(UDIDUpdated, 105) \
    X(AdIdUpdated, 106) \
    X(CountryCodeUpdated, 107) \
    X(TimeZoneOffsetUpdated, 108) \
    X(LanguageCodeUpdated, 109) \
    X(SessionEndAccepted, 110) \
    X(SessionEnd, 111) \
    X(EventsAdded, 150) \
    X(EventProcessed, 200) \
    X(UserLogin, 201) \
    X(DuelReceivedOpponents, 205) \
    X(DuelReceivedLeaderboard, 206) \
    X(VotingReceivedPair, 208) \
    X(VotingVotedPair, 209) \
    X(VotingReceivedSubmittedOutfit, 210) \
    X(VotingReceivedScore, 211) \
    X(VotingReceivedResults, 212) \
    X(VotingReceivedEvents, 216) \
    X(SaveGame, 250) \
    X(Profiles, 251) \
    X(ABTest, 252) \
    X(UserProfileReceived, 269) \
    X(WSPong, 300) \
    X(Response, 500) \
    X(OtherDevice, 601) \
    X(ConnectionFailed, 701) \
    X(Rejected, 999)

// Every entry but the last ends in a backslash, which joins the list into one line before comments
// are removed. A // comment after an entry would thus swallow all entries behind it, and a missing
// backslash would end the list early.
#define QUORVEL_REQUEST_TYPES(X) \
    X(NoRequestType, 0) \
    X(SessionInit, 100) \
    X(FirstCommunication, 101) \
    X(UpdateUDID, 105) \
    X(UpdateAdID, 106) \
    X(UpdateCountryCode, 107) \
    X(UpdateTimeZoneOffset, 108) \
    X(UpdateLanguageCode, 109) \
    X(SessionEnd, 110) \
    X(PushNotificationToken, 200) \
    X(GameStarted, 201) \
    X(GameEnded, 202) \
    X(DuelStarted, 203) \
    X(DuelEnded, 204) \
    X(DuelRequestOpponents, 205) \
    X(DuelRequestLeaderboard, 206) \
    X(VotingRequestPair, 208) \
    X(VotingVotePair, 209) \
    X(VotingSubmitOutfit, 210) \
    X(CollectVotingReward, 212) \
    X(VotingStart, 213) \
    X(VotingLeaderboardShown, 214) \
    X(VotingGetScore, 215) \
    X(VotingGetEvents, 216) \
    X(InappStarted, 217) \
    X(InappSuccess, 218) \
    X(InappFail, 219) \
    X(ClothesBought, 220) \
    X(LevelUpRewardCollected, 221) \
    X(StatusUpRewardCollected, 222) \
    X(LocalInappBought, 223) \
    X(PlayerNameChanged, 224) \
    X(InappMenuOpened, 225) \
    X(ThemeUnlocked, 226) \
    X(DuelRoundsEnded, 227) \
    X(NotEnoughGems, 228) \
    X(NotEnoughTickets, 229) \
    X(PVPNoStamina, 230) \
    X(ClothesNotBought, 231) \
    X(ThemeStarted, 232) \
    X(SubthemeStarted, 233) \
    X(ThemeSetStarted, 234) \
    X(ThemeSetUnlocked, 235) \
    X(VotingRemoveOutfits, 236) \
    X(PlayerAddStamina, 260) \
    X(PlayerUseStamina, 261) \
    X(UserHasRatedGame, 262) \
    X(GDPRTermsAccepted, 263) \
    X(LoadingFailed, 264) \
    X(NotificationClicked, 265) \
    X(SupportButtonClicked, 266) \
    X(PoorConnectionPopup, 267) \
    X(UpdateGamePopup, 268) \
    X(GetUserProfile, 269) \
    X(TutorialUpdated, 270) \
    X(TutorialCompleted, 271) \
    X(DuelSubmitOutfit, 272) \
    X(SpecialOfferStarted, 275) \
    X(SpecialOfferExpired, 276) \
    X(SpecialOfferBought, 277) \
    X(OfferShown, 278) \
    X(VotingAllLeaderboards, 290) \
    X(VotingLeaderboardResultAcknowledged, 291) \
    X(VotingLeaderboardUserFullData, 293) \
    X(WSQueues, 300) \
    X(WSPing, 310) \
    X(SocialCommunityDataRequest, 321) \
    X(ResetSave, 1001) \
    X(TimeChanged, 1002) \
    X(GetSaveGame, 1007) \
    X(GetServerTime, 1008) \
    X(DebugGiveResources, 1050) \
    X(DebugGiveTrophies, 1051) \
    X(DebugProgressSubtheme, 1052) \
    X(DebugUnlockSubscription, 1053) \
    X(DebugUnlockRunwayTab, 1054) \
    X(GetVisitSaveGame, 1200) \
    X(CollectFreeDailyReward, 1300) \
    X(CollectPremiumDailyReward, 1301) \
    X(StartNewDailyRewardsCycle, 1302) \
    X(UnlockDailyRewardsFeature, 1303) \
    X(ProfileLookChanged, 1304) \
    X(OpenGachaPack, 1400) \
    X(BuyGachaPack, 1401) \
    X(CollectionCompleted, 1402) \
    X(CollectionTabClicked, 1403) \
    X(BuyGachaPackNoResources, 1404) \
    X(GDPRPopUpShown, 1405) \
    X(AttributionDataUpdated, 1406) \
    X(EnlistTopOutfitPurchase, 1407) \
    X(ProfileVisited, 1408) \
    X(AdRewardedEvent, 1409) \
    X(ResetAdsWatchedEvent, 1410) \
    X(AdClickedEvent, 1411) \
    X(AdWatchedEvent, 1412) \
    X(TrackingConsentChanged, 1413) \
    X(TicketBoostActivated, 1414) \
    X(ExtraTicketOfferActivated, 1415) \
    X(SocialTabTopOutfitTapped, 1416) \
    X(NotificationsTabClicked, 1417) \
    X(CollectSubmittedVotingReward, 1418) \
    X(ResetUnworn, 1419) \
    X(ResetUnwornNotBought, 1420) \
    X(FilterApplied, 1421) \
    X(FilterReset, 1422) \
    X(FilterIconClicked, 1423) \
    X(VotingChallengeTapped, 1424) \
    X(VotingChallengeStarted, 1425) \
    X(EnlistSeasonalOfferPurchase, 1426) \
    X(ExpertiseLeveldUp, 99999)
// clang-format on

namespace Quorvel::Game {

// The comma after the last enumerator is allowed, so the lists need no special last entry.
#define QUORVEL_ENUMERATOR(name, number) name = (number),
// Only WebserverResponse and WorkerResponse become objects in Response::Deserialize; the other
// values are logged there and give null.
enum class MessageType
{
    QUORVEL_MESSAGE_TYPES(QUORVEL_ENUMERATOR)
};
enum class StatusType
{
    QUORVEL_STATUS_TYPES(QUORVEL_ENUMERATOR)
};
enum class ResponseType
{
    QUORVEL_RESPONSE_TYPES(QUORVEL_ENUMERATOR)
};
// Like the other enums it rests on int, so a number without an entry can still be held.
// Request::FromRecord relies on this: it converts whatever int the record has, and NameOf then
// prints that number.
enum class RequestType
{
    QUORVEL_REQUEST_TYPES(QUORVEL_ENUMERATOR)
};
#undef QUORVEL_ENUMERATOR

// Written by hand rather than from a list, so it has no NameOf.
enum class PlatformType
{
    IOS = 0,
    Android = 1
};

/// The value's name, or its number when it has none.
std::string NameOf(MessageType type);
// The argument's enum type picks the list: 110 is "SessionEndAccepted" as a ResponseType and
// "SessionEnd" as a RequestType.
std::string NameOf(StatusType type);
std::string NameOf(ResponseType type);
std::string NameOf(RequestType type);

} // namespace Quorvel::Game
