#pragma once

#include "core/model/QuorBehaviour.h"

namespace Quorvel::Host {
class Animator;
class Label;
class TextureImage;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class AnimationEventListener;
class CharacterRenderController;
class DuelMenuView;
class ImageProgressBar;

/// Where a subview shows one of the two contestants. Whatever it has no widget for is ignored.
struct DuelContestant
{
    static void Describe(Type<DuelContestant>& type);

    /// Literally: another player may have written it.
    void SetName(const std::string& name) const;
    void SetStatus(const std::string& status) const;
    void SetLevel(int level) const;
    void SetLevelProgress(float progress) const;
    /// Null is ignored.
    void ShowFace(CharacterRenderController* render) const;
    void ShowBody(CharacterRenderController* render) const;

    Handle<Label> NameLabel;
    Handle<Label> StatusLabel;
    Handle<Label> LevelLabel;
    Handle<ImageProgressBar> LevelBar;
    Handle<TextureImage> Face;
    Handle<TextureImage> Body;
};

/// One stage of the duel page. An animator, if it has one, follows "IsOpen" and raises the int event 1 once closed.
class DuelBaseSubview : public QuorBehaviour
{
public:
    static void Describe(Type<DuelBaseSubview>& type);

    /// The share of the screen, from the bottom, that stays undimmed.
    float OverlayHeight() const { return _overlayHeight; }
    const DuelContestant& User() const { return _user; }
    const DuelContestant& Opponent() const { return _opponent; }
    void SetParentView(DuelMenuView& parentView);
    void SetChallengeName(const std::string& name);

    /// Each time it is about to open.
    virtual void Initialize();
    virtual void Open(bool animate);
    virtual void Close(bool animate);

protected:
    std::string Text(std::string_view key) const;

    Handle<DuelMenuView> _parentView;
    Handle<Label> _challengeNameLabel;

private:
    void HandleAnimationEvent(int code);
    void OnCloseFinished();

    float _overlayHeight = 0.5f;
    DuelContestant _user;
    DuelContestant _opponent;
    Handle<Animator> _animator;
    Handle<AnimationEventListener> _animationEventListener;
};

} // namespace Quorvel::Game
