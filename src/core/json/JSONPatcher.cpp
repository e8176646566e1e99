/*
 * Merges two trees by walking a fresh copy of the destination and replacing its leaves with copies
 * of the patch's, so a second call to Patch does not build on the result of the first.
 */
#include "core/json/JSONPatcher.h"

#include "core/log/GameLog.h"

namespace Quorvel::Core {
namespace {

void Overlay(JSONNodePtr& target, const JSONNodePtr& patch)
{
    // Int and Float are separate kinds, so an Int node of 2 leaves a Float node of 1.5 as it is.
    if (!target || !patch || target->Kind() != patch->Kind())
        return;
    if (const auto object = NodeAs<JSONObjectNode>(target)) {
        const auto fields = NodeAs<JSONObjectNode>(patch);
        for (auto& [key, field] : object->Value)
            Overlay(field, (*fields)[key]);
    } else if (const auto list = NodeAs<JSONListNode>(target)) {
        const auto elements = NodeAs<JSONListNode>(patch);
        // With [1, 2, 3] under a patch of [9], only index 0 is visited and the result is [9, 2,
        // 3].
        for (int i = 0; i < std::min(list->Count(), elements->Count()); ++i)
            Overlay(list->Value[i], elements->Get(i));
    } else {
        target = patch->DeepCopy();
    }
}

} // namespace

JSONPatcher::JSONPatcher(JSONNodePtr destination, JSONNodePtr patch)
{
    if (!destination || !patch)
        return;
    if (destination->Kind() != patch->Kind()) {
        GameLog::Warning("Cannot patch JSON. Destination and patch incompatible.");
        return;
    }
    _destination = std::move(destination);
    _patch = std::move(patch);
}

JSONNodePtr JSONPatcher::Patch()
{
    // Stays null if the constructor turned the roots down, and Overlay then returns at once.
    _cachedResult = _destination ? _destination->DeepCopy() : nullptr;
    Overlay(_cachedResult, _patch);
    return _cachedResult;
}

} // namespace Quorvel::Core
