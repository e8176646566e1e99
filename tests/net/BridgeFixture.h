/*
 * Stands in for the game around a GameBridge: it takes and hands out saves, holds content and its
 * hashes, and records signals and answers. A test builds its bridge from SetupData, passes it to
 * Watch before starting it, then sets the plain fields and reads them back. A loaded save lands in
 * Save, the same string the bridge gets when it asks for the encoded state.
 */
#pragma once

#include "core/config/Config.h"
#include "core/events/EventQueue.h"
#include "core/time/AppTicker.h"
#include "host/base/Clock.h"
#include "net/GameBridge.h"
#include "net/WorkerRequestData.h"
#include "support/HostTest.h"

namespace Quorvel::Game {

struct TestRequest : WorkerRequestData
{
    explicit TestRequest(RequestType type, PayloadMap data = {}, Delivery delivery = Delivery::Queued)
        : WorkerRequestData(nullptr, type, std::move(data), delivery)
    {
    }
};

/// Plays the rest of the game for a bridge, and writes down what the bridge does to it.
class BridgeFixture : public HostTest,
                      public ISaveGameLoader,
                      public ISaveGameSource,
                      public IDataModelVerificationHandler
{
protected:
    // Runs before the members of a derived fixture are built, so the queue is there for a bridge
    // among them.
    BridgeFixture() { EventQueue::Create(); }

    GameBridgeSetupData SetupData()
    {
        // The bridge gets pointers into this fixture and a lambda that reads IsLoaded at each
        // call, so a test can still change that after building the bridge. The fixture has to
        // outlive it.
        return {{this}, this, &Settings, this, Unowned([this] { return IsLoaded; })};
    }

    void Watch(GameBridge& bridge)
    {
        const std::pair<Signal<>&, const char*> signals[] = {
            {bridge.FirstCommunicationDone, "first"}, {bridge.ConnectionActive, "active"},
            {bridge.ConnectionProblem, "problem"},    {bridge.ConnectionFailed, "failed"},
            {bridge.ConnectionClosed, "closed"},      {bridge.MustUpdate, "update"},
            {bridge.OtherDeviceActive, "other"},      {bridge.TooManyRejected, "rejected"}};
        // The name is copied into each handler, as the array is gone once Watch returns.
        for (const auto& entry : signals)
            entry.first += Unowned([this, name = entry.second] { Events.push_back(name); });
    }

    int Seen(std::string_view event) const { return static_cast<int>(std::ranges::count(Events, event)); }

    /// Raises the request and lets the bus deliver it. Its answer goes to Answers.
    void Raise(TestRequest request)
    {
        // A callback the test has set is kept, and its answer then doesn't reach Answers. This
        // must come before the request is moved away.
        if (!request.ResponseCallback)
            request.ResponseCallback = Unowned([this](const WorkerResponse& answer) { Answers.push_back(answer); });
        EventQueue::CallEvent(std::move(request));
        AppTicker::Tick();
    }

    std::vector<std::string> LoadSaveGame(const std::string& text) override
    {
        Save = text;
        return Damaged;
    }
    std::string GetEncodedState() const override { return Save; }
    ContentMap Hashes(std::string_view) override { return ContentHashes; }
    void UpdateModel(const ContentMap& modelData, const ContentMap& updatedHashes) override
    {
        // Replaces both maps whole, so Hashes returns the updated values from here on.
        Content = modelData;
        ContentHashes = updatedHashes;
    }

    Config Settings;
    bool IsLoaded = false;
    std::string Save;
    /// What the stand-in loader reports as read only in part.
    std::vector<std::string> Damaged;
    ContentMap Content;
    ContentMap ContentHashes{{"parameters", "shipped"}};
    std::vector<std::string> Events;
    std::vector<WorkerResponse> Answers;
};

} // namespace Quorvel::Game
