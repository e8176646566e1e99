#pragma once

#include "core/model/QuorBehaviour.h"
#include "host/base/Signal.h"
#include "host/motion/Tween.h"

namespace Quorvel::Host {
class CanvasGroup;
class Image;
class Label;
} // namespace Quorvel::Host

namespace Quorvel::Game {

/// Covers the game during every loading and shows how far it has come. It is up before any texts have loaded, so its
/// few words are English.
class LoadingScreen final : public QuorBehaviour
{
public:
    static constexpr float HIDE_DELAY = 1;
    static constexpr float HIDE_DURATION = 0.5f;

    static void Describe(Type<LoadingScreen>& type);
    /// Once each time that it has faded away.
    static Signal<>& LoadingScreenFaded();

private:
    void OnCreate() override;
    void UpdateView(int phase, int totalPhases);
    void StartHide(int phase, int totalPhases);
    void Deactivate();
    void ShowIfHidden();
    void UsernameUpdated(const std::string& name);

    Handle<Label> _loadingLabel;
    Handle<Label> _phaseLabel;
    Handle<Image> _loadingFill;
    Handle<CanvasGroup> _canvasGroup;
    Handle<Node> _buildNoGroup;
    Handle<Label> _usernameField;
    Handle<Label> _versionField;
    Handle<Label> _buildNoField;
    Tween _hiding;
};

} // namespace Quorvel::Game
