#pragma once

#include "core/codec/Encodable.h"
#include "core/containers/OrderedDictionary.h"
#include "core/containers/OrderedSet.h"
#include "core/model/ModelBase.h"

namespace Quorvel::Game {

/// The tutorials' part of the save.
class TutorialState : public ModelBase, public IMultiSerializable
{
public:
    /// For each unfinished tutorial, the index of the last checkpoint step that the player left.
    OrderedDictionary<int, int> TutorialProgress;
    OrderedSet<int> FinishedTutorials;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
