#pragma once

#include "core/codec/Encodable.h"
#include "host/base/Routine.h"

namespace Quorvel::Game {

class GameSystemProvider;
class RequirementsCollection;

/// Waits until requirements hold, then calls back once. It can listen again afterwards.
class RequirementListener : public Object, public IMultiSerializable
{
public:
    RequirementListener() = default;
    explicit RequirementListener(const RequirementsCollection& requirements);

    /// Asks once a frame, from the next frame on. Without requirements it calls back at once.
    void Listen(GameSystemProvider& systems, Action<> onComplete);
    void Cancel();
    bool IsListening() const { return _isListening; }
    /// For use after Listen.
    bool AreRequirementsSatisfied() const;

    /// May be null.
    const std::shared_ptr<RequirementsCollection>& Requirements() const { return _requirements; }

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
    void Done(bool success);

    std::shared_ptr<RequirementsCollection> _requirements;
    Action<> _onComplete;
    GameSystemProvider* _systems = nullptr;
    bool _isListening = false;
    RoutineHandle _ticker;
};

} // namespace Quorvel::Game
