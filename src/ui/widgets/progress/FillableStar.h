#pragma once

#include "host/motion/Tween.h"
#include "host/ui/Image.h"
#include "ui/widgets/progress/BaseProgressBar.h"

namespace Quorvel::Game {

/// One star, whose progress is its image's fill.
class FillableStar final : public QuorBehaviour, public IFillableUIGraphic
{
public:
    static void Describe(Type<FillableStar>& type);

    float Progress() const override { return _starFill ? _starFill->FillAmount() : 0; }
    void SetProgress(float progress) override;
    float ProgressNormalized() const override { return Progress(); }
    void SetProgressNormalized(float progress) override { SetProgress(progress); }

    FillMethod GetFillMethod() const { return _starFill ? _starFill->GetFillMethod() : FillMethod::Horizontal; }
    Tween GetFillTween(float value, float duration);

private:
    void OnCreate() override;

    Handle<Image> _starFill;
};

/// A row of stars that fill from the left. Its own unit is the star.
class FillableStarSet final : public QuorBehaviour, public IFillableUIGraphic
{
public:
    static void Describe(Type<FillableStarSet>& type);

    bool Animated = true;
    /// For the whole row.
    float AnimationDuration = 0.25f;

    float Progress() const override;
    void SetProgress(float progress) override;
    float ProgressNormalized() const override;
    void SetProgressNormalized(float progress) override { SetProgress(StarCount() * progress); }

private:
    float StarCount() const { return static_cast<float>(_stars.size()); }

    std::vector<Handle<FillableStar>> _stars;
    Tween _filling;
};

} // namespace Quorvel::Game
