#pragma once

#include "core/model/QuorBehaviour.h"

namespace Quorvel::Game {

/// Something that shows progress, in its own unit or as a fraction from 0 to 1.
class IFillableUIGraphic
{
public:
    virtual float Progress() const = 0;
    virtual void SetProgress(float progress) = 0;
    virtual float ProgressNormalized() const = 0;
    virtual void SetProgressNormalized(float progress) = 0;

protected:
    ~IFillableUIGraphic() = default;
};

/// A bar whose own unit is the fraction.
class BaseProgressBar : public QuorBehaviour, public IFillableUIGraphic
{
public:
    static void Describe(Type<BaseProgressBar>& type);

    float Progress() const override { return _progress; }
    void SetProgress(float progress) override;
    float ProgressNormalized() const override { return _progress; }
    void SetProgressNormalized(float progress) override { BaseProgressBar::SetProgress(progress); }

protected:
    virtual void UpdateGraphic() = 0;

    float _progress = 0;
};

} // namespace Quorvel::Game
