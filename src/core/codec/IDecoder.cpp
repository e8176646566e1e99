#include "core/codec/IDecoder.h"

#include "core/json/JSONNode.h"
#include "core/utility/Format.h"

namespace Quorvel::Core {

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
    int index = 0;
    for (std::string* item : {&pair.first, &pair.second}) {
        while (!from.At(index++).Read(*item))
            if (!skipOtherKinds)
                throw FormatError("A pair of texts holds something else.");
    }
    return true;
}

} // namespace Quorvel::Core
