/*
 * Keeps the list of damaged fields and does the reading steps that need no template. A sub-decoder
 * shares its parent's list and starts its paths with the parent's, so a note made at any depth is
 * named from the first decoder.
 */
#include "core/codec/IDecoder.h"

#include "core/json/JSONNode.h"
#include "core/utility/Format.h"

#include <algorithm>

namespace Quorvel::Core {

const std::vector<std::string>& IDecoder::Damaged() const
{
    static const std::vector<std::string> none;
    return _damaged ? *_damaged : none;
}

const std::vector<std::string>& IDecoder::AskedKeys() const
{
    static const std::vector<std::string> none;
    return _asked ? *_asked : none;
}

void IDecoder::NoteDamaged(std::string_view key)
{
    if (!_damaged)
        _damaged = std::make_shared<std::vector<std::string>>();
    std::string path = CurrentPath(key);
    // Several bad elements of one list share the list's path, which is noted once.
    if (std::ranges::find(*_damaged, path) == _damaged->end())
        _damaged->push_back(std::move(path));
}

std::string IDecoder::CurrentPath(std::string_view key) const
{
    std::string path = _prefix;
    const auto append = [&path](std::string_view step) {
        if (step.empty())
            return;
        if (!path.empty())
            path += '.';
        path += step;
    };
    for (std::string_view step : _path)
        append(step);
    // With the prefix "playerState" and the step "coins", an empty key gives "playerState.coins",
    // the value being read.
    append(key);
    return path;
}

void IDecoder::ShareDamage(IDecoder& sub)
{
    // The list must exist before it is shared, or the sub-decoder would start its own and the
    // parent would miss those notes.
    if (!_damaged)
        _damaged = std::make_shared<std::vector<std::string>>();
    sub._damaged = _damaged;
    sub._prefix = CurrentPath({});
}

JSONNodePtr IDecoder::CopyOf(EncodedValue value)
{
    return value ? value.Node()->DeepCopy() : nullptr;
}

void IDecoder::RequireList(EncodedValue value, std::string_view key)
{
    if (!value.IsList())
        throw FormatError(Format("The value under \"{0}\" is not a list.", key));
}

bool IDecoder::ReadTextPair(EncodedValue from, std::pair<std::string, std::string>& pair, bool skipOtherKinds)
{
    if (!from.IsList())
        return false;
    // Both texts advance one index: when skipping, [1, "a", 2, "b"] gives "a" and "b". With too
    // few texts, At throws past the end.
    int index = 0;
    for (std::string* item : {&pair.first, &pair.second}) {
        while (!from.At(index++).Read(*item))
            if (!skipOtherKinds)
                throw FormatError("A pair of texts holds something else.");
    }
    return true;
}

} // namespace Quorvel::Core
