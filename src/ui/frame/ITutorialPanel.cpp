/*
 * Looks up a key in the provider on the panel's root, checking first that the root and then the
 * provider exist.
 */
#include "ui/frame/ITutorialPanel.h"

#include "ui/frame/TutorialMenuProvider.h"

namespace Quorvel::Game {

Node* ITutorialPanel::FindTutorialNode(std::string_view key) const
{
    const Node* root = TutorialRoot();
    const auto* provider = root ? root->GetComponent<TutorialMenuProvider>() : nullptr;
    return provider ? provider->TryGetUIElement(key) : nullptr;
}

} // namespace Quorvel::Game
