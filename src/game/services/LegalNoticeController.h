#pragma once

#include "host/base/Signal.h"

namespace Quorvel::Game {

class GameSystemProvider;

/// Knows whether the player has accepted the legal notice. The answer belongs to the device, not to the save.
class LegalNoticeController final : public Object
{
public:
    explicit LegalNoticeController(const GameSystemProvider& systems);

    bool HasAcceptedAllLegalTerms() const { return _accepted; }
    void AcceptLegalWarning();
    /// Runs once, at the next acceptance.
    void WaitUntilAccepted(const Action<>& callback) { _waiting += callback; }
    /// Keeps an acceptance for later runs, if the configuration allows that.
    void SaveConsent() const;

private:
    const GameSystemProvider& _systems;
    bool _accepted;
    Signal<> _waiting;
};

} // namespace Quorvel::Game
