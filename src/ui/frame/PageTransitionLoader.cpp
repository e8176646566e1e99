/*
 * Reads two JSON lists on construction: one gives the options for moving from one page type to
 * another, the other gives the address of the view for each overlay key. Later calls look things
 * up in the resulting maps, and a view itself is loaded only when LoadTransitionView asks for it.
 */
#include "ui/frame/PageTransitionLoader.h"

#include "content/assets/Assets.h"
#include "core/codec/Codec.h"
#include "core/codec/JSONDecoder.h"
#include "core/json/JSON.h"
#include "host/base/TypeInfo.h"
#include "ui/frame/TransitionView.h"

namespace Quorvel::Game {

namespace {

constexpr char PAGE_TRANSITION_CONFIG_PATH[] = "Config/pageTransitions";
constexpr char TRANSITION_VIEWS_CONFIG_PATH[] = "Config/pageTransitionViews";

/// The objects of a file that holds a list; none for any other file.
std::vector<JSONDecoder> ReadEntries(const char* path)
{
    const std::string text = Assets::LoadTextFile(path, true);
    std::vector<JSONDecoder> entries;
    // Empty text or a root that is not a list gives no entries, and an item that is not an object
    // is skipped, so the callers need no checks of their own.
    if (const auto list = NodeAs<JSONListNode>(text.empty() ? nullptr : JSON::DeserializeToNodeTree(text)))
        for (const JSONNodePtr& entry : list->Value)
            if (NodeAs<JSONObjectNode>(entry))
                entries.emplace_back(entry);
    return entries;
}

} // namespace

bool PageTransitionOptions::Decode(IDecoder& coder)
{
    coder.Get("closeAnimationId", CloseAnimationId);
    coder.Get("openAnimationId", OpenAnimationId);
    coder.Get("resetPages", ResetPageStack);
    coder.Get("startClosingImmediately", StartClosingImmediately);
    coder.Get("blockTouch", BlockTouchDuringTransition, true);
    coder.Get("playOverlayTransition", PlayTransitionOverlay);
    coder.Get("overlayTransition", TransitionOverlayOverride);
    coder.Get("order", Order, PageTransitionOrder::InFront);

    // Settles the key from the two flags. An overlay with no key gets the default one. With no
    // overlay but touch blocked, the empty key replaces even a key that was read. With both off,
    // the key stays as read.
    if (PlayTransitionOverlay && TransitionOverlayOverride.empty())
        TransitionOverlayOverride = TRANSITION_KEY_DEFAULT;
    else if (!PlayTransitionOverlay && BlockTouchDuringTransition)
        TransitionOverlayOverride = TRANSITION_KEY_EMPTY;
    return true;
}

PageTransitionLoader::PageTransitionLoader()
{
    LoadTransitions();
    LoadViewAddressMap();
}

void PageTransitionLoader::LoadTransitions()
{
    for (JSONDecoder& entry : ReadEntries(PAGE_TRANSITION_CONFIG_PATH)) {
        PageTransitionOptions options;
        entry.Get("options", options);
        // The pair is ordered, so an entry from A to B says nothing about B to A. A later entry
        // for the same pair replaces an earlier one.
        _transitionMap[{entry.GetOr<std::string>("from"), entry.GetOr<std::string>("to")}] = options;
    }
}

void PageTransitionLoader::LoadViewAddressMap()
{
    for (JSONDecoder& entry : ReadEntries(TRANSITION_VIEWS_CONFIG_PATH))
        _transitionViewAddressMap[entry.GetOr<std::string>("key")] = entry.GetOr<std::string>("address");
}

PageTransitionOptions PageTransitionLoader::GetOptionsFor(const TypeInfo* source, const TypeInfo& destination) const
{
    // Without a source page there is no pair to look up, so it is treated as not found. Such a
    // change gets options as constructed, which have not been through Decode.
    const auto found = source ? _transitionMap.find({source->Name(), destination.Name()}) : _transitionMap.end();
    return found == _transitionMap.end() ? PageTransitionOptions() : found->second;
}

std::vector<std::string> PageTransitionLoader::GetTransitionViews() const
{
    std::vector<std::string> names;
    for (const auto& [name, address] : _transitionViewAddressMap)
        names.push_back(name);
    return names;
}

bool PageTransitionLoader::LoadTransitionView(const std::string& key,
                                              Action<const std::string&, TransitionView*> onLoaded, Node& parent) const
{
    const auto found = _transitionViewAddressMap.find(key);
    if (found == _transitionViewAddressMap.end())
        return false;
    // The key and callback are captured by copy, because the view may arrive after this call has
    // returned.
    Assets::Instantiate<TransitionView>(
        found->second, Unowned([key, onLoaded](TransitionView* view) { onLoaded(key, view); }), &parent);
    // True means only that the key is known and loading was requested; the view itself comes
    // through onLoaded.
    return true;
}

} // namespace Quorvel::Game
