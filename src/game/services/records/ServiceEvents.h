/*
 * Events about attribution, consent, notifications, support and social login, raised with the
 * object that sends them. Those built on WorkerRequestData name a RequestType and may add a
 * payload for the server. Those built directly on EventData have neither and only inform listeners
 * in the game. Where a listener needs a value itself, the event also keeps it as a public field.
 */
#pragma once

#include "core/log/GameLog.h"
#include "net/PayloadText.h"
#include "net/WorkerRequestData.h"

namespace Quorvel::Game {

/// `attributionAllowed` is negative while undecided.
struct AttributionDataUpdated : WorkerRequestData
{
    AttributionDataUpdated(const PayloadMap& attributionData, int attributionAllowed, const Object* sender)
        : WorkerRequestData(sender, RequestType::AttributionDataUpdated,
                            {{"attributionData", attributionData}, {"attributionAllowed", attributionAllowed}})
    {
    }
};

struct AdvertisingIdChangedEvent : WorkerRequestData
{
    // The identifier is stored twice: in the payload that is sent, and in AdvertisingId, from
    // which GenerateRequest makes its masked log line.
    AdvertisingIdChangedEvent(const std::string& advertisingId, const Object* sender)
        : WorkerRequestData(sender, RequestType::UpdateAdID, {{"newAdvertisingId", advertisingId}}),
          AdvertisingId(advertisingId)
    {
    }

    // Adds a log line each time a request is built and leaves the building to the base class, so
    // the payload set in the constructor goes out unchanged.
    Request GenerateRequest() const override
    {
        // The log never shows the identifier itself.
        Core::GameLog::Info("ad id sending request " + PayloadText::Mask(AdvertisingId));
        return WorkerRequestData::GenerateRequest();
    }

    std::string AdvertisingId;
};

/// The answer to a platform's own tracking prompt.
struct TrackingConsentChangedEvent : WorkerRequestData
{
    // Both values sit inside the analytics map; nothing is placed at the top level of the payload.
    TrackingConsentChangedEvent(int choice, const std::string& type, const Object* sender)
        : WorkerRequestData(sender, RequestType::TrackingConsentChanged,
                            {{"analytics", PayloadMap{{"choice", choice}, {"type", type}}}})
    {
    }
};

struct SupportButtonClicked : WorkerRequestData
{
    explicit SupportButtonClicked(const Object* sender) : WorkerRequestData(sender, RequestType::SupportButtonClicked)
    {
    }
};

struct SaveGameResetEvent : WorkerRequestData
{
    explicit SaveGameResetEvent(const Object* sender) : WorkerRequestData(sender, RequestType::ResetSave) {}
};

struct PushNotificationTokenChanged : WorkerRequestData
{
    // The token is also kept as a field, so a listener can read it without searching the payload.
    PushNotificationTokenChanged(const std::string& token, const Object* sender)
        : WorkerRequestData(sender, RequestType::PushNotificationToken, {{"token", token}}), Token(token)
    {
    }

    std::string Token;
};

struct NotificationClickedEvent : WorkerRequestData
{
    // The sender comes first here, unlike in most events of this group, and two strings follow
    // that the compiler cannot tell apart if they are swapped.
    NotificationClickedEvent(const Object* sender, const std::string& text, const std::string& type)
        : WorkerRequestData(sender, RequestType::NotificationClicked,
                            {{"analytics", PayloadMap{{"text", text}, {"type", type}}}})
    {
    }
};

struct NotificationsTabClicked : WorkerRequestData
{
    explicit NotificationsTabClicked(const Object* sender)
        : WorkerRequestData(sender, RequestType::NotificationsTabClicked)
    {
    }
};

/// A link has named a runway tier or an offer; 0 when it named nothing.
struct DeepLinkResolved : EventData
{
    DeepLinkResolved(int value, const Object* sender) : EventData(sender), Value(value) {}

    int Value;
};

/// The push service has answered, with a token or without.
struct NotificationRequestCompleted : EventData
{
    using EventData::EventData;
};

struct SocialAuthenticationStartedEvent : EventData
{
    using EventData::EventData;
};

struct SocialAuthenticationFailedEvent : EventData
{
    using EventData::EventData;
};

struct SocialAuthenticationSucceededEvent : EventData
{
    // The id is taken by value and moved into the field, so a caller that passes a temporary pays
    // for no copy.
    SocialAuthenticationSucceededEvent(std::string userId, const Object* sender)
        : EventData(sender), UserId(std::move(userId))
    {
    }

    std::string UserId;
};

} // namespace Quorvel::Game
