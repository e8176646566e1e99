// Any text must load as a content profile file, or be refused, without a fault. The file's first key picks its kind,
// as {"duelbots": [...]} does, so that a seed of each kind keeps to it.

#include "GameFuzzing.h"
#include "data/profiles/ProfileAttribute.h"
#include "data/profiles/ProfileManager.h"

using namespace Quorvel::Game;

namespace {

std::string KindOf(std::string_view text)
{
    static const std::vector<std::string> kinds = ProfileAttribute::GetAllKeys();
    const std::size_t open = text.find('"');
    const std::size_t close = open == text.npos ? open : text.find('"', open + 1);
    if (close != text.npos) {
        const std::string_view key = text.substr(open + 1, close - open - 1);
        if (std::ranges::find(kinds, key) != kinds.end())
            return std::string(key);
    }
    return kinds[text.size() % kinds.size()];
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareGameFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ProfileManager profiles(nullptr, Unowned([] { return false; }), false, true);
    try {
        profiles.LoadProfileCategoryFromText(KindOf(text), text);
    } catch (const std::exception&) {
        // A malformed shape that the reader refuses by throwing: the game then loads no profiles from that text.
    }
    return 0;
}
