#pragma once

#include "core/model/QuorBehaviour.h"
#include "host/motion/Tween.h"

namespace Quorvel::Host {
class Animator;
class CanvasGroup;
class Label;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class AsyncSprite;

/// A lone card with two faces, which its animator turns by the flag "Front".
class RewardCard final : public QuorBehaviour
{
public:
    static void Describe(Type<RewardCard>& type);

    void Initialize(int amount);
    void Initialize(int amount, bool faceUp);
    void SetFrontImage(const std::string& spriteAddress);
    void SetCardTitle(const std::string& text);

    bool FacingUp() const { return _facingUp; }
    void SetFacingUp(bool faceUp);
    /// While the card is inactive, also poses the faces, so that it shows that way from its first frame.
    void SetupFace(bool faceUp);
    void TurnFaceUp() { SetFacingUp(true); }
    void TurnFaceDown() { SetFacingUp(false); }
    void ToggleFacing() { SetFacingUp(!_facingUp); }

    Tween Hide() { return Fade(false); }
    Tween Show() { return Fade(true); }
    void ToggleVisible(bool visible);

private:
    Tween Fade(bool visible);

    Handle<Animator> _animator;
    Handle<Label> _cardTitle;
    Handle<AsyncSprite> _iconFront;
    Handle<Label> _amountLabel;
    Handle<Node> _frontFace;
    Handle<Node> _backFace;
    Handle<CanvasGroup> _cardFader;
    bool _facingUp = false;
};

} // namespace Quorvel::Game
