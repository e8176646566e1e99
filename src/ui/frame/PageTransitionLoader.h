#pragma once

#include "core/codec/Encodable.h"
#include "host/base/Delegate.h"
#include "host/base/Enum.h"

#include <map>

namespace Quorvel::Host {
class Node;
}

namespace Quorvel::Game {

class TransitionView;

/// Where the next page's view goes, seen from the one being left.
enum class PageTransitionOrder
{
    InFront,
    Behind
};
QUORVEL_ENUM(PageTransitionOrder, InFront, Behind)

struct PageTransitionOptions : IDecodable
{
    /// The overlay that only swallows touches, and the standard visible one.
    static constexpr char TRANSITION_KEY_EMPTY[] = "empty";
    static constexpr char TRANSITION_KEY_DEFAULT[] = "default";

    bool Decode(IDecoder& coder) override;

    int CloseAnimationId = 0;
    int OpenAnimationId = 0;
    PageTransitionOrder Order = PageTransitionOrder::InFront;
    /// Empties the history, and leaves the old page out of it.
    bool ResetPageStack = false;
    /// The old page closes while the new one loads, not after.
    bool StartClosingImmediately = false;
    bool BlockTouchDuringTransition = true;
    bool PlayTransitionOverlay = false;
    std::string TransitionOverlayOverride = TRANSITION_KEY_EMPTY;
};

/// How each page gives way to each other one, and the overlays for it, from the two shipped configuration files.
class PageTransitionLoader
{
public:
    PageTransitionLoader();

    /// The defaults for a pair that is not configured, and for the first page.
    PageTransitionOptions GetOptionsFor(const TypeInfo* source, const TypeInfo& destination) const;
    std::vector<std::string> GetTransitionViews() const;
    /// False when no overlay has that name.
    bool LoadTransitionView(const std::string& key, Action<const std::string&, TransitionView*> onLoaded,
                            Node& parent) const;

private:
    /// The two pages' class names.
    using PageTransitionKey = std::pair<std::string, std::string>;

    void LoadTransitions();
    void LoadViewAddressMap();

    std::map<PageTransitionKey, PageTransitionOptions> _transitionMap;
    std::map<std::string, std::string> _transitionViewAddressMap;
};

} // namespace Quorvel::Game
